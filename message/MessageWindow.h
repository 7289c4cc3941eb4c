// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomedDialog.h"

#include <QDialog>
#include <QRect>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;

// The small window that tells the player how a descent ended. It is as wide
// as its line of text needs, or its title where that is wider.
class MessageWindow : public ZoomedDialog
{
    Q_OBJECT

public:
    explicit MessageWindow(QWidget *parent);

    QString text() const;
    void setText(const QString &text);
    // Said by a screen reader after the message, never shown.
    void setSpokenDetail(const QString &detail);

    // Where the window goes as it opens and after each zoom: given its frame
    // where it would open, the frame's place on the screen; nothing to open
    // where it always has, or where the player last left it.
    using Placer = std::function<std::optional<QRect>(const QRect &usualFrame)>;
    void setPlacer(Placer placer) { m_placer = std::move(placer); }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void recolour();
    // As wide as the text needs, at the zoom in play.
    void fitToZoom() override;
    void place();
    // The frame round the window; before it was ever shown, the game
    // window's, whose title bar is drawn alike.
    QMargins frameEstimate() const;

    QLabel *m_textLabel = nullptr;
    QPushButton *m_okButton = nullptr;
    Placer m_placer;
    // Where the window stood before the placer moved it.
    std::optional<QPoint> m_ownPlace;
};
