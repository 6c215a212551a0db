#pragma once
// The refusal of one after-sale case with the merchant's reason ("ec/rights/refuseRights").
// The request is owned by this class's name, not by the page, so leaving the page does not
// cancel it; its answer is dropped once this object is gone. Owned by the refuse page; main
// thread.

#include "QNBaseViewModel.h"

#include <QString>

#include <functional>

class ECRightsRefuseViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *OwnerName = "ECRightsRefuseViewModel";

    Q_INVOKABLE explicit ECRightsRefuseViewModel(QObject *parent = nullptr);
    ~ECRightsRefuseViewModel() override;

    // Sends {"id", "refusedReason" (as given, empty allowed), "cancelType": 2}. A refused
    // answer (a present, false flag) is a failure with its reason.
    void requestWithRightsId(qint64 rightsId, const QString &refuseReason, std::function<void()> successBlock,
                             std::function<void(const QString &message)> errorBlock);
};
