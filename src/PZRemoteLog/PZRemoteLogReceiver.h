#pragma once
// Buffers recorded lines (the newest maxCount) until enough are there for an upload. Main thread.

#include "PZRemoteLogModel.h"

#include <QList>
#include <functional>

class PZRemoteLogReceiver
{
public:
    QList<PZRemoteLogModel> receiveDataList;
    qint64 maxCount = 50;
    qint64 uploadCount = 0;

    // Appends, drops the oldest beyond maxCount, and tells whether an upload may start.
    void addLogModel(const PZRemoteLogModel &model, const std::function<void(bool canSend)> &canSendBlock);
    void checkOverFlow();
    void fillDataToSenderFinished() { receiveDataList.clear(); }
};
