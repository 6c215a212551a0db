#pragma once
// The monitoring tests' stage: a sandbox gateway on 127.0.0.1 that the framework's servers point
// at (through QN_GATEWAY_PORT), the build settings' monitoring key, a private user-defaults
// folder and record store, and a clean framework before every test.

#include "PZAPMConfig.h"
#include "PZAPMDBManager.h"
#include "PZAPMManager.h"
#include "PZAppLaunchMonitor.h"
#include "PZBlockMonitor.h"
#include "QNBuildSettings.h"
#include "QNClock.h"
#include "QNUserDefaults.h"
#include "SandboxGateway.h"
#include "SandboxMonitoringServices.h"
#include "SandboxMonitoringSign.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <functional>

namespace PZAPMTestStage {
inline const QString kStrategyRoute = QStringLiteral("/apm/configManage/info");
inline const QString kTraceRoute = QStringLiteral("/apm/transaction");

inline QString appKey() { return QString::fromLatin1(QNBuildSettings::QNApmAppKeyA); }

inline QString md5Hex(const QByteArray &bytes)
{
    return QString::fromLatin1(QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex());
}

// Points the framework at `gateway` and forgets everything of the test before.
inline void freshFramework(SandboxGateway &gateway, const QTemporaryDir &folder)
{
    gateway.clearBehaviours();
    gateway.clearFixtures();
    gateway.clearReceived();
    gateway.service<SandboxMonitoringStrategy>().reset();
    gateway.service<SandboxMonitoringTraces>().reset();
    qputenv("QN_GATEWAY_PORT", QByteArray::number(gateway.port()));
    PZAPMManager::resetForTesting();
    PZAPMDBManager::resetForTesting();
    QFile::remove(folder.filePath(QStringLiteral("PZAPMSDKCache.sqlite")));
    QFile::remove(folder.filePath(QStringLiteral("PZAPMSDKCache.sqlite-wal")));
    QFile::remove(folder.filePath(QStringLiteral("PZAPMSDKCache.sqlite-shm")));
    PZAPMDBManager::setDatabasePathForTesting(folder.filePath(QStringLiteral("PZAPMSDKCache.sqlite")));
    QNUserDefaults::setStandardPathForTesting(folder.filePath(QStringLiteral("defaults")));
    QNClock::reset();
    PZAPMConfig &config = PZAPMConfig::sharedConfig();
    config.setAppKey(appKey());
    config.setEnvType(-1);
}

// A strategy in force and a network, as the manager would have stored them.
inline void allow(int maxCount, qint64 reachability = 2, bool onlyWifi = false)
{
    PZAPMConfig::sharedConfig().setStrategy(PZStrategyModel{onlyWifi, true, maxCount});
    PZAPMConfig::sharedConfig().setReachabilityStatus(reachability);
}

inline QStringList names(const QJsonArray &records)
{
    QStringList list;
    for (const QJsonValue &record : records)
        list << record.toObject().value(QStringLiteral("name")).toString();
    return list;
}

inline QList<QJsonObject> storedItems()
{
    QList<QJsonObject> items;
    for (const QJsonObject &row : PZAPMDBManager::rowsForTesting())
        items << row.value(QStringLiteral("item")).toObject();
    return items;
}
// Holds the GUI thread busy (no event handled) from the next turn of its loop until `seen` says
// the stall monitor recorded it: a loaded machine may run the watcher late, so the stall lasts
// as long as the watcher needs, never a fixed time (at least 300 ms, at most 30 s).
inline void stallGuiThreadUntil(QObject *context, std::function<bool()> seen)
{
    QMetaObject::invokeMethod(context, [seen = std::move(seen)] {
        QElapsedTimer timer;
        timer.start();
        // Busy without handling an event; the store is asked every few milliseconds only, so
        // its writer is not kept from its lock.
        qint64 nextLook = 300;
        while (timer.elapsed() < 30000) {
            if (timer.elapsed() >= nextLook) {
                if (seen())
                    break;
                nextLook = timer.elapsed() + 5;
            }
            QThread::yieldCurrentThread();
        }
    }, Qt::QueuedConnection);
}

// Whether a stall record is stored, read without waiting for the store's queue: that wait runs
// an event loop, which the stall monitor would take for a live thread.
inline bool anrStored()
{
    const QList<QJsonObject> rows = PZAPMDBManager::rowsForTesting(false);
    return std::any_of(rows.cbegin(), rows.cend(), [](const QJsonObject &row) {
        return row.value(QStringLiteral("item")).toObject().value(QStringLiteral("name")).toString() == QLatin1String("app.anr");
    });
}
} // namespace PZAPMTestStage
