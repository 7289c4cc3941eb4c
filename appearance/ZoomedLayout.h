// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QMetaObject>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <array>
#include <optional>
#include <vector>

class QScreen;
class Zoom;

// Where a window's controls sit and how large their words are at natural
// size, and the same at the zoom in play: a window places its controls
// here, never straight on the controls, and a zoom takes them all along,
// pictures included (see Zoomable). A control placed here is zoomed; there
// is no other way in. It also follows the window's screen: a new pixel
// ratio redraws the pictures as a new zoom does. Until it follows a zoom,
// natural size is what it shows.
class ZoomedLayout : public QObject
{
    Q_OBJECT

public:
    explicit ZoomedLayout(QWidget *window);

    void follow(const Zoom &zoom);
    qreal factor() const;
    int scaled(int natural) const;
    QSize scaled(QSize natural) const;

    void place(QWidget *control, const QRect &natural);
    // The control covers its window at every size, whatever the zoom.
    void fill(QWidget *control);
    void move(QWidget *control, QPoint natural);
    void setFont(QWidget *control, const QFont &natural);
    // Where the control sits at natural size; an empty box for one never placed.
    QRect natural(const QWidget *control) const;

    // Places every control again at the zoom in play, and has each draw its
    // pictures for it.
    void apply();

signals:
    // Everything was placed and drawn again for a new zoom or pixel ratio.
    void applied();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Placed
    {
        QPointer<QWidget> control;
        std::optional<QRect> geometry;
        std::optional<QFont> font;
        bool fills = false;
    };

    Placed &entry(QWidget *control);
    void show(const Placed &placed) const;
    void followScreen(QScreen *screen);
    void ratioMayHaveChanged();

    QWidget *m_window;
    const Zoom *m_zoom = nullptr;
    std::vector<Placed> m_placed;
    qreal m_ratio = 0; // the pixel ratio the pictures were last drawn for
    bool m_watchingScreen = false;
    std::array<QMetaObject::Connection, 2> m_screenChanges;
};
