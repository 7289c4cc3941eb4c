// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"

#include "Colours.h"
#include "Fonts.h"
#include "Texts.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

MessageWindow::MessageWindow(QWidget *parent)
    : ZoomedDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QStringLiteral("messageWindow"));
    setWindowTitle(Texts::translated(Texts::MessageTitle));
    zoomedLayout().setFont(this, Fonts::font(Fonts::Family::Dialog, 11));
    Colours::setWindowColour(this, palette().color(QPalette::Button));
    move(683, 377);
    resize(435, 179);

    m_textLabel = new QLabel(this);
    m_textLabel->setObjectName(QStringLiteral("textLabel"));
    zoomedLayout().setFont(m_textLabel, Fonts::font(Fonts::Family::Casual, 16));
    m_textLabel->setAutoFillBackground(true);
    zoomedLayout().move(m_textLabel, {10, 48});

    m_okButton = new QPushButton(Texts::translated(Texts::Ok), this);
    m_okButton->setObjectName(QStringLiteral("okButton"));
    zoomedLayout().setFont(m_okButton, Fonts::font(Fonts::Family::Casual, 19));
    zoomedLayout().place(m_okButton, {16, 104, 81, 41});
    m_okButton->setDefault(true);
    m_okButton->setFocus();

    for (QWidget *control :
         {static_cast<QWidget *>(m_textLabel), static_cast<QWidget *>(m_okButton)}) {
        QPalette black = control->palette();
        black.setColor(QPalette::WindowText, Colours::Black);
        black.setColor(QPalette::ButtonText, Colours::Black);
        control->setPalette(black);
    }

    connect(m_okButton, &QPushButton::clicked, this, &QDialog::accept);
}

QString MessageWindow::text() const
{
    return m_textLabel->text();
}

void MessageWindow::setText(const QString &text)
{
    m_textLabel->setText(text);
    m_textLabel->adjustSize();
}

void MessageWindow::fitToZoom()
{
    // Hidden, it is fitted as it is shown: its words are not measured for nothing.
    if (!isVisible())
        return;
    m_textLabel->adjustSize();
    resize(m_textLabel->width() + zoomedLayout().scaled(30), zoomedLayout().scaled(179));
}

void MessageWindow::setSpokenDetail(const QString &detail)
{
    // A screen reader says the focused button's description as the window
    // opens, after its text: the sums reach the ear, the screen stays as it is.
    m_okButton->setAccessibleDescription(detail);
}

void MessageWindow::showEvent(QShowEvent *event)
{
    recolour();
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void MessageWindow::recolour()
{
    QPalette palette = m_textLabel->palette();
    palette.setColor(QPalette::Window, Colours::windowColour(this));
    m_textLabel->setPalette(palette);
    fitToZoom();
}
