#pragma once
// Uploads one batch at a time; a failed send is repeated at once, 3 sends in all, then the
// batch is dropped. Main thread.

#include "PZRemoteLogDeployModel.h"
#include "PZRemoteLogModel.h"

#include <QList>
#include <QVariantMap>
#include <functional>
#include <optional>

class PZRemoteLogSender
{
public:
    using Finished = std::function<void(bool success, const std::optional<PZRemoteLogDeployModel> &deployModel)>;

    QList<PZRemoteLogModel> sendDataList;
    bool isUploadingData = false;
    qint64 networkFailCount = 0;

    bool canAddUploadData() const { return !isUploadingData; }
    void addLogModelList(const QList<PZRemoteLogModel> &models, Finished uploadFinishedBlock);
    void postWithParams(const QVariantMap &params, Finished uploadFinishedBlock);
    void uploadFinished(bool success, const std::optional<PZRemoteLogDeployModel> &deployModel,
                        const Finished &uploadFinishedBlock);
};
