/*
 * Keeps the newest lines and tells the caller, before returning, whether they suffice for an
 * upload.
 */
#include "PZRemoteLogReceiver.h"

void PZRemoteLogReceiver::addLogModel(const PZRemoteLogModel &model, const std::function<void(bool)> &canSendBlock)
{
    receiveDataList.append(model);
    // Trimming comes before the comparison: with maxCount at 50, an uploadCount of 60 is never
    // reached, while 0 is reached by every line.
    checkOverFlow();
    // Compared as unsigned numbers: a negative count is never reached.
    const bool canSend = quint64(receiveDataList.size()) >= quint64(uploadCount);
    if (canSendBlock)
        canSendBlock(canSend);
}

void PZRemoteLogReceiver::checkOverFlow()
{
    while (receiveDataList.size() > maxCount && !receiveDataList.isEmpty())
        receiveDataList.removeFirst();
}
