// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageWindow.h"

#include "Colours.h"
#include "Fonts.h"
#include "Texts.h"
#include "TitleBar.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>
#include <QWindow>

#include <algorithm>
#include <utility>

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
    // The title bar is not zoomed; a short line would leave too little of it
    // for the title, as "Me… ge!".
    const int width = std::max(m_textLabel->width() + zoomedLayout().scaled(30),
                               TitleBar::dialogWidthForTitle(windowTitle()));
    resize(width, zoomedLayout().scaled(179));
    place();
}

void MessageWindow::place()
{
    const QMargins frame = frameEstimate();
    // Nearest to where it would open without help, for the same place after
    // the same loss.
    const QRect usual(m_ownPlace.value_or(pos()), size().grownBy(frame));
    const std::optional<QRect> placed = m_placer ? m_placer(usual) : std::nullopt;
    if (!placed) {
        if (m_ownPlace)
            move(*std::exchange(m_ownPlace, std::nullopt));
        return;
    }
    if (!m_ownPlace)
        m_ownPlace = pos();
    move(placed->topLeft());
}

QMargins MessageWindow::frameEstimate() const
{
    const QWindow *own = windowHandle();
    if (own && !own->frameMargins().isNull())
        return own->frameMargins();
    const QWidget *game = parentWidget();
    if (game && game->window()->windowHandle())
        return game->window()->windowHandle()->frameMargins();
    return {};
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
