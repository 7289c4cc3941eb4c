// SPDX-License-Identifier: GPL-3.0-or-later
#include "GameFixture.h"

#include <QLineEdit>
#include <QSignalSpy>

#include <vector>

using game_core::Direction;

namespace {

constexpr Direction L = Direction::Left;
constexpr Direction R = Direction::Right;

} // namespace

class Gameplay : public GameFixture
{
protected:
    QPoint arrowPlace(Direction d) const
    {
        return control(d == L ? "SpeedButton1" : "SpeedButton2")->pos();
    }

    // Exactly one pair of arrows shows, both of one colour, at one place each.
    bool arrowsBlinkingTogether() const
    {
        const bool red = shown("SpeedButton1") && shown("SpeedButton2");
        const bool blue = shown("SpeedButton3") && shown("SpeedButton4");
        const bool samePlaces = control("SpeedButton1")->pos() == control("SpeedButton3")->pos() &&
                                control("SpeedButton2")->pos() == control("SpeedButton4")->pos();
        return (red != blue) && samePlaces && shown("SpeedButton1") != shown("SpeedButton3");
    }

    bool noArrows() const
    {
        return !shown("SpeedButton1") && !shown("SpeedButton2") && !shown("SpeedButton3") &&
               !shown("SpeedButton4");
    }

    void descend(const std::vector<Direction> &route)
    {
        for (Direction d : route)
            clickArrow(d);
    }

    void closeMessageWithOk()
    {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(messa.get()));
        click(messa->findChild<QWidget *>(QStringLiteral("BitBtn1")));
        ASSERT_TRUE(waitUntil([this] { return !messa->isVisible(); }));
    }

    QImage surface(const char *name = "Image1") const { return board(name)->surface(); }
};

TEST_F(Gameplay, BeforeAnyClickTheBoardWaitsEmpty)
{
    EXPECT_EQ(fieldText("Edit1"), "0");
    EXPECT_EQ(fieldText("Edit2"), "0");
    EXPECT_EQ(control<QComboBox>("ComboBox1")->currentText(), "Débutant");
    EXPECT_TRUE(noArrows());
    EXPECT_FALSE(shown("recom"));
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("Image3"));
    EXPECT_EQ(surface(), board("Image1")->picture());
}

TEST_F(Gameplay, BlinkingWithNoArrowShownLeavesThemHidden)
{
    ASSERT_TRUE(timer("Timer1")->isActive());
    QSignalSpy blinks(timer("Timer1"), &QTimer::timeout);
    ASSERT_TRUE(waitUntil([&] { return blinks.count() >= 2; }, 10'000));
    EXPECT_TRUE(noArrows());
}

TEST_F(Gameplay, CommencerDealsTheFirstPuzzleOfTheRun)
{
    click(control("BitBtn3"));
    EXPECT_EQ(fieldText("Edit1"), "37");
    EXPECT_EQ(fieldText("Edit2"), "0");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    EXPECT_EQ(arrowPlace(R), QPoint(416, 73));
    EXPECT_TRUE(shown("SpeedButton1"));
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_FALSE(shown("recom"));
    EXPECT_NE(surface(), board("Image1")->picture());
}

TEST_F(Gameplay, CommencerTwiceDealsTheSecondPuzzle)
{
    click(control("BitBtn3"));
    click(control("BitBtn3"));
    EXPECT_EQ(fieldText("Edit1"), "38");
}

TEST_F(Gameplay, ArrowsSwapColourEveryBlink)
{
    click(control("BitBtn3"));
    ASSERT_TRUE(shown("SpeedButton1"));
    ASSERT_TRUE(waitUntil([this] { return shown("SpeedButton3"); }, 2000));
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_FALSE(shown("SpeedButton1"));
    ASSERT_TRUE(waitUntil([this] { return shown("SpeedButton1"); }, 2000));
    EXPECT_TRUE(arrowsBlinkingTogether());
}

TEST_F(Gameplay, TheBestDescentWinsAndTheSamePuzzleComesBack)
{
    click(control("BitBtn3"));
    const QImage fresh = surface();

    const std::vector<Direction> route = {R, R, L, R, L, R};
    const std::vector<const char *> sums = {"8", "15", "19", "27", "34", "37"};
    for (std::size_t k = 0; k < route.size(); ++k) {
        clickArrow(route[k]);
        EXPECT_EQ(fieldText("Edit2"), sums[k]) << "after step " << k + 1;
        EXPECT_TRUE(shown("recom")) << "RECOMMENCER appears at the first step";
    }
    ASSERT_TRUE(messa->isVisible());
    EXPECT_EQ(messa->text(), "Bravo, vous avez gagné !");
    // The arrows go on blinking behind the message, where the last step left them.
    // They straddle the cell reached at the fifth step, (3, 5).
    EXPECT_EQ(arrowPlace(L), QPoint(352 + 58, 73 + 79 * 5));
    EXPECT_TRUE(arrowsBlinkingTogether());

    closeMessageWithOk();
    EXPECT_TRUE(noArrows());
    EXPECT_TRUE(shown("recom"));
    EXPECT_EQ(fieldText("Edit2"), "37") << "nothing is reset before the delayed restart";

    ASSERT_TRUE(waitUntil([this] { return shown("SpeedButton1") || shown("SpeedButton3"); }));
    EXPECT_EQ(fieldText("Edit2"), "0");
    EXPECT_EQ(fieldText("Edit1"), "37");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    EXPECT_EQ(arrowPlace(R), QPoint(416, 73));
    EXPECT_EQ(surface(), fresh) << "the same numbers, all black again";
    EXPECT_FALSE(timer("Timer2")->isActive());
}

TEST_F(Gameplay, AnotherDescentLoses)
{
    loseADescent();
    EXPECT_EQ(fieldText("Edit2"), "18");
    ASSERT_TRUE(messa->isVisible());
    EXPECT_EQ(messa->text(), "Perdu. Cherchez mieux !");
}

TEST_F(Gameplay, ClosingTheMessageByItsCloseKeyGoesOnTheSameWay)
{
    loseADescent();
    QTest::keyClick(messa.get(), Qt::Key_Escape);
    ASSERT_TRUE(waitUntil([this] { return !messa->isVisible(); }));
    EXPECT_TRUE(noArrows());
    ASSERT_TRUE(waitUntil([this] { return fieldText("Edit2") == "0"; }));
    EXPECT_TRUE(arrowsBlinkingTogether());
}

TEST_F(Gameplay, TheGameWindowTakesNoClickWhileTheMessageIsOpen)
{
    loseADescent();
    click(control("BitBtn3"));
    clickArrow(L);
    EXPECT_EQ(fieldText("Edit1"), "37") << "no new puzzle behind the message";
    EXPECT_EQ(fieldText("Edit2"), "18");
    EXPECT_TRUE(messa->isVisible());
}

TEST_F(Gameplay, ArrowsGoOnBlinkingBehindTheMessage)
{
    loseADescent();
    ASSERT_TRUE(messa->isVisible());
    const bool redShowing = shown("SpeedButton1");
    ASSERT_TRUE(waitUntil([&] { return shown("SpeedButton1") != redShowing; }, 2000));
    EXPECT_TRUE(arrowsBlinkingTogether());
    EXPECT_TRUE(messa->isVisible());
}

TEST_F(Gameplay, RecommencerMidDescentStartsTheSamePuzzleAgain)
{
    click(control("BitBtn3"));
    const QImage fresh = surface();
    descend({R, R, L});
    ASSERT_EQ(fieldText("Edit2"), "19");
    ASSERT_NE(surface(), fresh);

    click(control("recom"));
    EXPECT_EQ(fieldText("Edit2"), "0");
    EXPECT_EQ(fieldText("Edit1"), "37");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    EXPECT_EQ(surface(), fresh);

    clickArrow(L);
    EXPECT_EQ(fieldText("Edit2"), "1") << "the descent starts from the summit again";
}

TEST_F(Gameplay, ConfirmeSwitchesToTheNineRowBoardAndDeals)
{
    chooseLevel(1);
    EXPECT_TRUE(shown("Image3"));
    EXPECT_FALSE(shown("Image1"));
    EXPECT_EQ(fieldText("Edit1"), "54");
    EXPECT_EQ(arrowPlace(L), QPoint(359, 74));
    EXPECT_EQ(arrowPlace(R), QPoint(415, 74));
    EXPECT_NE(surface("Image3"), board("Image3")->picture());

    descend({L, L, L, L, L, L, L, L});
    EXPECT_FALSE(messa->isVisible()) << "nine rows take nine steps";
    clickArrow(L);
    EXPECT_TRUE(messa->isVisible());
}

TEST_F(Gameplay, ExpertShowsTenthsWithArrowsTwoPixelsLower)
{
    chooseLevel(2);
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("Image3"));
    EXPECT_EQ(fieldText("Edit1"), "11,5");
    EXPECT_EQ(arrowPlace(L), QPoint(352, 75));
    clickArrow(L);
    EXPECT_EQ(fieldText("Edit2"), "1");
    clickArrow(R);
    EXPECT_EQ(fieldText("Edit2"), "2,4");
}

TEST_F(Gameplay, BackToDebutantDealsASixRowPuzzleOnTheSixRowBoard)
{
    chooseLevel(1);
    chooseLevel(0);
    EXPECT_TRUE(shown("Image1"));
    EXPECT_FALSE(shown("Image3"));
    EXPECT_EQ(arrowPlace(L), QPoint(352, 73));
    descend({L, L, L, L, L, L});
    EXPECT_TRUE(messa->isVisible());
}

TEST_F(Gameplay, QuitterEndsTheProgram)
{
    click(control("BitBtn3"));
    constexpr int StillRunning = 99;
    QTimer::singleShot(0, ski.get(), [this] { click(control("BitBtn5")); });
    QTimer guard; // ends a loop that QUITTER failed to end
    guard.setSingleShot(true);
    guard.callOnTimeout([] { QApplication::exit(StillRunning); });
    guard.start(5000);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_FALSE(ski->isVisible());
    EXPECT_FALSE(timer("Timer1")->isActive());
}

namespace {

// What the sum field shows each time it is painted, and when the message
// window first paints, in the order they happen.
class PaintLog : public QObject
{
public:
    PaintLog(QLineEdit *field, QWidget *message)
        : m_field(field)
        , m_message(message)
    {
        field->installEventFilter(this);
        message->installEventFilter(this);
    }

    std::vector<QString> fieldTextsBeforeTheMessage() const { return m_beforeMessage; }
    bool messagePainted() const { return m_messagePainted; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() != QEvent::Paint)
            return false;
        if (watched == m_message)
            m_messagePainted = true;
        else if (watched == m_field && !m_messagePainted)
            m_beforeMessage.push_back(m_field->text());
        return false;
    }

private:
    QLineEdit *m_field;
    QWidget *m_message;
    std::vector<QString> m_beforeMessage;
    bool m_messagePainted = false;
};

} // namespace

// Guards against the last step's sum reaching the screen only after the
// message has come up over the board.
TEST_F(Gameplay, TheFinalSumIsPaintedBeforeTheMessageShows)
{
    click(control("BitBtn3"));
    descend({L, L, L, L, L});
    PaintLog log(control<QLineEdit>("Edit2"), messa.get());
    clickArrow(L);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(messa.get()));
    ASSERT_TRUE(waitUntil([&] { return log.messagePainted(); }));
    ASSERT_FALSE(log.fieldTextsBeforeTheMessage().empty());
    EXPECT_EQ(log.fieldTextsBeforeTheMessage().back(), "18");
}
