// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "BoardDiscs.h"
#include "Colours.h"
#include "LevelTable.h"
#include "Puzzle.h"

#include <QColor>
#include <QFont>
#include <QWidget>

#include <array>

class BoardImage;
class PictureButton;
class QComboBox;
class QLabel;
class QLineEdit;
class QScreen;
class QTimer;
class Tmessa;
class Tregles;
class Tscore1;

// The game window: the board, the two sums, the level selector, the picture
// buttons and the blinking arrows that take the skier down. Every decision
// is asked of the puzzle; this class only shows and paints the answers.
class Tski : public QWidget
{
    Q_OBJECT

public:
    Tski();

    // The windows this one colours and opens. They are created after it, and
    // it cannot be shown without them.
    void setCompanions(Tscore1 &score1, Tmessa &messa, Tregles &regles);

    // The discs board shows to a screen reader; none unless it is the board in play.
    const BoardDiscs *discsOn(const BoardImage *board) const;

    // The puzzle dealt and the descent so far, for those who check the board.
    const game_core::Puzzle &puzzle() const { return m_puzzle; }

public slots:
    void Commencer1Click();
    void recomClick();
    void SpeedButton1Click();
    void SpeedButton2Click();
    void ComboBox1Change();
    void Rgles1Click();
    void Quitter1Click();
    void Timer1Timer();
    void Timer2Timer();

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void FormActivate();
    void MessageClosed();
    void RulesClosed();
    void FollowScreen(QScreen *screen);
    void MatchPixelRatio();

    void createControls();
    void connectControls();

    int Level() const;
    BoardImage *BoardFor(int level) const;
    BoardImage *Board() const;
    void PaintNewPuzzleCell(int j, int r);
    void PaintRestartCell(int j, int r);
    void PaintStep(int j, int r);
    void DrawValue(int j, int r);
    // Paints the board afresh as the game left it: numbers black, path red.
    void RepaintBoard();

    void StepDown(game_core::Direction direction);
    std::array<PictureButton *, 4> Arrows() const;
    bool ArrowsShown() const;
    void PlaceArrowsAtStart();
    void ShowRedArrows();
    void MoveArrows(game_core::Direction direction);
    void HideArrows();
    void ShowSum(QLineEdit *field, const QString &text);

    game_core::Puzzle m_puzzle;
    game_core::LevelRow m_geometry = game_core::LevelTable[0];
    BoardDiscs m_discs{m_puzzle, m_geometry, [this] { return Level(); }};

    // Drawing settings for numbers painted on the board.
    QColor m_fillColour = Qt::white;
    QColor m_textColour = Colours::Black;
    QFont m_boardFont;

    bool m_activated = false;
    // The device pixel ratio the pictures were drawn for.
    qreal m_pictureRatio = 1;
    std::array<QMetaObject::Connection, 2> m_screenRatioChanges;

    Tscore1 *m_score1 = nullptr;
    Tmessa *m_messa = nullptr;
    Tregles *m_regles = nullptr;

    BoardImage *Image3 = nullptr;
    BoardImage *Image1 = nullptr;
    PictureButton *SpeedButton1 = nullptr;
    PictureButton *SpeedButton2 = nullptr;
    QLabel *Image5 = nullptr;
    QLabel *Image6 = nullptr;
    QLabel *Image2 = nullptr;
    PictureButton *SpeedButton3 = nullptr;
    PictureButton *SpeedButton4 = nullptr;
    QLineEdit *Edit1 = nullptr;
    QLineEdit *Edit2 = nullptr;
    PictureButton *BitBtn3 = nullptr;
    PictureButton *BitBtn4 = nullptr;
    PictureButton *BitBtn5 = nullptr;
    PictureButton *recom = nullptr;
    QComboBox *ComboBox1 = nullptr;
    QTimer *Timer1 = nullptr;
    QTimer *Timer2 = nullptr;
};
