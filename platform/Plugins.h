// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ProgressStore.h"

#include <QString>

#include <memory>

class QLocale;
class QObject;
class SpeechEngine;

// The parts of the game that need a large library of their own are plugins,
// loaded the first time a player's option needs them: reading aloud (Qt's
// text-to-speech) and progress (Qt SQL). A game with neither option loads
// neither library, and starts the sooner. A plugin linked into the program
// (the tests') is used before any file.
class Plugins
{
public:
    // An engine of the desktop's speech service; null, with the reason said
    // on standard error, when the plugin cannot be loaded.
    static SpeechEngine *speechEngine(const QLocale &locale, QObject *parent);
    // The file that keeps progress, opened. When the plugin cannot be loaded
    // (the reason said on standard error) nothing can be kept there.
    static std::unique_ptr<ProgressStore> progressStore(const QString &path,
                                                        ProgressStore::Access access);

private:
    template<class Interface>
    static Interface *load(const char *name);
};
