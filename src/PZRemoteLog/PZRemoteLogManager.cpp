/*
 * Decides when buffered lines become an upload. An added line passes through the receiver, whose
 * callback runs before addLogModel returns; when it allows sending and the sender is idle, the
 * whole buffer moves over, and the switch in the answer later goes to PZRemoteLog.
 */
#include "PZRemoteLogManager.h"

#include "PZRemoteLog.h"

PZRemoteLogManager *PZRemoteLogManager::sharedInstance()
{
    static PZRemoteLogManager instance;
    return &instance;
}

void PZRemoteLogManager::setUploadCount(qint64 count)
{
    m_uploadCount = count;
    m_receiver.uploadCount = count;
}

void PZRemoteLogManager::addLogModel(const PZRemoteLogModel &model)
{
    m_receiver.addLogModel(model, [this](bool canSend) {
        if (canSend)
            fillDataToSender();
    });
}

void PZRemoteLogManager::fillDataToSender()
{
    if (!m_sender.canAddUploadData())
        return; // the records wait for the batch in flight
    // Copied before the receiver clears its list, or the batch would be empty.
    const QList<PZRemoteLogModel> batch = m_receiver.receiveDataList;
    m_receiver.fillDataToSenderFinished();
    m_sender.addLogModelList(batch, [this](bool success, const std::optional<PZRemoteLogDeployModel> &deployModel) {
        uploadFinished(success, deployModel);
    });
}

void PZRemoteLogManager::uploadFinished(bool success, const std::optional<PZRemoteLogDeployModel> &deployModel)
{
    // A success whose answer held no switch passes nullopt, which clears the current one.
    if (success)
        PZRemoteLog::sharedInstance()->setDeployModel(deployModel);
}

void PZRemoteLogManager::resetForTesting()
{
    m_receiver = PZRemoteLogReceiver();
    m_sender = PZRemoteLogSender();
    setUploadCount(0);
}
