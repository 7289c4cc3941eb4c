// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tmessa.h"

#include "Colours.h"
#include "Fonts.h"
#include "MessageAccessible.h"

#include <QAccessible>
#include <QLabel>
#include <QPushButton>

// A dialog with a line of text and an OK button that closes it as accepted. Set the text before
// showing it: setText resizes only the label, and the window takes its width and the label its
// background colour at each show.
Tmessa::Tmessa(QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    MessageAccessible::install();
    setObjectName(QStringLiteral("messa"));
    setWindowTitle(QStringLiteral("Message !"));
    setFont(Fonts::font(Fonts::Family::MSSansSerif, 11));
    Colours::setWindowColour(this, palette().color(QPalette::Button));
    move(683, 377);
    resize(435, 179);

    Label1 = new QLabel(this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setFont(Fonts::font(Fonts::Family::ComicSansMS, 16));
    Label1->setAutoFillBackground(true);
    Label1->move(10, 48);
    Label1->adjustSize();

    BitBtn1 = new QPushButton(QStringLiteral("OK"), this);
    BitBtn1->setObjectName(QStringLiteral("BitBtn1"));
    BitBtn1->setFont(Fonts::font(Fonts::Family::ComicSansMS, 19));
    BitBtn1->setGeometry(16, 104, 81, 41);
    BitBtn1->setDefault(true);
    BitBtn1->setFocus();

    // Both roles are set on both controls: a label draws its text in WindowText, a button in
    // ButtonText.
    for (QWidget *control : {static_cast<QWidget *>(Label1), static_cast<QWidget *>(BitBtn1)}) {
        QPalette black = control->palette();
        black.setColor(QPalette::WindowText, Colours::Black);
        black.setColor(QPalette::ButtonText, Colours::Black);
        control->setPalette(black);
    }

    connect(BitBtn1, &QPushButton::clicked, this, &Tmessa::BitBtn1Click);
}

QString Tmessa::text() const
{
    return Label1->text();
}

void Tmessa::setText(const QString &text)
{
    Label1->setText(text);
    Label1->adjustSize();
}

void Tmessa::BitBtn1Click()
{
    accept();
}

void Tmessa::showEvent(QShowEvent *event)
{
    // Comes before the alert, so the window already has its final width when a screen reader hears
    // of it.
    FormActivate();
    QDialog::showEvent(event);
    QAccessibleEvent alert(this, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

void Tmessa::FormActivate()
{
    QPalette palette = Label1->palette();
    palette.setColor(QPalette::Window, Colours::windowColour(this));
    Label1->setPalette(palette);
    // The label starts at x = 10, so 30 more pixels leave 20 on its right: a 200-pixel label gives
    // a 230-pixel window.
    resize(Label1->width() + 30, height());
}
