// SPDX-License-Identifier: GPL-3.0-or-later
#include "ZoomedLayout.h"

#include "Zoom.h"
#include "Zoomable.h"

#include <QEvent>
#include <QScreen>
#include <QWindow>

// Keeps a list of controls with their natural boxes and fonts, and puts these on the controls
// scaled by the zoom. Changing an entry shows that one control at once, while a new zoom or pixel
// ratio goes through apply, which shows the whole list and then emits applied. The event filter
// keeps filling controls as large as the window, and from the first show has the window's screen
// watched for a new ratio.
ZoomedLayout::ZoomedLayout(QWidget *window)
    : QObject(window)
    , m_window(window)
    , m_ratio(window->devicePixelRatioF())
{
    // The window's screen is known once it is shown; its size always.
    window->installEventFilter(this);
}

void ZoomedLayout::follow(const Zoom &zoom)
{
    // Kept by address and not owned: the zoom must live as long as the layout uses it.
    m_zoom = &zoom;
    connect(&zoom, &Zoom::changed, this, &ZoomedLayout::apply);
    apply();
}

qreal ZoomedLayout::factor() const
{
    return m_zoom ? m_zoom->factor() : 1.0;
}

int ZoomedLayout::scaled(int natural) const
{
    return m_zoom ? m_zoom->scaled(natural) : natural;
}

QSize ZoomedLayout::scaled(QSize natural) const
{
    return m_zoom ? m_zoom->scaled(natural) : natural;
}

ZoomedLayout::Placed &ZoomedLayout::entry(QWidget *control)
{
    for (Placed &placed : m_placed) {
        if (placed.control == control)
            return placed;
    }
    // Adding may move the whole list, so the reference returned is good only until the next new
    // control.
    return m_placed.emplace_back(Placed{control, {}, {}, false});
}

void ZoomedLayout::place(QWidget *control, const QRect &natural)
{
    Placed &placed = entry(control);
    placed.geometry = natural;
    show(placed);
}

void ZoomedLayout::fill(QWidget *control)
{
    Placed &placed = entry(control);
    placed.fills = true;
    show(placed);
}

void ZoomedLayout::move(QWidget *control, QPoint natural)
{
    Placed &placed = entry(control);
    // A control already placed keeps its natural size; only its corner moves.
    placed.geometry = QRect(natural, placed.geometry ? placed.geometry->size() : QSize());
    show(placed);
}

void ZoomedLayout::setFont(QWidget *control, const QFont &natural)
{
    Placed &placed = entry(control);
    placed.font = natural;
    show(placed);
}

QRect ZoomedLayout::natural(const QWidget *control) const
{
    for (const Placed &placed : m_placed) {
        if (placed.control == control)
            return placed.geometry.value_or(QRect());
    }
    return {};
}

void ZoomedLayout::apply()
{
    // Noted before drawing, so that ratioMayHaveChanged compares with the ratio of this pass.
    m_ratio = m_window->devicePixelRatioF();
    for (const Placed &placed : m_placed)
        show(placed);
    emit applied();
}

void ZoomedLayout::show(const Placed &placed) const
{
    // Null once the control is deleted: its entry stays in the list and is passed over.
    QWidget *control = placed.control;
    if (!control)
        return;
    // The font first: a control that sizes itself to its words then fits them.
    if (placed.font)
        control->setFont(m_zoom ? m_zoom->scaled(*placed.font) : *placed.font);
    // Filling wins over a box and is never scaled. A box is: at 150 %, 101 × 40 at (10, 20)
    // becomes 152 × 60 at (15, 30).
    if (placed.fills)
        control->setGeometry(m_window->rect());
    else if (placed.geometry)
        control->setGeometry(m_zoom ? m_zoom->scaled(*placed.geometry) : *placed.geometry);
    if (auto *drawn = dynamic_cast<Zoomable *>(control))
        drawn->drawFor(factor());
}

bool ZoomedLayout::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_window) {
        // Other controls depend on the zoom, not on the window's size, so they stay put here.
        if (event->type() == QEvent::Resize) {
            for (const Placed &placed : m_placed) {
                if (placed.fills && placed.control)
                    placed.control->setGeometry(m_window->rect());
            }
        } else if (event->type() == QEvent::Show && !m_watchingScreen) {
            // Set once, or each later show would connect screenChanged again.
            m_watchingScreen = true;
            QWindow *shown = m_window->windowHandle();
            connect(shown, &QWindow::screenChanged, this, &ZoomedLayout::followScreen);
            followScreen(shown->screen());
        }
    }
    return QObject::eventFilter(watched, event);
}

void ZoomedLayout::followScreen(QScreen *screen)
{
    // The screen left behind must no longer trigger redraws. On the first call these connections
    // are empty, and disconnecting them does nothing.
    for (const QMetaObject::Connection &c : m_screenChanges)
        disconnect(c);
    // Queued: Qt settles the new scale before the window is asked for it.
    if (screen) {
        m_screenChanges = {connect(screen, &QScreen::physicalDotsPerInchChanged, this,
                                   &ZoomedLayout::ratioMayHaveChanged, Qt::QueuedConnection),
                           connect(screen, &QScreen::logicalDotsPerInchChanged, this,
                                   &ZoomedLayout::ratioMayHaveChanged, Qt::QueuedConnection)};
    }
    ratioMayHaveChanged();
}

void ZoomedLayout::ratioMayHaveChanged()
{
    // A screen with the same ratio needs no redrawing, so applied is not emitted either.
    if (m_window->devicePixelRatioF() != m_ratio)
        apply();
}
