#pragma once
// Loads the task types the filter offers ("VAVIrezorir.commonTask.queryAllTaskType"). Only the
// answer to the latest request is delivered. Owned by the filter page; main thread.

#include "ECTaskRecordFilterModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <functional>

class ECTaskRecordFilterViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void(const QList<ECTaskRecordFilterItemModel> &types)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    static constexpr qint64 kTaskBizType = 3;

    Q_INVOKABLE explicit ECTaskRecordFilterViewModel(QObject *parent = nullptr);

    // The types of the task business type (3).
    void requestAllTaskTypeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void requestAllTaskTypeWithbizType(qint64 bizType, SuccessBlock successBlock, ErrorBlock errorBlock);

private:
    QNLatestRequest m_requests;
};
