// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractButton>
#include <QPixmap>

// A button that is its picture: no frame, no caption. It lifts a little
// under the mouse and sinks when pressed, so a child feels the click.
class PictureButton : public QAbstractButton
{
    Q_OBJECT

public:
    PictureButton(const QImage &picture, QWidget *parent);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    QPixmap m_picture;
    QPixmap m_lit;
    bool m_hovered = false;
};
