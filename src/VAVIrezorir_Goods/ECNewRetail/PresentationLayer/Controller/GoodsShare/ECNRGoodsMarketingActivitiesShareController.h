#pragma once
// The share page of a marketing activity of level 1: the activity's own poster (scene
// "activity"), saving it to the album and viewing the activity's web page; both items act
// without waiting for the picture. Built from "QNShareQRController" with "activityId",
// "activityType", "activityLevel" and "goodsId" set by the opener. GUI thread; owned by the
// navigation stack.
#include "ECNRGoodsMarketingActivitiesShareViewModel.h"
#include "ECNRSharePosterController.h"

#include <memory>

class ECNRGoodsMarketingActivitiesShareController : public ECNRSharePosterController
{
    Q_OBJECT
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(int activityType MEMBER activityType)
    Q_PROPERTY(int activityLevel MEMBER activityLevel)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
public:
    Q_INVOKABLE explicit ECNRGoodsMarketingActivitiesShareController(QWidget *parent = nullptr);
    ~ECNRGoodsMarketingActivitiesShareController() override;

    qint64 activityId = 0;
    int activityType = 0;
    int activityLevel = 0;
    qint64 goodsId = 0;

    ECNRGoodsMarketingActivitiesShareViewModel *viewModel();
    void shareAction(const QNShareItemModel &item) override;

protected:
    void prepare() override;
    QVariantMap requestParams() const override;
    QList<QNShareItemModel> shareItems() const override;

private:
    std::unique_ptr<ECNRGoodsMarketingActivitiesShareViewModel> m_viewModel;
};
