#pragma once
// The task record centre's state: the status tabs the server reports and the filter values
// (task type, creation-time range; 0 = nothing chosen), plus the query parameter every list
// request of a tab carries. The filter values live only as long as the page that owns this
// view model. Main thread.

#include "ECTaskRecordQueryParameterModel.h"
#include "ECTaskRecordStatusItemModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>
#include <memory>

using ECTaskRecordQueryParameterPtr = std::shared_ptr<ECTaskRecordQueryParameterModel>;

class ECTaskRecordCenterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using StatusSuccess = std::function<void(const QList<ECTaskRecordStatusItemModel> &statusList)>;
    // `shownByNetwork`: the network layer has already shown the message as a toast.
    using StatusError = std::function<void(const QString &message, bool shownByNetwork)>;

    static constexpr int kBizType = 3;

    Q_INVOKABLE explicit ECTaskRecordCenterViewModel(QObject *parent = nullptr);

    // Asks for the statuses; on success they become statusList. Only the latest call answers.
    void requestAllTaskStatusSuccessBlock(StatusSuccess successBlock, StatusError errorBlock);

    static ECTaskRecordQueryParameterPtr getQueryParameterTaskType(qint64 taskType, qint64 taskCreateStartTime,
                                                                   qint64 taskCreateEndTime, qint64 taskStatus);
    // The default range, computed from the clock at each call: today 23:59:59.000 back to
    // 00:00:00.000 of the day after the same date six months earlier (ms since 1970).
    static qint64 initialTaskCreateStartTime();
    static qint64 initialTaskCreateEndTime();
    bool isHaveFilter() const;

    QList<ECTaskRecordStatusItemModel> &statusList() { return m_statusList; }
    const QList<ECTaskRecordStatusItemModel> &statusList() const { return m_statusList; }
    void setStatusList(const QList<ECTaskRecordStatusItemModel> &list) { m_statusList = list; }
    qint64 taskType() const { return m_taskType; }
    void setTaskType(qint64 taskType) { m_taskType = taskType; }
    qint64 taskCreateStartTime() const { return m_taskCreateStartTime; }
    void setTaskCreateStartTime(qint64 start) { m_taskCreateStartTime = start; }
    qint64 taskCreateEndTime() const { return m_taskCreateEndTime; }
    void setTaskCreateEndTime(qint64 end) { m_taskCreateEndTime = end; }

private:
    QList<ECTaskRecordStatusItemModel> m_statusList;
    qint64 m_taskType = 0;
    qint64 m_taskCreateStartTime = 0;
    qint64 m_taskCreateEndTime = 0;
    QNLatestRequest m_statusRequests;
};
