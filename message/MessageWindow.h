// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedLayout.h"

#include <QDialog>

class QLabel;
class QPushButton;
class Zoom;

// The small window that tells the player how a descent ended. It is exactly
// as wide as its line of text needs.
class MessageWindow : public QDialog
{
    Q_OBJECT

public:
    explicit MessageWindow(QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    // Said by a screen reader after the message, never shown.
    void setSpokenDetail(const QString &detail);
    // Drawn as large as the game window, and along with it.
    void followZoom(const Zoom &zoom);

protected:
    void showEvent(QShowEvent *event) override;

private:
    void recolour();
    void showZoom();
    // As wide as the text needs, at the zoom in play.
    void fitText();

    ZoomedLayout m_layout;
    QLabel *m_textLabel = nullptr;
    QPushButton *m_okButton = nullptr;
};
