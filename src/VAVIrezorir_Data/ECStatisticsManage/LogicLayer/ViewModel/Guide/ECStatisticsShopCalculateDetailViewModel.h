#pragma once
// How one kind of a guide's commission was calculated in one fiscal period: the request and the
// answer. Owned by its page; main thread; blocks run on the main thread.

#include "ECStatisticsShopGuidePlanModels.h"
#include "ECStatisticsStaticGuideFiltrateModel.h"
#include "QNBaseViewModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECStatisticsShopCalculateDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *CalculatePath = "ec/guideData/queryGuideCalculateInfo";

    Q_INVOKABLE explicit ECStatisticsShopCalculateDetailViewModel(QObject *parent = nullptr);

    // 1 performance, 2 recharge, 3 card openings, 4 fans.
    qint64 commissionType = 0;
    QString guideWid;
    ECStatisticsStaticGuideFiltrateModelPtr guideFiltrateModel;
    ECStatisticsShopCalculateDetailModelPtr calculateDetailModel;

    QVariantMap requestParams() const;
    void calculateDetailSuccessBlock(std::function<void()> successBlock, std::function<void(const QString &)> errorBlock);
};
