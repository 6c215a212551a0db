#include "PZAppConfigVersion.h"

#include "PZAppConfigNetwork.h"
#include "QNModelMapper.h"

#include <QJsonObject>

void PZAppConfigVersion::versionRequestWithType(quint64 type, const QString &bizSign, const QString &bosId,
                                                const QString &productId, const QString &productName,
                                                const QString &pid, const QString &wid, bool isLogin,
                                                FinishedBlock finishedBlock)
{
    QVariantMap params{{QStringLiteral("appInfoId"), type}};
    const auto put = [&params](const QString &key, const QString &value) {
        if (!value.isEmpty())
            params.insert(key, value);
    };
    put(QStringLiteral("bizSign"), bizSign);
    put(QStringLiteral("bosId"), bosId);
    put(QStringLiteral("productId"), productId);
    put(QStringLiteral("pid"), pid);
    put(QStringLiteral("wid"), wid);
    versionRequestWithParams(params, productName, isLogin, std::move(finishedBlock));
}

void PZAppConfigVersion::versionRequestWithParams(const QVariantMap &params, const QString &productName, bool isLogin,
                                                  FinishedBlock finishedBlock)
{
    const QString path = isLogin ? QStringLiteral("sdk/version/getNewestVersion")
                                 : QStringLiteral("sdk/version/getMainVersion");
    PZAppConfigNetwork::postWithUrl(
        path, false, params,
        [productName, finishedBlock](const PZAppConfigResponse &response) {
            // No object in data maps to the defaults: no update.
            const auto model = QNModelMapper::map<PZAppConfigVersionModel>(response.data.toObject());
            auto answer = PZAppConfigVersionUpdateResponseModel::convertWithModel(model);
            answer.productName = productName;
            if (finishedBlock)
                finishedBlock(true, answer, QString());
        },
        [finishedBlock](const std::optional<PZAppConfigResponse> &response, const std::optional<PZNetworkError> &) {
            if (finishedBlock)
                finishedBlock(false, std::nullopt, response ? response->message : QString());
        });
}
