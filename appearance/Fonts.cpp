// SPDX-License-Identifier: GPL-3.0-or-later
#include "Fonts.h"

#include <array>
#include <utility>

namespace {

struct StandIn
{
    const char *designed;
    const char *installed;
};

// Named outright, never through fontconfig aliases: those differ from one
// machine to the next, and the board's text boxes are measured on these.
constexpr std::array<StandIn, 3> StandIns{{
    {"Comic Sans MS", "Comic Neue"},
    {"Arial", "Liberation Sans"},
    {"MS Sans Serif", "DejaVu Sans"},
}};

} // namespace

QString Fonts::standIn(const QString &designedFamily)
{
    for (const StandIn &s : StandIns) {
        if (designedFamily.compare(QLatin1String(s.designed), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(s.installed);
    }
    return designedFamily;
}

QFont Fonts::font(const QString &designedFamily, int pixelSize)
{
    QFont f;
    f.setFamilies(QStringList{standIn(designedFamily)});
    f.setPixelSize(pixelSize);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

int Fonts::pixelsFromPoints(int points)
{
    return (points * 96 + 36) / 72;
}
