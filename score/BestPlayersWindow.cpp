// SPDX-License-Identifier: GPL-3.0-or-later
#include "BestPlayersWindow.h"

#include "Texts.h"

#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>

BestPlayersWindow::BestPlayersWindow(QWidget *parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("bestPlayersWindow"));
    setWindowTitle(Texts::translated(Texts::BestPlayersTitle));
    resize(300, 320);
}

void BestPlayersWindow::showEvent(QShowEvent *event)
{
    // Its controls are made the first time it is shown: the first frame
    // does without them, and looking up the style's icons searches icon
    // themes and loads image plugins.
    if (!m_ok)
        makeControls();
    QDialog::showEvent(event);
}

void BestPlayersWindow::makeControls()
{
    auto *names = new QListWidget(this);
    names->setGeometry(10, 10, 280, 220);
    auto *name = new QLineEdit(this);
    name->setGeometry(10, 240, 280, 28);
    m_ok = new QPushButton(style()->standardIcon(QStyle::SP_DialogOkButton), QString(), this);
    m_ok->setGeometry(10, 278, 80, 32);
    m_cancel =
        new QPushButton(style()->standardIcon(QStyle::SP_DialogCancelButton), QString(), this);
    m_cancel->setGeometry(100, 278, 80, 32);

    // Its buttons are pictures without words: a screen reader needs names.
    names->setAccessibleName(Texts::translated(Texts::BestPlayersTitle));
    name->setAccessibleName(Texts::translated(Texts::YourName));
    m_ok->setAccessibleName(Texts::translated(Texts::Ok));
    m_cancel->setAccessibleName(Texts::translated(Texts::Cancel));

    connect(m_ok, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancel, &QPushButton::clicked, this, &QDialog::reject);
}
