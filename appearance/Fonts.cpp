// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QStringList>

#include <array>
#include <cstdio>

namespace {

struct Installed
{
    const char *family;
    const char *package;
};

// Named outright, never through fontconfig aliases: those differ from one
// machine to the next, and the board's text boxes are measured on these.
// In the order of Fonts::Family.
constexpr std::array<Installed, 3> Families{{
    {"Comic Neue", "fonts-comic-neue"},
    {"Liberation Sans", "fonts-liberation2"},
    {"DejaVu Sans", "fonts-dejavu-core"},
}};

const Installed &installedOf(Fonts::Family family)
{
    return Families[static_cast<std::size_t>(family)];
}

// A missing font package shows only as odd lettering; say which one once.
void warnIfMissing(Fonts::Family family)
{
    static std::array<bool, Families.size()> checked{};
    bool &done = checked[static_cast<std::size_t>(family)];
    if (done)
        return;
    done = true;
    const Installed &font = installedOf(family);
    // The list of installed families, not hasFamily(): that also resolves
    // fontconfig aliases, which costs more than the rest of start-up's
    // font work together.
    if (!QFontDatabase::families().contains(QString::fromLatin1(font.family), Qt::CaseInsensitive))
        std::fprintf(stderr,
                     "glaveur: font \"%s\" is not installed (Debian package %s); Qt's "
                     "fallback font is used instead\n",
                     font.family, font.package);
}

} // namespace

QString Fonts::installed(Family family)
{
    return QString::fromLatin1(installedOf(family).family);
}

QFont Fonts::font(Family family, int pixelSize)
{
    warnIfMissing(family);
    QFont f;
    f.setFamilies(QStringList{installed(family)});
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

void Fonts::nameApplicationFamily()
{
    // The platform's "Sans Serif" is a fontconfig alias, and a control made
    // with it (a field lays out its words as it is made) resolves it on the
    // first frame, at the cost of loading a whole other font. Named outright,
    // like the others, it is found at once.
    QFont font = QGuiApplication::font();
    if (font.families() == QStringList{installed(Family::Dialog)})
        return;
    font.setFamilies(QStringList{installed(Family::Dialog)});
    QGuiApplication::setFont(font);
}

int Fonts::pixelsFromPoints(int points)
{
    return (points * 96 + 36) / 72;
}
