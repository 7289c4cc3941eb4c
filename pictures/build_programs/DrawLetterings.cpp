// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the pictures with words in one language at every ratio the game
// carries drawn pictures for, and measures the level selector's words, for
// the build (see PackedLetterings).
//
// draw_letterings LANGUAGE FILE

#include "DrawnRatios.h"
#include "Language.h"
#include "LetteringDrawing.h"
#include "PackedLetterings.h"

#include <QFile>
#include <QGuiApplication>

#include <cstdio>

namespace {

// Makes one language's file of drawn words for the game to carry. main installs the language, then
// addAll fits each label and button once and draws it from that one fit at every ratio, in the
// order of DrawnRatios. Fits and pictures gather in a single PackedLetterings, whose bytes are
// written out at the end. The application must exist and the language be installed before the
// first fit, since the words and their measures depend on both.
template<typename Picture, typename Draw>
void addAll(PackedLetterings &packed, PackedLetterings::Kind kind,
            std::initializer_list<Picture> pictures, Draw draw)
{
    for (const Picture picture : pictures) {
        const LetteringDrawing::Fit fit = LetteringDrawing::fit(picture);
        std::vector<QImage> drawn;
        for (const qreal ratio : DrawnRatios)
            drawn.push_back(draw(picture, fit, ratio));
        packed.add(kind, static_cast<int>(picture), fit, drawn);
    }
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s LANGUAGE FILE\n", argv[0]);
        return 2;
    }
    // Letters need fonts, and fonts an application, but no screen.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString language = QString::fromLocal8Bit(argv[1]);
    if (!Language::has(language)) {
        std::fprintf(stderr, "%s: no language %s\n", argv[0], argv[1]);
        return 2;
    }
    Language::install(app, language);

    using Label = LetteringDrawing::Label;
    using Button = LetteringDrawing::Button;
    PackedLetterings packed;
    addAll(packed, PackedLetterings::Kind::Label, {Label::BestSum, Label::YourSum, Label::Level},
           LetteringDrawing::label);
    // A button is drawn from its fit alone, so the lambda drops the picture that addAll hands to
    // every draw function.
    addAll(
        packed, PackedLetterings::Kind::Button,
        {Button::Start, Button::Restart, Button::Rules, Button::Quit, Button::Hint, Button::Method},
        [](Button, const LetteringDrawing::Fit &fit, qreal ratio) {
            return LetteringDrawing::button(fit, ratio);
        });

    const QFont selector = LetteringDrawing::levelNamesFont();
    // A measure without pictures: only the width is of use, so the height is 0 and the list of
    // images empty. Pictures::widestLevelName asks for it by the same kind, index 0 and level
    // names, so these must change together.
    packed.add(PackedLetterings::Kind::LevelSelector, 0,
               {LetteringDrawing::levelNames(), selector.pixelSize(),
                QSize(LetteringDrawing::widestLevelName(), 0)},
               {});

    QFile file(QString::fromLocal8Bit(argv[2]));
    const QByteArray bytes = packed.bytes();
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.flush()) {
        std::fprintf(stderr, "%s: cannot write %s\n", argv[0], argv[2]);
        return 1;
    }
    return 0;
}
