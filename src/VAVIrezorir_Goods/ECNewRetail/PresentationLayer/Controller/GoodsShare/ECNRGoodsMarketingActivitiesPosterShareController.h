#pragma once
// The poster page of a marketing activity of level 2: the goods poster issued for the activity
// (scene "goods"), saving it or its QR code, sending it to a chat or the moments feed, and
// viewing the activity's web page; no item acts before the shown tab's poster has loaded. Opened
// with open() from the activity list, or built by name from "QNShareQRController" with "activityId", "activityType", "activityLevel" and "goodsId"
// set by the opener. GUI thread; owned by the navigation stack.
#include "ECNRGoodsMarketingActivitiesPosterShareViewModel.h"
#include "ECNRActivityPosterController.h"

#include <memory>

class ECNRGoodsMarketingActivitiesPosterShareController : public ECNRActivityPosterController
{
    Q_OBJECT
public:
    static ECNRGoodsMarketingActivitiesPosterShareController *open(QWidget *from, const Args &args, bool animated = true);

    Q_INVOKABLE explicit ECNRGoodsMarketingActivitiesPosterShareController(QWidget *parent = nullptr);
    ~ECNRGoodsMarketingActivitiesPosterShareController() override;

    ECNRGoodsMarketingActivitiesPosterShareViewModel *viewModel();
    void shareAction(const QNShareItemModel &item) override;

protected:
    void prepare() override;
    QVariantMap requestParams() const override;
    QList<QNShareItemModel> shareItems() const override;

private:
    std::unique_ptr<ECNRGoodsMarketingActivitiesPosterShareViewModel> m_viewModel;
};
