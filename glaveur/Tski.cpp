// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tski.h"

#include "BoardAccessible.h"
#include "BoardImage.h"
#include "Colours.h"
#include "Fonts.h"
#include "GameAccessibility.h"
#include "GameKeys.h"
#include "Geometry.h"
#include "LevelSelector.h"
#include "PictureButton.h"
#include "Pictures.h"
#include "QtGeometry.h"
#include "Tmessa.h"
#include "Tregles.h"
#include "Tscore1.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QScreen>
#include <QSignalBlocker>
#include <QTimer>
#include <QWindow>

#include <utility>

using game_core::Direction;

namespace {

using QtGeometry::toPoint;
using QtGeometry::toRect;

QString valueText(game_core::Value value, int level)
{
    return QString::fromStdString(game_core::ValueText(value, level));
}

template<typename Control>
Control *named(Control *control, const char *name, const QRect &geometry)
{
    control->setObjectName(QLatin1String(name));
    control->setGeometry(geometry);
    return control;
}

void showLabelPicture(QLabel *picture, Pictures::Label label)
{
    picture->setPixmap(QPixmap::fromImage(Pictures::label(label, picture->devicePixelRatioF())));
}

QLabel *labelPicture(QWidget *parent, const char *name, QPoint at, Pictures::Label label)
{
    auto *picture = named(new QLabel(parent), name, QRect(at, Pictures::labelSize(label)));
    showLabelPicture(picture, label);
    return picture;
}

PictureButton *arrowButton(QWidget *parent, const char *name, QPoint at, Pictures::Arrow arrow)
{
    auto *button =
        named(new PictureButton(
                  Pictures::ArrowSize,
                  [arrow](qreal ratio) { return Pictures::arrow(arrow, ratio); }, parent),
              name, QRect(at, Pictures::ArrowSize));
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

PictureButton *pictureButton(QWidget *parent, const char *name, QPoint at, Pictures::Button picture)
{
    const QSize size = Pictures::buttonSize(picture);
    auto *button = named(
        new PictureButton(
            size, [picture](qreal ratio) { return Pictures::button(picture, ratio); }, parent),
        name, QRect(at, size));
    button->setFocusPolicy(Qt::StrongFocus);
    return button;
}

QLineEdit *sumField(QWidget *parent, const char *name, const QRect &geometry)
{
    auto *field = named(new QLineEdit(QStringLiteral("0"), parent), name, geometry);
    field->setReadOnly(true);
    // Shown, never typed into: no text cursor, and the arrow keys stay the game's.
    field->setFocusPolicy(Qt::NoFocus);
    field->setFont(Fonts::font(Fonts::Family::ComicSansMS, 19));
    QPalette palette = field->palette();
    palette.setColor(QPalette::Text, Colours::Black);
    field->setPalette(palette);
    return field;
}

// What a screen reader says for each control. The buttons' words are in
// sentence case, as the rules write them, so that speech says them as words.
constexpr std::array<std::pair<const char *, const char *>, 16> SpokenNames{{
    {"Image3", "Montagne"},
    {"Image1", "Montagne"},
    {"SpeedButton1", "Descendre à gauche"},
    {"SpeedButton2", "Descendre à droite"},
    {"Image5", "Votre somme"},
    {"Image6", "Meilleure somme"},
    {"Image2", "Niveau"},
    {"SpeedButton3", "Descendre à gauche"},
    {"SpeedButton4", "Descendre à droite"},
    {"Edit1", "Meilleure somme"},
    {"Edit2", "Votre somme"},
    {"BitBtn3", "Commencer"},
    {"BitBtn4", "Règles"},
    {"BitBtn5", "Quitter"},
    {"recom", "Recommencer"},
    {"ComboBox1", "Niveau"},
}};

void nameForScreenReaders(QWidget &window)
{
    for (const auto &[control, spoken] : SpokenNames) {
        QWidget *widget = window.findChild<QWidget *>(QLatin1String(control));
        Q_ASSERT_X(widget, control, "no such control");
        widget->setAccessibleName(QString::fromUtf8(spoken));
    }
}

QTimer *timer(QObject *parent, const char *name, int interval)
{
    auto *t = new QTimer(parent);
    t->setObjectName(QLatin1String(name));
    t->setInterval(interval);
    return t;
}

} // namespace

Tski::Tski()
{
    setObjectName(QStringLiteral("ski"));
    setWindowTitle(QStringLiteral("Le glaveur"));
    // A close box and the system menu, but no minimize or maximize button.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowIcon(Pictures::windowIcon());
    Colours::setWindowColour(this, palette().color(QPalette::Button));
    QPalette text = palette();
    text.setColor(QPalette::WindowText, Colours::Black);
    setPalette(text);
    setFont(Fonts::font(Fonts::Family::ComicSansMS, 13));
    move(240, 189);
    resize(800, 580);

    GameAccessibility::install();
    m_pictureRatio = devicePixelRatioF();
    createControls();
    connectControls();
}

void Tski::createControls()
{
    using game_core::BoardPicture;
    // Created bottom-most first: the boards, then the arrows and labels, and
    // the fields, buttons and selector above them all.
    Image3 = named(new BoardImage(BoardPicture::NineRows, this), "Image3", rect());
    Image3->hide();
    Image1 = named(new BoardImage(BoardPicture::SixRows, this), "Image1", rect());

    SpeedButton1 = arrowButton(this, "SpeedButton1", {352, 80}, Pictures::Arrow::RedLeft);
    SpeedButton2 = arrowButton(this, "SpeedButton2", {416, 80}, Pictures::Arrow::RedRight);
    Image5 = labelPicture(this, "Image5", {0, 40}, Pictures::Label::YourSum);
    Image6 = labelPicture(this, "Image6", {2, 0}, Pictures::Label::BestSum);
    Image2 = labelPicture(this, "Image2", {536, 0}, Pictures::Label::Level);
    SpeedButton3 = arrowButton(this, "SpeedButton3", {352, 80}, Pictures::Arrow::BlueLeft);
    SpeedButton4 = arrowButton(this, "SpeedButton4", {416, 80}, Pictures::Arrow::BlueRight);

    Edit1 = sumField(this, "Edit1", {238, 0, 60, 32});
    Edit2 = sumField(this, "Edit2", {238, 40, 60, 34});
    BitBtn3 = pictureButton(this, "BitBtn3", {566, 123}, Pictures::Button::Start);
    BitBtn4 = pictureButton(this, "BitBtn4", {641, 74}, Pictures::Button::Rules);
    BitBtn5 = pictureButton(this, "BitBtn5", {632, 232}, Pictures::Button::Quit);
    recom = pictureButton(this, "recom", {566, 173}, Pictures::Button::Restart);
    recom->hide();

    ComboBox1 = named(new LevelSelector(this), "ComboBox1", {640, 0, 145, 32});
    ComboBox1->setFont(Fonts::font(Fonts::Family::Arial, 21));
    for (const game_core::LevelRow &level : game_core::LevelTable) {
        ComboBox1->addItem(QString::fromUtf8(level.SelectorText.data(),
                                             static_cast<qsizetype>(level.SelectorText.size())));
        ComboBox1->setItemData(ComboBox1->count() - 1, QSize(0, 24), Qt::SizeHintRole);
    }
    ComboBox1->setCurrentIndex(-1);

    setTabOrder(Edit1, Edit2);
    setTabOrder(Edit2, BitBtn3);
    setTabOrder(BitBtn3, BitBtn4);
    setTabOrder(BitBtn4, BitBtn5);
    setTabOrder(BitBtn5, recom);
    setTabOrder(recom, ComboBox1);
    BitBtn3->setFocus();
    nameForScreenReaders(*this);
    // The label pictures label the controls to their right. On Linux a
    // selector's own accessible name is its current item; its label says
    // what it chooses.
    Image6->setBuddy(Edit1);
    Image5->setBuddy(Edit2);
    Image2->setBuddy(ComboBox1);

    Timer1 = timer(this, "Timer1", 400);
    Timer1->start();
    Timer2 = timer(this, "Timer2", 200);
    Timer2->setSingleShot(true);
}

void Tski::connectControls()
{
    connect(SpeedButton1, &PictureButton::clicked, this, &Tski::SpeedButton1Click);
    connect(SpeedButton3, &PictureButton::clicked, this, &Tski::SpeedButton1Click);
    connect(SpeedButton2, &PictureButton::clicked, this, &Tski::SpeedButton2Click);
    connect(SpeedButton4, &PictureButton::clicked, this, &Tski::SpeedButton2Click);
    connect(BitBtn3, &PictureButton::clicked, this, &Tski::Commencer1Click);
    connect(BitBtn4, &PictureButton::clicked, this, &Tski::Rgles1Click);
    connect(BitBtn5, &PictureButton::clicked, this, &Tski::Quitter1Click);
    connect(recom, &PictureButton::clicked, this, &Tski::recomClick);
    // Only when the player changed the level: choosing the one already
    // selected goes on with the descent, and the program's own selection is
    // made with the signals blocked.
    connect(ComboBox1, &QComboBox::currentIndexChanged, this, &Tski::ComboBox1Change);
    connect(Timer1, &QTimer::timeout, this, &Tski::Timer1Timer);
    connect(Timer2, &QTimer::timeout, this, &Tski::Timer2Timer);
    new GameKeys(*this, {{SpeedButton1, SpeedButton3},
                         {SpeedButton2, SpeedButton4},
                         BitBtn3,
                         recom,
                         BitBtn4,
                         BitBtn5});
}

void Tski::setCompanions(Tscore1 &score1, Tmessa &messa, Tregles &regles)
{
    m_score1 = &score1;
    m_messa = &messa;
    m_regles = &regles;
    connect(m_messa, &QDialog::finished, this, &Tski::MessageClosed);
    connect(m_regles, &QDialog::finished, this, &Tski::RulesClosed);
    // Closing either gives the keyboard back to the game window, whether or
    // not a window manager would.
    connect(m_messa, &QDialog::finished, this, &QWidget::activateWindow);
    connect(m_regles, &QDialog::finished, this, &QWidget::activateWindow);
}

const BoardDiscs *Tski::discsOn(const BoardImage *board) const
{
    // Asked for by assistive technology at any time, even while the window is built.
    if (!ComboBox1)
        return nullptr;
    return board == Board() ? &m_discs : nullptr;
}

void Tski::showEvent(QShowEvent *event)
{
    // Only the first activation sets the game up; coming back from a dialog
    // or another application must not.
    if (!m_activated) {
        Q_ASSERT_X(m_messa && m_regles && m_score1, "Tski", "shown before its dialogs exist");
        m_activated = true;
        FormActivate();
        // Screens differ in pixel ratio; the pictures follow the window.
        connect(windowHandle(), &QWindow::screenChanged, this, &Tski::FollowScreen);
        FollowScreen(windowHandle()->screen());
    }
    QWidget::showEvent(event);
}

void Tski::FollowScreen(QScreen *screen)
{
    for (const QMetaObject::Connection &c : m_screenRatioChanges)
        disconnect(c);
    // Queued: Qt settles the new scale before the window is asked for it.
    if (screen) {
        m_screenRatioChanges = {connect(screen, &QScreen::physicalDotsPerInchChanged, this,
                                        &Tski::MatchPixelRatio, Qt::QueuedConnection),
                                connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                        &Tski::MatchPixelRatio, Qt::QueuedConnection)};
    }
    MatchPixelRatio();
}

void Tski::MatchPixelRatio()
{
    const qreal ratio = devicePixelRatioF();
    if (ratio == m_pictureRatio)
        return;
    m_pictureRatio = ratio;
    // The arrows and picture buttons redraw themselves when next painted.
    showLabelPicture(Image5, Pictures::Label::YourSum);
    showLabelPicture(Image6, Pictures::Label::BestSum);
    showLabelPicture(Image2, Pictures::Label::Level);
    Image1->reset();
    Image3->reset();
    RepaintBoard();
}

void Tski::RepaintBoard()
{
    if (!m_puzzle.HasPuzzle())
        return;
    const QColor colour = m_textColour;
    m_textColour = Colours::Black;
    for (int r = 1; r <= m_puzzle.RowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            DrawValue(j, r);
    }
    for (int r = 1; r <= m_puzzle.PathRow; ++r)
        PaintStep(m_puzzle.PathColumns[r], r);
    Board()->showPainted();
    m_textColour = colour;
}

void Tski::resizeEvent(QResizeEvent *event)
{
    Image1->setGeometry(rect());
    Image3->setGeometry(rect());
    QWidget::resizeEvent(event);
}

void Tski::FormActivate()
{
    Colours::setWindowColour(m_messa, Colours::DialogBlue);
    Colours::setWindowColour(m_score1, Colours::DialogBlue);
    recom->hide();
    m_geometry = game_core::LevelTable[0];
    m_fillColour = Colours::DiscYellow;
    m_textColour = Colours::Red;
    HideArrows();
    {
        const QSignalBlocker programsOwnChoice(ComboBox1);
        ComboBox1->setCurrentIndex(0);
    }
    m_textColour = Colours::Black;
    m_boardFont = Fonts::font(Fonts::Family::ComicSansMS, Fonts::pixelsFromPoints(14));
}

void Tski::Commencer1Click()
{
    Timer2->stop(); // a restart still pending would undo the new descent
    Timer1->start();
    ShowRedArrows();
    PlaceArrowsAtStart();
    m_textColour = Colours::Black;
    const int level = Level();
    m_puzzle.NewPuzzle(level, m_geometry.RowCount,
                       [this](int j, int r) { PaintNewPuzzleCell(j, r); });
    Board()->showPainted();
    ShowSum(Edit1, valueText(m_puzzle.BestSum, level));
    ShowSum(Edit2, QStringLiteral("0"));
}

void Tski::recomClick()
{
    Timer2->stop(); // this is the restart a closed dialog left pending, if any
    PlaceArrowsAtStart();
    Timer1->start();
    ShowRedArrows();
    m_textColour = Colours::Black;
    m_puzzle.RestartDescent();
    ShowSum(Edit2, valueText(0, Level()));
    for (int r = 1; r <= m_puzzle.RowCount; ++r) {
        for (int j = 0; j <= r; ++j)
            PaintRestartCell(j, r);
    }
    Board()->showPainted();
}

void Tski::SpeedButton1Click()
{
    StepDown(Direction::Left);
}

void Tski::SpeedButton2Click()
{
    StepDown(Direction::Right);
}

void Tski::StepDown(Direction direction)
{
    if (!ArrowsShown())
        return; // nothing to step with: no puzzle yet, or the restart is on its way
    // The rules send the skier back to the summit: that comes first, so the
    // step counts from there instead of being undone a moment later.
    if (Timer2->isActive())
        recomClick();
    recom->show();
    const auto step = m_puzzle.StepDown(direction);
    if (!step)
        return; // the descent is over: the arrows are on their way out
    PaintStep(step->Column, step->Row);
    Board()->showPainted();
    ShowSum(Edit2, valueText(m_puzzle.PathSum, Level()));
    if (!step->BottomReached) {
        MoveArrows(direction);
        return;
    }
    m_messa->setText(m_puzzle.DescentOutcome() == game_core::Outcome::Won
                         ? QStringLiteral("Bravo, vous avez gagné !")
                         : QStringLiteral("Perdu. Cherchez mieux !"));
    m_messa->open(); // the game goes on in MessageClosed
}

void Tski::MessageClosed()
{
    recom->show();
    Timer1->stop();
    HideArrows();
    Timer2->start();
}

void Tski::ComboBox1Change()
{
    const int index = ComboBox1->currentIndex();
    if (!game_core::IsLevel(index))
        return;
    BoardImage *shown = BoardFor(index);
    Image1->setVisible(shown == Image1);
    Image3->setVisible(shown == Image3);
    m_geometry = game_core::LevelTable[index];
    Commencer1Click();
}

void Tski::Rgles1Click()
{
    Colours::setWindowColour(m_regles, Colours::windowColour(m_messa));
    m_regles->setRulesShown(true);
    m_regles->open(); // the game goes on in RulesClosed
}

void Tski::RulesClosed()
{
    m_regles->setRulesShown(false);
    if (Edit1->text() != QLatin1String("0"))
        Timer2->start();
}

void Tski::Quitter1Click()
{
    Timer1->stop();
    Timer2->stop();
    close();
}

void Tski::Timer1Timer()
{
    if (!ArrowsShown())
        return;
    for (PictureButton *arrow : Arrows())
        arrow->setHidden(!arrow->isHidden());
}

void Tski::Timer2Timer()
{
    recomClick();
    Timer2->stop();
}

int Tski::Level() const
{
    return ComboBox1->currentIndex();
}

BoardImage *Tski::BoardFor(int level) const
{
    return game_core::PictureOf(level) == game_core::BoardPicture::NineRows ? Image3 : Image1;
}

BoardImage *Tski::Board() const
{
    return BoardFor(Level());
}

void Tski::PaintNewPuzzleCell(int j, int r)
{
    Board()->copyFromPicture(toRect(game_core::NewPuzzleBox(m_geometry, j, r)));
    DrawValue(j, r);
}

void Tski::PaintRestartCell(int j, int r)
{
    Board()->copyFromPicture(toRect(game_core::RestartBox(m_geometry, j, r)));
    DrawValue(j, r);
}

void Tski::PaintStep(int j, int r)
{
    m_textColour = Colours::Red;
    DrawValue(j, r);
}

void Tski::DrawValue(int j, int r)
{
    const int level = Level();
    Board()->drawOpaqueText(toPoint(game_core::TextOrigin(m_geometry, level, j, r)),
                            valueText(m_puzzle.Cells[j][r], level), m_boardFont, m_textColour,
                            m_fillColour);
    BoardAccessible::numbersDrawn(Board());
}

std::array<PictureButton *, 4> Tski::Arrows() const
{
    return {SpeedButton1, SpeedButton2, SpeedButton3, SpeedButton4};
}

bool Tski::ArrowsShown() const
{
    return !SpeedButton1->isHidden() || !SpeedButton3->isHidden();
}

void Tski::PlaceArrowsAtStart()
{
    const QPoint left = toPoint(game_core::ArrowStart(m_geometry, Direction::Left));
    const QPoint right = toPoint(game_core::ArrowStart(m_geometry, Direction::Right));
    SpeedButton1->move(left);
    SpeedButton3->move(left);
    SpeedButton2->move(right);
    SpeedButton4->move(right);
}

void Tski::ShowRedArrows()
{
    SpeedButton1->show();
    SpeedButton2->show();
    SpeedButton3->hide();
    SpeedButton4->hide();
}

void Tski::MoveArrows(Direction direction)
{
    const QPoint delta = toPoint(game_core::ArrowMove(m_geometry, direction));
    for (PictureButton *arrow : Arrows())
        arrow->move(arrow->pos() + delta);
}

void Tski::HideArrows()
{
    for (PictureButton *arrow : Arrows())
        arrow->hide();
}

void Tski::ShowSum(QLineEdit *field, const QString &text)
{
    // Shown in the same frame as the board it adds up, before any message
    // can cover it.
    field->setText(text);
}
