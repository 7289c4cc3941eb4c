// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAccessible>
#include <QObject>
#include <QString>

#include <functional>

class SpeechEngine;

// Says the game's sentences aloud, for children who cannot read yet, when
// asked to: off until turned on. It is given the very sentences a screen
// reader is told, and stays silent while a screen reader runs, which says
// them already. A sentence about the game cuts off the one being said, which
// is out of date, so that the last one heard is about the game as it is now;
// only the short words that turn reading on or off are never cut, and the
// latest sentence waits for them. An engine that cannot start or dies leaves
// the game silent, never waiting.
class ReadAloud : public QObject, private QAccessible::ActivationObserver
{
    Q_OBJECT

public:
    // Makes the engine the first time reading is turned on; null when there
    // is none to be had.
    using EngineMaker = std::function<SpeechEngine *(QObject *parent)>;

    explicit ReadAloud(QObject *parent);
    ~ReadAloud() override;

    void setEngineMaker(EngineMaker maker) { m_makeEngine = std::move(maker); }

    // Turns reading on or off without a word, as the command line does.
    void setOn(bool on);
    bool isOn() const { return m_on; }
    // Whether anything is said: on, and no screen reader running.
    bool isHeard() const;

    // The last sentence said about the game, heard or not.
    QString lastSentence() const { return m_last; }

public slots:
    // Turns reading on or off, and says so.
    void toggle();
    // A sentence about the game as it is now.
    void say(const QString &sentence);
    // Short words about a switch the player pressed, such as help turned
    // on: said at once and never cut off, as the words of toggle() are.
    void sayWords(const QString &words);
    // A sentence asked for again; it does not become the last sentence.
    void repeat(const QString &sentence);

signals:
    // Once for each reason reading aloud cannot be heard while it is on: no
    // engine, a dead one, a screen reader running.
    void unheard(const QString &why);

private:
    void accessibilityActiveChanged(bool active) override;
    bool engineReady();
    void speak(const QString &text, bool word);
    void finished();
    void failed(const QString &why);
    void tellScreenReader();

    EngineMaker m_makeEngine;
    SpeechEngine *m_engine = nullptr;
    bool m_on = false;
    bool m_broken = false;
    bool m_toldScreenReader = false;
    // What the engine is saying: nothing, a sentence or the on/off words.
    enum class Saying { Nothing, Sentence, Word } m_saying = Saying::Nothing;
    QString m_last;
    QString m_waiting;
};
