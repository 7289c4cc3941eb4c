// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesWindow.h"

#include "Colours.h"
#include "Fonts.h"
#include "Pictures.h"
#include "RulesPane.h"
#include "Texts.h"

#include <QPushButton>
#include <QScreen>
#include <QStringList>
#include <QtMath>

#include <algorithm>

namespace {

// The natural size of the window and its pane, and the height help may add.
constexpr QSize NaturalSize(534, 382);
constexpr QRect PaneAt(0, 0, 526, 273);
constexpr QRect OkAt(56, 304, 89, 33);
constexpr int HelpHeight = 360;

// Ends a line that is not a sentence with a full stop, so that speech
// pauses after it; ends lists what already ends one.
QString endedForSpeech(QString spoken, QStringView ends = u".!")
{
    if (!spoken.isEmpty() && !ends.contains(spoken.back()))
        spoken += QLatin1Char('.');
    return spoken;
}

// What help shows, said in a few lines after the rules: the mark a hint
// writes beside a disc (an example), the rings of the best way, the
// method's totals, the keys.
QStringList helpLines(const QStringList &keyLines)
{
    const QString example = QString::number(12);
    return QStringList{Texts::translated(Texts::RulesHelpHeading),
                       Texts::translated(Texts::RulesHintMark)
                           .arg(Texts::translated(Texts::HintOnDisc).arg(example), example),
                       Texts::translated(Texts::RulesRings),
                       Texts::translated(Texts::RulesMethod),
                       QString(),
                       Texts::translated(Texts::RulesKeysHeading)} +
           keyLines;
}

} // namespace

RulesWindow::RulesWindow(QWidget *parent)
    : ZoomedDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("rulesWindow"));
    setWindowTitle(Texts::translated(Texts::RulesTitle));
    Colours::setWindowColour(this, Colours::RulesGreen);
    move(22, 102);
    resize(NaturalSize);
}

// The pane and OK are made when first needed: laying out the rules costs more
// than the rest of the window, and the first frame does not show them.
void RulesWindow::makeContents()
{
    if (m_rulesPane)
        return;
    m_rulesPane = new RulesPane(rulesText(m_keyLines), this);
    m_rulesPane->setObjectName(QStringLiteral("rulesPane"));
    m_rulesPane->setFrameShape(QFrame::NoFrame);
    zoomedLayout().setFont(m_rulesPane, Fonts::font(Fonts::Family::Casual, 16));
    zoomedLayout().place(m_rulesPane, PaneAt);
    m_rulesPane->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    // Tab leaves the pane for OK; the pane stays editable.
    m_rulesPane->setTabChangesFocus(true);
    m_rulesPane->setAccessibleName(Texts::translated(Texts::RulesOfTheGame));
    QPalette pane = m_rulesPane->palette();
    pane.setColor(QPalette::Base, Colours::RulesGreen);
    pane.setColor(QPalette::Text, Colours::Black);
    m_rulesPane->setPalette(pane);
    m_rulesPane->hide();

    m_okButton = new QPushButton(Pictures::checkMark(), Texts::translated(Texts::Ok), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    zoomedLayout().setFont(m_okButton, Fonts::font(Fonts::Family::Casual, 16));
    zoomedLayout().place(m_okButton, OkAt);
    m_okButton->setDefault(true);
    QPalette button = m_okButton->palette();
    button.setColor(QPalette::ButtonText, Colours::Black);
    m_okButton->setPalette(button);

    // A screen reader reads the focused OK's description as the window opens:
    // the rules are heard, and OK keeps the focus.
    m_okButton->setAccessibleDescription(spokenRules(m_keyLines));

    // Set after the pane is made: it lays out its words in the font it
    // inherits as it is made, and would load this one for nothing.
    zoomedLayout().setFont(this, Fonts::font(Fonts::Family::Dialog, 11));

    setTabOrder(m_okButton, m_rulesPane);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
    fitToZoom();
}

int RulesWindow::extraHeight()
{
    if (m_keyLines.isEmpty())
        return 0;
    // As tall as the lines need, within the screen: beyond it the pane scrolls.
    const QScreen *shown = screen();
    if (!shown)
        return HelpHeight;
    const int title = 40;
    const int below = shown->availableGeometry().bottom() - pos().y() - title;
    const int room = qFloor(below / zoomedLayout().factor()) - NaturalSize.height();
    return std::clamp(room, 0, HelpHeight);
}

void RulesWindow::fitToZoom()
{
    if (!m_rulesPane) {
        resize(zoomedLayout().scaled(NaturalSize));
        return;
    }
    const int extra = extraHeight();
    zoomedLayout().place(m_rulesPane, PaneAt.adjusted(0, 0, 0, extra));
    zoomedLayout().place(m_okButton, OkAt.translated(0, extra));
    m_okButton->setIconSize(zoomedLayout().scaled(QSize(16, 16)));
    resize(zoomedLayout().scaled(NaturalSize + QSize(0, extra)));
}

void RulesWindow::setKeyLines(const QStringList &keyLines)
{
    makeContents();
    if (keyLines == m_keyLines)
        return;
    m_keyLines = keyLines;
    m_rulesPane->setPlainText(rulesText(m_keyLines));
    m_okButton->setAccessibleDescription(spokenRules(m_keyLines));
    fitToZoom();
}

QString RulesWindow::rulesText()
{
    return Texts::translated(Texts::Rules);
}

QString RulesWindow::rulesText(const QStringList &keyLines)
{
    if (keyLines.isEmpty())
        return rulesText();
    return rulesText() + QStringLiteral("\n\n") + helpLines(keyLines).join(QLatin1Char('\n'));
}

QString RulesWindow::spokenRules()
{
    // Lines joined, as speech runs on; a paragraph that is not a sentence,
    // such as the title, ends with a full stop so that speech pauses after it.
    QStringList sentences;
    for (const QString &paragraph : rulesText().split(QStringLiteral("\n\n")))
        sentences << endedForSpeech(paragraph.simplified());
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

QString RulesWindow::spokenRules(const QStringList &keyLines)
{
    if (keyLines.isEmpty())
        return spokenRules();
    // Help's lines are each a sentence of their own.
    QStringList sentences{spokenRules()};
    for (const QString &line : helpLines(keyLines))
        sentences << endedForSpeech(line.simplified(), u".!?:");
    sentences.removeAll(QString());
    return sentences.join(QLatin1Char(' '));
}

void RulesWindow::setRulesShown(bool shown)
{
    makeContents();
    m_rulesPane->setVisible(shown);
}

void RulesWindow::showEvent(QShowEvent *event)
{
    makeContents();
    recolour();
    QDialog::showEvent(event);
    // Every time it opens, Return presses OK rather than adding a line to the rules.
    m_okButton->setFocus();
}

void RulesWindow::recolour()
{
    QPalette pane = m_rulesPane->palette();
    pane.setColor(QPalette::Base, Colours::DialogBlue);
    m_rulesPane->setPalette(pane);
}
