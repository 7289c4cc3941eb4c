// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ZoomSteps.h"

#include <QFont>
#include <QObject>
#include <QRect>

// How large the game's windows are drawn: one factor for all of them, one of
// the steps from natural size to four times as large. Everything is laid out
// at natural size and multiplied by it; pictures are drawn afresh for it
// times the screen's pixel ratio, never stretched.
class Zoom : public QObject
{
    Q_OBJECT

public:
    explicit Zoom(QObject *parent);

    int percent() const { return m_percent; }
    qreal factor() const { return m_percent / 100.0; }
    // Following the window's size rather than a step chosen by the player.
    bool fitting() const { return m_fitting; }

    // Natural sizes in the window's pixels at this zoom: places rounded,
    // sizes rounded up, so that a picture drawn for the zoom fits whole.
    int scaled(int natural) const;
    QRect scaled(const QRect &natural) const;
    QSize scaled(QSize natural) const;
    QPoint scaled(QPoint natural) const;
    QFont scaled(const QFont &natural) const;

public slots:
    void zoomIn();
    void zoomOut();
    void reset();
    // Takes the step, or the nearest one below it; the window's size no
    // longer matters.
    void setPercent(int percent);
    void request(const game_core::ZoomRequest &request, QSize area);
    // Takes the largest step the area holds, and keeps doing so as it is
    // resized.
    void fit(QSize area);
    // The window's area changed: followed only while fitting.
    void areaChanged(QSize area);

signals:
    void changed();

private:
    void take(int percent);

    int m_percent = game_core::NaturalZoom;
    bool m_fitting = false;
};
