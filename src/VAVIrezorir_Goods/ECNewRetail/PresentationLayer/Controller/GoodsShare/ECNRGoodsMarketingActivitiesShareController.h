#pragma once
// The share page of a marketing activity of level 1: the activity's own poster (scene
// "activity"), saving it to the album and viewing the activity's web page; both items act
// without waiting for the picture. Built from "QNShareQRController" with "activityId",
// "activityType", "activityLevel" and "goodsId" set by the opener. GUI thread; owned by the
// navigation stack.
#include "ECNRGoodsMarketingActivitiesShareViewModel.h"
#include "ECNRActivityPosterController.h"

#include <memory>

class ECNRGoodsMarketingActivitiesShareController : public ECNRActivityPosterController
{
    Q_OBJECT
public:
    static ECNRGoodsMarketingActivitiesShareController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECNRGoodsMarketingActivitiesShareController(QWidget *parent = nullptr);
    ~ECNRGoodsMarketingActivitiesShareController() override;

    ECNRGoodsMarketingActivitiesShareViewModel *viewModel();
    void shareAction(const QNShareItemModel &item) override;

protected:
    void prepare() override;
    QVariantMap requestParams() const override;
    QList<QNShareItemModel> shareItems() const override;

private:
    std::unique_ptr<ECNRGoodsMarketingActivitiesShareViewModel> m_viewModel;
};
