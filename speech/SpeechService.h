// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtPlugin>

class QLocale;
class QObject;
class SpeechEngine;

// What the speech plugin offers: the desktop's speech service as an engine.
// Qt's text-to-speech comes with the plugin, so a game that never reads
// aloud never loads it.
class SpeechService
{
public:
    virtual ~SpeechService() = default;

    // An engine that speaks with a voice of the locale's language.
    virtual SpeechEngine *engine(const QLocale &locale, QObject *parent) = 0;
};

#define SpeechService_iid "io.github.leglaveur.Glaveur.SpeechService/1"
Q_DECLARE_INTERFACE(SpeechService, SpeechService_iid)
