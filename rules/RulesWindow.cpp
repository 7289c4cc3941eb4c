// SPDX-License-Identifier: GPL-3.0-or-later
#include "RulesWindow.h"

#include "Colours.h"
#include "Fonts.h"
#include "Pictures.h"
#include "RulesPane.h"
#include "Texts.h"

#include <QPushButton>
#include <QStringList>

RulesWindow::RulesWindow(QWidget *parent)
    : ZoomedDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                               Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("rulesWindow"));
    setWindowTitle(Texts::translated(Texts::RulesTitle));
    Colours::setWindowColour(this, Colours::RulesGreen);
    move(22, 102);
    resize(534, 382);

    m_rulesPane = new RulesPane(rulesText(), this);
    m_rulesPane->setObjectName(QStringLiteral("rulesPane"));
    m_rulesPane->setFrameShape(QFrame::NoFrame);
    zoomedLayout().setFont(m_rulesPane, Fonts::font(Fonts::Family::Casual, 16));
    zoomedLayout().place(m_rulesPane, {0, 0, 526, 273});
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
    zoomedLayout().place(m_okButton, {56, 304, 89, 33});
    m_okButton->setDefault(true);
    QPalette button = m_okButton->palette();
    button.setColor(QPalette::ButtonText, Colours::Black);
    m_okButton->setPalette(button);

    // A screen reader reads the focused OK's description as the window opens:
    // the rules are heard, and OK keeps the focus.
    m_okButton->setAccessibleDescription(spokenRules());

    // Set after the pane is made: it lays out its words in the font it
    // inherits as it is made, and would load this one for nothing.
    zoomedLayout().setFont(this, Fonts::font(Fonts::Family::Dialog, 11));

    setTabOrder(m_okButton, m_rulesPane);
    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

void RulesWindow::fitToZoom()
{
    m_okButton->setIconSize(zoomedLayout().scaled(QSize(16, 16)));
    resize(zoomedLayout().scaled(QSize(534, 382)));
}

QString RulesWindow::rulesText()
{
    return Texts::translated(Texts::Rules);
}

QString RulesWindow::spokenRules()
{
    // Lines joined, as speech runs on; a paragraph that is not a sentence,
    // such as the title, ends with a full stop so that speech pauses after it.
    QStringList sentences;
    for (const QString &paragraph : rulesText().split(QStringLiteral("\n\n"))) {
        QString spoken = paragraph.simplified();
        if (spoken.isEmpty())
            continue;
        if (!spoken.endsWith(QLatin1Char('.')) && !spoken.endsWith(QLatin1Char('!')))
            spoken += QLatin1Char('.');
        sentences << spoken;
    }
    return sentences.join(QLatin1Char(' '));
}

void RulesWindow::setRulesShown(bool shown)
{
    m_rulesPane->setVisible(shown);
}

void RulesWindow::showEvent(QShowEvent *event)
{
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
