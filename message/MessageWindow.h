// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedDialog.h"

#include <QDialog>

class QLabel;
class QPushButton;

// The small window that tells the player how a descent ended. It is exactly
// as wide as its line of text needs.
class MessageWindow : public ZoomedDialog
{
    Q_OBJECT

public:
    explicit MessageWindow(QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    // Said by a screen reader after the message, never shown.
    void setSpokenDetail(const QString &detail);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void recolour();
    // As wide as the text needs, at the zoom in play.
    void fitToZoom() override;

    QLabel *m_textLabel = nullptr;
    QPushButton *m_okButton = nullptr;
};
