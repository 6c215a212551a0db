#include "QNAppActivation.h"

#include "QNApplication.h"
#include "QNClock.h"

#include <QGuiApplication>

QNAppActivation::QNAppActivation(QNApplication &application, QObject *parent)
    : QObject(parent), m_application(application)
{
}

void QNAppActivation::firstSceneShown()
{
    if (m_started)
        return;
    m_started = true;
    if (auto *app = qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        connect(app, &QGuiApplication::applicationStateChanged, this, &QNAppActivation::stateChanged);
    becomeActive();
}

void QNAppActivation::stateChanged(Qt::ApplicationState state)
{
    if (state != Qt::ApplicationActive) {
        if (!m_leftAtMs)
            m_leftAtMs = QNClock::nowMs();
        return;
    }
    if (!m_leftAtMs)
        return;
    const qint64 away = QNClock::nowMs() - *m_leftAtMs;
    m_leftAtMs.reset();
    if (away >= kReturnAfterMs)
        becomeActive();
}

void QNAppActivation::becomeActive() { m_application.sendMessage(QNAppMessage::didBecomeActive); }
