#include "PZAPMManager.h"

#include "QNUserDefaults.h"

#include <QCoreApplication>
#include <QUuid>

namespace {
struct State
{
    QString appKey;
    qint64 envType = 0;
    bool started = false;
    QVariantMap userData;
    int registers = 0;
    bool lastAbsent = false;
};

State &state()
{
    static State value;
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
    state().appKey = appKey;
    state().envType = envType;
    state().started = true;
}

void PZAPMManager::registerUserData(const std::optional<QVariantMap> &userData)
{
    QVariantMap data = userData.value_or(QVariantMap());
    data.insert(QStringLiteral("appid"), QCoreApplication::applicationName());
    data.insert(QStringLiteral("cuid"), deviceCuid());
    state().userData = data;
    ++state().registers;
    state().lastAbsent = !userData.has_value();
}

QString PZAPMManager::appKey() { return state().appKey; }
qint64 PZAPMManager::envType() { return state().envType; }
bool PZAPMManager::isStarted() { return state().started; }
QVariantMap PZAPMManager::userData() { return state().userData; }

QVariantMap PZAPMManager::reportedUserData()
{
    QVariantMap reported;
    for (const char *key : {"appid", "pid", "wid", "cuid", "nickname"}) {
        const QString name = QString::fromLatin1(key);
        if (state().userData.contains(name))
            reported.insert(name, state().userData.value(name));
    }
    return reported;
}

int PZAPMManager::registerCount() { return state().registers; }
bool PZAPMManager::lastRegisterWasAbsent() { return state().lastAbsent; }
void PZAPMManager::resetForTesting() { state() = State(); }
