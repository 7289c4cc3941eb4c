// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawnLetterings.h"

#include "Language.h"

#include <QResource>

// Outside any namespace: the initialiser's name is declared where it is used.
static const std::vector<PackedLetterings> &drawn()
{
    static const std::vector<PackedLetterings> languages = [] {
        // The resources sit in a static library: naming their initialiser
        // links them in, and running it registers them.
        Q_INIT_RESOURCE(drawn_letterings);
        std::vector<PackedLetterings> found;
        for (const QString &code : Language::codes()) {
            const QResource packed(QStringLiteral(":/pictures/letterings/") + code);
            if (packed.isValid() && packed.compressionAlgorithm() == QResource::NoCompression)
                found.emplace_back(QByteArrayView(packed.data(), packed.size()));
        }
        return found;
    }();
    return languages;
}

std::optional<LetteringDrawing::Fit> DrawnLetterings::fit(Kind kind, int index, const QString &word)
{
    for (const PackedLetterings &language : drawn()) {
        if (std::optional<LetteringDrawing::Fit> found = language.fit(kind, index, word))
            return found;
    }
    return std::nullopt;
}

QImage DrawnLetterings::picture(Kind kind, int index, const QString &word, qreal ratio)
{
    for (const PackedLetterings &language : drawn()) {
        if (QImage found = language.picture(kind, index, word, ratio); !found.isNull())
            return found;
    }
    return {};
}
