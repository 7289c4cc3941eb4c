// SPDX-License-Identifier: GPL-3.0-or-later
#include "FloorWindow.h"

#include <QApplication>

namespace {

// Ends the event loop once the first frame has been painted and shown.
class QuitAfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            QMetaObject::invokeMethod(
                QCoreApplication::instance(), [] { QCoreApplication::exit(0); },
                Qt::QueuedConnection);
        }
        return false;
    }
};

} // namespace

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    FloorWindow window;
    app.installEventFilter(new QuitAfterFirstFrame(&window));
    window.showMaximized();
    return QApplication::exec();
}
