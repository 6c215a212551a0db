/*
 * Holds the one shared mini-app service, creating a recording default on demand and letting
 * another implementation take its place. The default's operations note their name and arguments
 * through record(), and setUserInfo() also keeps the data that userData() answers.
 */
#include "QNMiniAppService.h"

#include <memory>

namespace {
std::unique_ptr<QNMiniAppService> &current()
{
    static std::unique_ptr<QNMiniAppService> service;
    return service;
}
} // namespace

QNMiniAppService::~QNMiniAppService() = default;

QNMiniAppService *QNMiniAppService::shared()
{
    auto &service = current();
    if (!service)
        service = std::make_unique<QNMiniAppService>();
    return service.get();
}

// The service must come from new. Passing the current one again does nothing, since reset() would
// delete the object it then keeps. After a replacement, pointers obtained earlier from shared()
// dangle.
void QNMiniAppService::install(QNMiniAppService *service)
{
    if (current().get() != service)
        current().reset(service);
}

void QNMiniAppService::record(const QString &operation, const QVariantList &arguments)
{
    m_calls.append(Call{operation, arguments});
}

void QNMiniAppService::startAppkey(const QString &appKey, int envType)
{
    record(QStringLiteral("startAppkey"), {appKey, envType});
}

void QNMiniAppService::registerExtensionAPIs(const QVariantList &apis)
{
    // Wrapped in a QVariant so the whole list is one argument: two APIs record one argument
    // holding two elements.
    record(QStringLiteral("registerExtensionAPIs"), {QVariant(apis)});
}

void QNMiniAppService::setUserInfo(const QVariantMap &userInfo)
{
    record(QStringLiteral("setUserInfo"), {QVariant(userInfo)});
    // Kept apart from the call record, so clearRecordedCalls() leaves the user data in place.
    m_userData = userInfo;
}

void QNMiniAppService::getPublishNewestVersionAppKeys(const QStringList &appKeys)
{
    record(QStringLiteral("getPublishNewestVersionAppKeys"), {QVariant(appKeys)});
}

void QNMiniAppService::clearCache() { record(QStringLiteral("clearCache"), {}); }

void QNMiniAppService::scanDownloadZipWithUrl(const QString &url)
{
    record(QStringLiteral("scanDownloadZipWithUrl"), {url});
}

QWidget *QNMiniAppService::pageNamed(const QString &name, const QString &title)
{
    record(QStringLiteral("pageNamed"), {name, title});
    return nullptr;
}
