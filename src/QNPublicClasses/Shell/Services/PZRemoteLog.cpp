#include "PZRemoteLog.h"

#include <QCoreApplication>
#include <QMetaObject>

namespace {
struct State
{
    QString appKey;
    qint64 env = 0;
    bool isDebug = false;
    QVariantMap common;
    int checks = 0;
};

State &state()
{
    static State value;
    return value;
}
} // namespace

void PZRemoteLog::initRemoteLogWithAppKey(const QString &appKey, bool isDebug, qint64 env)
{
    state().appKey = appKey;
    state().isDebug = isDebug;
    state().env = env;
}

void PZRemoteLog::addCommonParamWithKey(const QString &key, const QVariant &value)
{
    if (!value.isValid() || value.isNull() || value.toString().isEmpty())
        state().common.remove(key);
    else
        state().common.insert(key, value);
}

void PZRemoteLog::manualCheckRemoteLogParams(std::function<void(bool)> completion)
{
    ++state().checks;
    if (completion)
        QMetaObject::invokeMethod(QCoreApplication::instance(), [completion] { completion(false); },
                                  Qt::QueuedConnection);
}

QString PZRemoteLog::appKey() { return state().appKey; }
qint64 PZRemoteLog::env() { return state().env; }
bool PZRemoteLog::isDebug() { return state().isDebug; }
QVariantMap PZRemoteLog::commonParams() { return state().common; }
bool PZRemoteLog::isUserKnown() { return !state().common.value(QStringLiteral("wid")).toString().isEmpty(); }
int PZRemoteLog::checkCount() { return state().checks; }
void PZRemoteLog::resetForTesting() { state() = State(); }
