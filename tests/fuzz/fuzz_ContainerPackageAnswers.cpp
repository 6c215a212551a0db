// The containers' package answers: the mini-program container's version answer ("id",
// "md5Key", "url") through the package manager's decisions and its download start, and the
// mini-app SDK's batch entry ("packageMd5", "packageUrl", "bizSign") through its download start.
// Any JSON; the addresses are replaced by one that no transport serves, so nothing leaves the
// process, and nothing is written outside the containers' folders.
#include "FuzzSupport.h"

#include "PZDownFileManager.h"
#include "PZMiniAppGlobal.h"
#include "PZPAppConfig.h"
#include "PZPAppGlobal.h"
#include "PZPAppManager.h"
#include "PZPPackageManager.h"

#include <QApplication>
#include <QJsonDocument>
#include <QJsonObject>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication<QApplication>();
    PZPAppConfig::sharedConfig().setEnableLog(false);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const uint8_t road = input.byte();
    const QString appId = QString::fromUtf8(input.chunk(24));
    const QJsonDocument document = QJsonDocument::fromJson(input.rest());
    QVariantMap answer = document.isObject() ? document.object().toVariantMap() : QVariantMap();
    // An address of a scheme no transport serves: the download fails at once, inside the process.
    const QString nowhere = QStringLiteral("qnfuzz://nowhere/package.zip");

    if (road & 1) {
        if (answer.contains(QStringLiteral("packageUrl")))
            answer.insert(QStringLiteral("packageUrl"), nowhere);
        PZDownFileManager::downloadZipWithResponseDic(answer);
    } else {
        PZPAppInfo info;
        info.appId = appId;
        info.userId = QStringLiteral("u1");
        info.appPath = QStringLiteral("index.html");
        const PZPAppPtr app = PZPApp::initWithAppInfo(info);
        (void)PZPPackageManager::cachedVersionId(appId);
        (void)PZPPackageManager::digestMatches(answer.value(QStringLiteral("md5Key")).toString(), QString::fromUtf8(input.chunk(40)));
        (void)PZPPackageManager::needsDownload(answer.value(QStringLiteral("id")).toLongLong(), qint64(road), road & 2);
        if (answer.contains(QStringLiteral("url")))
            answer.insert(QStringLiteral("url"), nowhere);
        PZPPackageManager::downloadZipWithResponseDic(answer, app);
    }
    for (int i = 0; i < 3; ++i)
        qnfuzz::drainEvents();
    PZPAppGlobal::sharedPZPAppGlobal().dowloadingTasks.clear();
    PZMiniAppGlobal::sharedPZMiniAppGlobal().dowloadingTasks.clear();
    return 0;
}
