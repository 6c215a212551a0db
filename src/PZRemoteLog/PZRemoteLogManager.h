#pragma once
// Moves buffered lines from the receiver to the sender when enough are there and the sender is
// idle; a successful upload's answer becomes the current switch. One instance; main thread.

#include "PZRemoteLogReceiver.h"
#include "PZRemoteLogSender.h"

class PZRemoteLogManager
{
public:
    static PZRemoteLogManager *sharedInstance();

    PZRemoteLogReceiver &receiver() { return m_receiver; }
    PZRemoteLogSender &sender() { return m_sender; }
    qint64 uploadCount() const { return m_uploadCount; }
    void setUploadCount(qint64 count);

    void addLogModel(const PZRemoteLogModel &model);
    void fillDataToSender();
    void uploadFinished(bool success, const std::optional<PZRemoteLogDeployModel> &deployModel);
    void resetForTesting();

private:
    PZRemoteLogManager() = default;
    PZRemoteLogReceiver m_receiver;
    PZRemoteLogSender m_sender;
    qint64 m_uploadCount = 0;
};
