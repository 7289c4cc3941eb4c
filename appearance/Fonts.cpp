// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <QFontDatabase>
#include <QStringList>

#include <array>
#include <cstdio>

namespace {

struct StandIn
{
    const char *designed;
    const char *installed;
};

// Named outright, never through fontconfig aliases: those differ from one
// machine to the next, and the board's text boxes are measured on these.
// In the order of Fonts::Family.
constexpr std::array<StandIn, 3> StandIns{{
    {"Comic Sans MS", "Comic Neue"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
}};

const StandIn &standInOf(Fonts::Family family)
{
    return StandIns[static_cast<std::size_t>(family)];
}

// A missing font package shows only as odd lettering; say which one once.
void warnIfMissing(Fonts::Family family)
{
    static std::array<bool, StandIns.size()> checked{};
    bool &done = checked[static_cast<std::size_t>(family)];
    if (done)
        return;
    done = true;
    const StandIn &s = standInOf(family);
    // The list of installed families, not hasFamily(): that also resolves
    // fontconfig aliases, which costs more than the rest of start-up's
    // font work together.
    if (!QFontDatabase::families().contains(QString::fromLatin1(s.installed), Qt::CaseInsensitive))
        std::fprintf(stderr,
                     "glaveur: font \"%s\" (used for %s) is not installed; Qt's fallback "
                     "font is used instead\n",
                     s.installed, s.designed);
}

} // namespace

QString Fonts::designed(Family family)
{
    return QString::fromLatin1(standInOf(family).designed);
}

QString Fonts::standIn(Family family)
{
    return QString::fromLatin1(standInOf(family).installed);
}

QFont Fonts::font(Family family, int pixelSize)
{
    warnIfMissing(family);
    QFont f;
    f.setFamilies(QStringList{standIn(family)});
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int Fonts::pixelsFromPoints(int points)
{
    return (points * 96 + 36) / 72;
}
