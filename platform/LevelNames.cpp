// SPDX-License-Identifier: GPL-3.0-or-later
#include "LevelNames.h"

#include "Language.h"
#include "LevelTable.h"
#include "Texts.h"

// The first match wins: a number before any name, then the lower level if two share a name in some
// language.
std::optional<int> LevelNames::read(const QString &name)
{
    const QString wanted = folded(name);
    // Numbers first: they need no translation loaded.
    for (int level = 0; level < game_core::LevelCount; ++level) {
        // Typed numbers count from 1 and the result from 0: "1" gives 0, while "0" and "01" match
        // no number.
        if (wanted == QString::number(level + 1))
            return level;
    }
    for (int level = 0; level < game_core::LevelCount; ++level) {
        const Texts::Text text = Texts::LevelNames.at(static_cast<std::size_t>(level));
        for (const QString &language : Language::codes()) {
            if (wanted == folded(Language::translate(language, text)))
                return level;
        }
    }
    return std::nullopt;
}

QString LevelNames::listed(int level, const QString &language)
{
    return QStringLiteral("%1 (%2)").arg(
        Language::translate(language, Texts::LevelNames.at(static_cast<std::size_t>(level))),
        QString::number(level + 1));
}

// " DÉBUTANT " is trimmed, its É split into E and a mark, the mark dropped, and the rest folded to
// "debutant". Both sides of a comparison by name must pass through here, or accents and capitals
// would tell them apart.
QString LevelNames::folded(const QString &name)
{
    // Decomposed, an accented letter is its letter and a mark after it.
    const QString decomposed = name.trimmed().normalized(QString::NormalizationForm_KD);
    QString bare;
    bare.reserve(decomposed.size());
    for (const QChar c : decomposed) {
        if (c.category() != QChar::Mark_NonSpacing)
            bare.append(c);
    }
    return bare.toCaseFolded();
}
