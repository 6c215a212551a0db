#include "PZAPMManager.h"

#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QUuid>

namespace {
struct ApmState
{
    QString appKey;
    qint64 envType = 0;
    bool started = false;
    QVariantMap userData;
    int registers = 0;
    bool lastAbsent = false;
};

ApmState &apmState()
{
    static ApmState value;
    return value;
}

QString deviceCuid()
{
    const QString key = QStringLiteral("PZAPMDeviceCuid");
    if (const auto stored = QNUserDefaults::strForKey(key); stored && !stored->isEmpty())
        return *stored;
    const QString made = QUuid::createUuid().toString(QUuid::WithoutBraces).toUpper();
    QNUserDefaults::setStr(made, key);
    return made;
}
} // namespace

void PZAPMManager::startWithAppKey(const QString &appKey, qint64 envType)
{
    apmState().appKey = appKey;
    apmState().envType = envType;
    apmState().started = true;
}

void PZAPMManager::registerUserData(const std::optional<QVariantMap> &userData)
{
    QVariantMap data = userData.value_or(QVariantMap());
    data.insert(QStringLiteral("appid"), QCoreApplication::applicationName());
    data.insert(QStringLiteral("cuid"), deviceCuid());
    apmState().userData = data;
    ++apmState().registers;
    apmState().lastAbsent = !userData.has_value();
}

QString PZAPMManager::appKey() { return apmState().appKey; }
qint64 PZAPMManager::envType() { return apmState().envType; }
bool PZAPMManager::isStarted() { return apmState().started; }
QVariantMap PZAPMManager::userData() { return apmState().userData; }

QVariantMap PZAPMManager::reportedUserData()
{
    QVariantMap reported;
    for (const char *key : {"appid", "pid", "wid", "cuid", "nickname"}) {
        const QString name = QString::fromLatin1(key);
        if (apmState().userData.contains(name))
            reported.insert(name, apmState().userData.value(name));
    }
    return reported;
}

int PZAPMManager::registerCount() { return apmState().registers; }
bool PZAPMManager::lastRegisterWasAbsent() { return apmState().lastAbsent; }
void PZAPMManager::resetForTesting() { apmState() = ApmState(); }
