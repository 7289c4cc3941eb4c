// SPDX-License-Identifier: GPL-3.0-or-later
#include "PlayerName.h"

#include <QTextBoundaryFinder>

std::optional<QString> PlayerName::read(const QString &typed)
{
    // One form for one name, however the keyboard composed its accents.
    const QString name = typed.trimmed().normalized(QString::NormalizationForm_C);
    for (const QChar c : name)
        if (c.category() == QChar::Other_Control)
            return std::nullopt;
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, name);
    int count = 0;
    while (characters.toNextBoundary() > 0)
        ++count;
    if (count < 1 || count > MaxCharacters)
        return std::nullopt;
    return name;
}
