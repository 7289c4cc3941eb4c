// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtSpeechEngine.h"

#include "SpeechWorker.h"

#include <QDeadlineTimer>
#include <QThread>

QtSpeechEngine::QtSpeechEngine(const QLocale &locale, QObject *parent)
    : SpeechEngine(parent)
    , m_thread(new QThread(this))
    , m_worker(new SpeechWorker(locale))
{
    m_thread->setObjectName(QStringLiteral("speech"));
    m_worker->moveToThread(m_thread);
    // The worker cannot have a parent on another thread: the thread ends it.
    connect(m_thread, &QThread::finished, m_worker, &QObject::deleteLater);
    connect(m_thread, &QThread::started, m_worker, &SpeechWorker::start);
    connect(m_worker, &SpeechWorker::finished, this, &SpeechEngine::finished);
    connect(m_worker, &SpeechWorker::failed, this, &SpeechEngine::failed);
    m_thread->start();
}

QtSpeechEngine::~QtSpeechEngine()
{
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::stop);
    m_thread->quit();
    // A service that no longer answers may hold the thread for good: it is
    // left to end with the process rather than hold up the game's end.
    if (!m_thread->wait(QDeadlineTimer(1000)))
        m_thread->setParent(nullptr);
}

void QtSpeechEngine::say(const QString &text)
{
    QMetaObject::invokeMethod(m_worker, [worker = m_worker, text] { worker->say(text); });
}

void QtSpeechEngine::stop()
{
    QMetaObject::invokeMethod(m_worker, &SpeechWorker::stop);
}
