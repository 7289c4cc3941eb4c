// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <optional>
#include <vector>

class Zoom;

// Where a window's controls sit and how large their words are at natural
// size, and the same at the zoom in play: a window places its controls
// here, never straight on the controls, and a zoom takes them all along.
// Until it follows a zoom, natural size is what it shows.
class ZoomedLayout
{
public:
    ZoomedLayout() = default;
    explicit ZoomedLayout(const Zoom &zoom);

    void follow(const Zoom &zoom);
    int scaled(int natural) const;
    QSize scaled(QSize natural) const;

    void place(QWidget *control, const QRect &natural);
    void move(QWidget *control, QPoint natural);
    void setFont(QWidget *control, const QFont &natural);
    // Where the control sits at natural size; an empty box for one never placed.
    QRect natural(const QWidget *control) const;

    // Places every control again at the zoom in play.
    void apply() const;

private:
    struct Placed
    {
        QPointer<QWidget> control;
        std::optional<QRect> geometry;
        std::optional<QFont> font;
    };

    Placed &entry(QWidget *control);
    void show(const Placed &placed) const;

    const Zoom *m_zoom = nullptr;
    std::vector<Placed> m_placed;
};
