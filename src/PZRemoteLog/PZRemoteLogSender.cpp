/*
 * Packs a batch of records into one request and follows it to an answer or the last failed send.
 * addLogModelList marks the sender busy, postWithParams calls itself from the failure callback
 * until the count runs out, and uploadFinished ends both paths by making the sender idle. Check
 * canAddUploadData() before adding a batch, because the list and the fail count belong to the one
 * in flight.
 */
#include "PZRemoteLogSender.h"

#include "PZRemoteLogConfig.h"
#include "PZRemoteLogHttpTool.h"
#include "QNModelMapper.h"

#include <QJsonArray>
#include <QJsonDocument>

void PZRemoteLogSender::addLogModelList(const QList<PZRemoteLogModel> &models, Finished uploadFinishedBlock)
{
    sendDataList.append(models);
    isUploadingData = true;
    QJsonArray contents;
    for (const PZRemoteLogModel &model : std::as_const(sendDataList))
        contents.append(model.toJson());
    // The array travels as JSON text inside a string, not as a nested array.
    const QVariantMap params{
        {QStringLiteral("contents"), QString::fromUtf8(QJsonDocument(contents).toJson(QJsonDocument::Compact))}};
    postWithParams(params, std::move(uploadFinishedBlock));
}

void PZRemoteLogSender::postWithParams(const QVariantMap &params, Finished uploadFinishedBlock)
{
    PZRemoteLogRequest request;
    request.url = PZRemoteLogConfig::sharedInstance()->serverAddress() + QStringLiteral("uploadLog");
    request.params = params;
    request.success = [this, uploadFinishedBlock](const PZRemoteLogResponse &response) {
        std::optional<PZRemoteLogDeployModel> deploy;
        if (response.data.metaType().id() == QMetaType::QVariantMap)
            deploy = QNModelMapper::map<PZRemoteLogDeployModel>(response.data.toMap());
        uploadFinished(true, deploy, uploadFinishedBlock);
    };
    request.failure = [this, params, uploadFinishedBlock](const std::optional<PZRemoteLogResponse> &, const QString &) {
        ++networkFailCount;
        // Failures 1 and 2 send the same records again and failure 3 ends the batch; an answer
        // with an error code counts like a lost connection.
        if (networkFailCount < 3)
            postWithParams(params, uploadFinishedBlock);
        else
            uploadFinished(false, std::nullopt, uploadFinishedBlock);
    };
    PZRemoteLogHttpTool::sharedInstance()->requestWithModel(std::move(request));
}

void PZRemoteLogSender::uploadFinished(bool success, const std::optional<PZRemoteLogDeployModel> &deployModel,
                                       const Finished &uploadFinishedBlock)
{
    // State is reset before the callback, so a callback that starts the next batch finds the
    // sender idle and the count at 0.
    isUploadingData = false;
    networkFailCount = 0;
    sendDataList.clear();
    if (success && uploadFinishedBlock)
        uploadFinishedBlock(true, deployModel);
}
