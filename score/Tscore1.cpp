// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tscore1.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

// Builds a dialog of fixed size and hand-placed controls: a list, a line edit and two icon buttons
// wired to QDialog's accept and reject. Each control has the dialog as parent, so Qt deletes it
// with the window and no pointer needs keeping.
Tscore1::Tscore1(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("score1"));
    setWindowTitle(QStringLiteral("Les meilleurs"));
    resize(300, 320);

    // The places are absolute and fit the size set above: 10 + 280 leaves a margin of 10 in 300,
    // and the buttons end at 278 + 32 = 310 of 320.
    auto *names = new QListWidget(this);
    names->setGeometry(10, 10, 280, 220);
    auto *name = new QLineEdit(this);
    name->setGeometry(10, 240, 280, 28);
    auto *ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    ok->setGeometry(10, 278, 80, 32);
    auto *cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    cancel->setGeometry(100, 278, 80, 32);

    // Its buttons are pictures without words: a screen reader needs names.
    names->setAccessibleName(QStringLiteral("Les meilleurs"));
    name->setAccessibleName(QStringLiteral("Votre nom"));
    ok->setAccessibleName(QStringLiteral("OK"));
    cancel->setAccessibleName(QStringLiteral("Annuler"));

    connect(ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
}
