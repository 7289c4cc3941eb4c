// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtTexts.h"
#include "Tmessa.h"
#include "Tregles.h"
#include "Tscore1.h"
#include "Tski.h"

#include <QApplication>

namespace {

// Start-up is measured from outside as the time to the first painted frame:
// the event loop ends as soon as the frame being painted has been shown.
class QuitAfterFirstFrame : public QObject
{
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::Paint) {
            QCoreApplication::instance()->removeEventFilter(this);
            // Queued, so that it runs once this frame has been flushed.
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
    QApplication::setApplicationName(QStringLiteral("Le glaveur"));
    QGuiApplication::setDesktopFileName(QStringLiteral(GLAVEUR_APP_ID));
    QtTexts::installFrench(app);

    // Created in this order; only the game window is ever shown from here.
    Tski ski;
    Tscore1 score1(&ski);
    Tmessa messa(&ski);
    Tregles regles(&ski);
    ski.setCompanions(score1, messa, regles);

    if (qEnvironmentVariableIntValue("GLAVEUR_QUIT_AFTER_FIRST_FRAME") == 1)
        app.installEventFilter(new QuitAfterFirstFrame(&ski));

    ski.showMaximized();
    return QApplication::exec();
}
