/*
 * Turns the guide's calls into POSTs for the network engine under one of two business names, and
 * sends image uploads and watermark requests to their own services. The post methods merge the
 * caller's parameters with the identity from paramsExtent, then let gcServiceFinish pick the
 * callback when the answer arrives. No state is kept here: the identity is read from
 * Guide_CommonGlobalVariable anew for each POST. guideNetworkServiceConfig registers server
 * addresses under the same business name that postWithUrl sends.
 */
#include "GCService.h"

#include "Guide_CommonGlobalVariable.h"
#include "PZMediaCenterNetworkService.h"
#include "PZNetworkDomainManager.h"
#include "PZNetworkServiceManager.h"
#include "QNBuildSettings.h"
#include "QNConfig.h"
#include "QNLog.h"
#include "QNNetworkService.h"
#include "QNPersistedKeys.h"
#include "QNSessionParams.h"
#include "QNUrlPolicy.h"
#include "QNUserDefaults.h"

#include <QUrl>

namespace {
const QString kGCServiceLumexor = QStringLiteral("lumexor");
const QString kGCServiceBusiness = QStringLiteral("gcapp");

// The guide's servers are reached over TLS; plain http stays only for the loopback sandbox, so a
// misconfigured build can never send the session's token in clear.
QString gcServiceSecured(const QString &address)
{
    // Only the scheme is ever replaced; host, port and path stay as given. An address with another
    // scheme, or with none, keeps it.
    QUrl url(address);
    const QString host = url.host();
    const bool loopback = QNUrlPolicy::isLoopbackHost(host);
    if (url.scheme() == QLatin1String("http") && !loopback)
        url.setScheme(QStringLiteral("https"));
    return url.toString();
}

QString gcServiceJoin(const char *host, const QString &path)
{
    // Trailing slashes go first because the path brings its own: host "h//" with path "/zodud"
    // gives "h/zodud". An empty path leaves the bare host without a slash at the end.
    QString base = QString::fromUtf8(host);
    while (base.endsWith(QLatin1Char('/')))
        base.chop(1);
    return gcServiceSecured(base + path);
}

void gcServiceFinish(bool, const PZNetworkResponseModel &response, const GCService::Success &success,
                     const GCService::Fail &fail)
{
    // The response's own verdict decides, not the unnamed flag from the engine. Either callback
    // may be empty: a success without a success callback ends silently and does not fall through
    // to fail.
    if (response.succeed()) {
        if (success)
            success(response);
    } else if (fail) {
        fail(response, response.error);
    }
}
} // namespace

void GCService::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   Success success, Fail fail)
{
    // The short form turns the automatic error message on; callers that show their own error use
    // the overload with the flag.
    postWithLumexorUrl(apiName, vcName, params, true, std::move(success), std::move(fail));
}

void GCService::postWithLumexorUrl(const QString &apiName, const QString &vcName, const QVariantMap &params,
                                   bool isNeedAutoShowErrorMessage, Success success, Fail fail)
{
    // The API name travels in the common parameters, apart from the business parameters, and the
    // path stays empty. An empty name adds no "appApiName" key at all.
    QVariantMap common;
    if (!apiName.isEmpty())
        common.insert(QStringLiteral("appApiName"), apiName);
    // The first flag is the automatic recycling that postWithUrl lets its caller choose; here it
    // is fixed to true.
    PZNetworkServiceManager::POST(kGCServiceLumexor, QString(QLatin1String("")), vcName, paramsExtent(params), common,
                                  true, isNeedAutoShowErrorMessage, 0,
                                  [success = std::move(success), fail = std::move(fail)](
                                      bool ok, const PZNetworkResponseModel &response) {
                                      gcServiceFinish(ok, response, success, fail);
                                  });
}

void GCService::postWithUrl(const QString &path, const QString &vcName, const QVariantMap &params, Success success,
                            Fail fail)
{
    // Both flags default to true. In the long overload they stand before params, whereas
    // postWithLumexorUrl takes its flag after params, so mind the order when switching between the
    // two.
    postWithUrl(path, vcName, true, true, params, std::move(success), std::move(fail));
}

void GCService::postWithUrl(const QString &path, const QString &vcName, bool isNeedAutoRecycle,
                            bool isNeedAutoShowErrorMessage, const QVariantMap &params, Success success, Fail fail)
{
    // Here the path selects the call, so the common parameters are empty. The callbacks are moved
    // into the lambda, which keeps them alive until the answer comes.
    PZNetworkServiceManager::POST(kGCServiceBusiness, path, vcName, paramsExtent(params), QVariantMap(),
                                  isNeedAutoRecycle, isNeedAutoShowErrorMessage, 0,
                                  [success = std::move(success), fail = std::move(fail)](
                                      bool ok, const PZNetworkResponseModel &response) {
                                      gcServiceFinish(ok, response, success, fail);
                                  });
}

// Works on a copy, so the caller's map is untouched. The two identities exclude each other: with a
// bosId no "pid" is added, though one the caller supplied stays in the result.
QVariantMap GCService::paramsExtent(const QVariantMap &params)
{
    const auto &global = Guide_CommonGlobalVariable::sharedGuide_CommonGlobalVariable();
    QVariantMap result = params;
    const QString bosId = global.bosId();
    // The test is for null, not for empty: a bosId that is an empty but non-null string still
    // selects the "basicInfo" branch.
    if (!bosId.isNull()) {
        QVariantMap basicInfo = QNSessionParams::build(QNSessionParams::Organisation | QNSessionParams::MerchantId);
        basicInfo.insert(QStringLiteral("bosId"), bosId);
        // Leaves unset product ids out instead of sending empty values. With productId "p1" and
        // the other two null, only "productId" is added to the block.
        const auto put = [&basicInfo](const char *key, const QString &value) {
            if (!value.isNull())
                basicInfo.insert(QLatin1String(key), value);
        };
        put("productId", global.productId);
        put("productInstanceId", global.productInstanceId);
        put("productVersionId", global.productVersionId);
        basicInfo.insert(QStringLiteral("tcode"), QStringLiteral("tavelo"));
        // Inserting replaces a "basicInfo" of the caller as a whole; the two maps are not merged,
        // so extra keys in the caller's block are lost.
        result.insert(QStringLiteral("basicInfo"), basicInfo);
    } else if (const QString pid = global.pid(); !pid.isNull()) {
        result.insert(QStringLiteral("pid"), pid);
    }
    return result;
}

void GCService::guideNetworkServiceConfig()
{
    using namespace QNBuildSettings;
    // The path is added for dev, qa and pl only. The release address is the bare host, and "hoc"
    // shares it.
    const QString path = QStringLiteral("/zodud");
    const QString release = gcServiceJoin(QNReleaseAppHost, QString());
    PZNetworkDomainManager::sharedManager().setNetworkBusiness(
        kGCServiceBusiness, {PZNetworkDomainModel::modelTitle(QStringLiteral("dev"), gcServiceJoin(QNDevAppHost, path)),
                             PZNetworkDomainModel::modelTitle(QStringLiteral("qa"), gcServiceJoin(QNTestAppHost, path)),
                             PZNetworkDomainModel::modelTitle(QStringLiteral("pl"), gcServiceJoin(QNPreAppHost, path)),
                             PZNetworkDomainModel::modelTitle(QStringLiteral("release"), release),
                             PZNetworkDomainModel::modelTitle(QStringLiteral("hoc"), release)});
}

void GCService::uploadImage(const QImage &image, UploadSuccess successBlock, UploadError errorBlock)
{
    // A key that is not a number converts to 0 without an error, and the upload is still
    // requested.
    const qint64 accessKey = QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
    // The wid comes from the stored user dictionary, not from the session as in
    // Guide_CommonGlobalVariable. Without a stored dictionary it is a null string and the upload
    // goes ahead.
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    const QString wid = user ? user->value(QStringLiteral("wid")).toString() : QString();
    // The first argument, the file path, is null because the picture is passed in memory.
    QNNetworkService::uploadFileWithFilePath(
        QString(), image, accessKey, qint64(10), QString(), wid, 1,
        [](float progress) {
            QNLog(QStringLiteral("---------------- %1-----------------").arg(double(progress), 0, 'f', 2));
        },
        [successBlock = std::move(successBlock)](const QString &url, const QVariant &) {
            if (successBlock)
                successBlock(url);
        },
        [errorBlock = std::move(errorBlock)](const QString &message) {
            if (errorBlock)
                errorBlock(message);
        });
}

void GCService::requestAddWaterMaskForImageUrl(const QString &imageUrl, const QString &waterMaskIconUrl,
                                               const QPointF &location, UploadSuccess successBlock,
                                               UploadError errorBlock)
{
    const qint64 accessKey = QNConfig::sharedQNConfig().updataFileAccessKey().toLongLong();
    // errorBlock is copied, not moved, since both lambdas need it: the answer handler for a reply
    // without a usable address, and the failure handler for the service's own message.
    PZMediaCenterNetworkService::addWatermark(
        waterMaskIconUrl, imageUrl, QVariant(accessKey), location,
        [successBlock, errorBlock](const QVariant &result) {
            const QVariant url = result.toMap().value(QStringLiteral("url"));
            // An answer that is not a map yields an invalid variant here, so it ends in the error
            // branch just like a missing, empty or non-string "url".
            if (url.typeId() == QMetaType::QString && !url.toString().isEmpty()) {
                if (successBlock)
                    successBlock(url.toString());
            } else if (errorBlock) {
                errorBlock(QStringLiteral("添加水印失败"));
            }
        },
        [errorBlock](const QString &message) {
            if (errorBlock)
                errorBlock(message);
        });
}
