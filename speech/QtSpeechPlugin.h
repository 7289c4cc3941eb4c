// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "SpeechService.h"

#include <QObject>

// The speech plugin: engines on Qt's text-to-speech.
class QtSpeechPlugin : public QObject, public SpeechService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID SpeechService_iid)
    Q_INTERFACES(SpeechService)

public:
    SpeechEngine *engine(const QLocale &locale, QObject *parent) override;
};
