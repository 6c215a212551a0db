#pragma once
// Fetches a guide task's progress and description once and keeps the answer: later asks are
// answered from it (asynchronously) without a request. It serves no page, so its request is not
// cancelled with one; the pill guards its own callbacks. Main thread.

#include "ECTaskProgressPopModel.h"
#include "QNBaseViewModel.h"

#include <functional>
#include <optional>

class ECTaskProgressViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ApiName = "VAVIrezorir.guiderTask.getCyclicQuestDetailKVInfo";

    Q_INVOKABLE explicit ECTaskProgressViewModel(QObject *parent = nullptr);

    QString cyclicQuestId;
    std::optional<ECTaskProgressPopModel> popModel;

    // Success gets the kept model when no request was needed, else nothing (read popModel).
    void requestProgressPopDataWithSuccessBlock(std::function<void(const ECTaskProgressPopModel *model)> successBlock,
                                                std::function<void(const QString &message)> errorBlock);
};
