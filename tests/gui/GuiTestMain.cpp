// SPDX-License-Identifier: GPL-3.0-or-later
#include <QApplication>
#include <QLocale>

#include <gtest/gtest.h>

#include <csignal>

int main(int argc, char *argv[])
{
    // As the game does: a speech service dying under a write ends nothing.
    std::signal(SIGPIPE, SIG_IGN);
    // No display in CI: draw into memory unless told otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Numbers written as the game writes them in its own language, whatever
    // the machine's locale; a test of another language sets its own.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
