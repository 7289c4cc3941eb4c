// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class CodeLabel;
class GameActions;
class LevelSelector;
class PictureButton;
class PictureLabel;
class QLabel;
class QLineEdit;
class QWidget;
class ZoomedLayout;

// The game window's labels, sum fields, picture buttons and level selector:
// created on the window in their places, named for tests and screen
// readers, and widened for words longer than the French ones. The window
// shows what the session changed in them.
class GameControls
{
public:
    GameControls(QWidget &window, ZoomedLayout &layout);

    // Each button stands for its command: a click triggers the action.
    void standFor(const GameActions &actions) const;
    // The puzzle's code written on the game (shown, such as "Montagne
    // CA7PNW4RK") and as a screen reader says it; hidden when shown is empty.
    void showCode(const QString &shown, const QString &spoken);
    // With help on, hovering a button or the selector shows its keys, the
    // words its description already gives a screen reader.
    void showKeys(bool shown) const;
    // Help's buttons, shown only while it is on; hidden, they are out of
    // the keyboard's way too.
    void showHelpButtons(bool shown) const;
    // With help on, a sentence the help says shown on the game, or none
    // (an empty sentence).
    void showHelpNote(const QString &sentence) const;

    PictureLabel *yourSumLabel = nullptr;
    PictureLabel *bestSumLabel = nullptr;
    PictureLabel *levelLabel = nullptr;
    QLineEdit *bestSumField = nullptr;
    QLineEdit *pathSumField = nullptr;
    PictureButton *newGameButton = nullptr;
    PictureButton *rulesButton = nullptr;
    PictureButton *quitButton = nullptr;
    PictureButton *restartButton = nullptr;
    PictureButton *hintButton = nullptr;
    PictureButton *methodButton = nullptr;
    LevelSelector *levelSelector = nullptr;
    CodeLabel *codeLabel = nullptr;
    QLabel *helpNote = nullptr;

private:
    void createLabels();
    void createFields();
    void createButtons();
    void createSelector();
    void createHelpNote();
    void orderTabs();

    QWidget &m_window;
    ZoomedLayout &m_layout;
};
