// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSpeechPlugin.h"

#include "QtSpeechEngine.h"

// Each call makes a new engine, owned by the parent given.
SpeechEngine *QtSpeechPlugin::engine(const QLocale &locale, QObject *parent)
{
    return new QtSpeechEngine(locale, parent);
}
