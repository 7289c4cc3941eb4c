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
//
// The zoom never hides the game: it goes no further than the largest step at
// which the whole board fits the game window (natural size always allowed).
// A step chosen, by the player or the command line, is remembered: a window
// made smaller takes the zoom down with it, and made larger again brings it
// back up to the step chosen, never beyond.
class Zoom : public QObject
{
    Q_OBJECT

public:
    explicit Zoom(QObject *parent);

    int percent() const { return m_percent; }
    qreal factor() const { return m_percent / 100.0; }
    // Following the window's size rather than a step chosen by the player.
    bool fitting() const { return m_fitting; }
    // The largest step the window holds, as far as zooming in goes.
    int largest() const { return m_largest; }

    // Natural sizes in the window's pixels at this zoom: places rounded,
    // sizes rounded up, so that a picture drawn for the zoom fits whole.
    int scaled(int natural) const;
    QRect scaled(const QRect &natural) const;
    QSize scaled(QSize natural) const;
    QPoint scaled(QPoint natural) const;
    QFont scaled(const QFont &natural) const;

public slots:
    // One step up, as far as the window holds; one step down; natural size.
    void zoomIn();
    void zoomOut();
    void reset();
    // Chooses the step, or the nearest one below it, shown as far as the
    // window holds.
    void setPercent(int percent);
    void request(const appearance::ZoomRequest &request, QSize area);
    // Takes the largest step the area holds, and keeps doing so as it is
    // resized.
    void fit(QSize area);
    // The window's area changed: a fitting zoom follows it, a chosen one
    // comes down to what it holds, or back up towards the step chosen.
    void areaChanged(QSize area);

signals:
    void changed();

private:
    void choose(int percent);
    void take(int percent);

    int m_percent = appearance::NaturalZoom;
    // The step last chosen; shown whenever the window holds it.
    int m_chosen = appearance::NaturalZoom;
    // Until the window says its size, nothing limits the zoom.
    int m_largest = appearance::ZoomSteps.back();
    bool m_fitting = false;
};
