#pragma once
// The two requests of the task detail page: its information rows
// ("VAVIrezorir.commonTask.queryCouponTaskDetail") and its progress steps
// ("VAVIrezorir.commonTask.queryTaskProgressList"). Each load replaces its list whole; a reply
// overtaken by a newer request of the same kind is dropped. Owned by the page; main thread.

#include "ECTaskRecordTaskDetailModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECTaskRecordTaskDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECTaskRecordTaskDetailViewModel(QObject *parent = nullptr);

    QList<ECTaskDetailKeyValueModel> &taskDetailList() { return m_taskDetailList; }
    QList<ECTaskRecordTaskProgressItemModel> &taskProgressList() { return m_taskProgressList; }

    // The flag is accepted and not sent.
    void requestTaskDetailWithTaskId(qint64 taskId, bool queryOperateAccount,
                                     std::function<void(const QList<ECTaskDetailKeyValueModel> &)> successBlock,
                                     ErrorBlock errorBlock);
    void requestAllTaskProgressListWithTaskId(
        qint64 taskId, std::function<void(const QList<ECTaskRecordTaskProgressItemModel> &)> successBlock,
        ErrorBlock errorBlock);

private:
    QList<ECTaskDetailKeyValueModel> m_taskDetailList;
    QList<ECTaskRecordTaskProgressItemModel> m_taskProgressList;
    QNLatestRequest m_detailRequests;
    QNLatestRequest m_progressRequests;
};
