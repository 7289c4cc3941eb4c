// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "LetteringDrawing.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QImage>

#include <optional>
#include <vector>

// The pictures with words of one language, as the build draws them: for
// each, its fit and its pixels at a few device pixel ratios, each packed on
// its own. Read in place, found by the words they show, so that a word no
// build drew is simply not there.
class PackedLetterings
{
public:
    // A level selector entry has the widest name's width and no pictures.
    enum class Kind : quint32 { Label, Button, LevelSelector };

    // For the build.
    void add(Kind kind, int index, const LetteringDrawing::Fit &fit,
             const std::vector<QImage> &pictures);
    QByteArray bytes() const { return m_bytes; }

    // Reading bytes() as written, in place: data must outlive the reader.
    explicit PackedLetterings(QByteArrayView data = {})
        : m_data(data)
    {}

    // What the build fitted for these words, if it drew them.
    std::optional<LetteringDrawing::Fit> fit(Kind kind, int index, const QString &word) const;
    // Its picture at exactly this ratio, or a null image.
    QImage picture(Kind kind, int index, const QString &word, qreal ratio) const;

private:
    struct Found
    {
        LetteringDrawing::Fit fit;
        qsizetype pictures = 0; // where the entry's pictures start
        quint32 pictureCount = 0;
    };
    std::optional<Found> find(Kind kind, int index, const QString &word) const;

    QByteArray m_bytes;
    QByteArrayView m_data;
    quint32 m_entries = 0;
};
