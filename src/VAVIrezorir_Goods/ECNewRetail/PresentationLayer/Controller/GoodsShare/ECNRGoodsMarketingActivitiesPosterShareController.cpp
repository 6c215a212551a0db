#include "ECNRGoodsMarketingActivitiesPosterShareController.h"

#include "QNShareManager.h"

ECNRGoodsMarketingActivitiesPosterShareController::ECNRGoodsMarketingActivitiesPosterShareController(QWidget *parent)
    : ECNRSharePosterController(parent)
{
}

ECNRGoodsMarketingActivitiesPosterShareController::~ECNRGoodsMarketingActivitiesPosterShareController() = default;

ECNRGoodsMarketingActivitiesPosterShareViewModel *ECNRGoodsMarketingActivitiesPosterShareController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsMarketingActivitiesPosterShareViewModel>(this);
    return m_viewModel.get();
}

void ECNRGoodsMarketingActivitiesPosterShareController::prepare()
{
    viewModel()->goodsId = goodsId;
    viewModel()->activityId = activityId;
    viewModel()->activityType = activityType;
}

QVariantMap ECNRGoodsMarketingActivitiesPosterShareController::requestParams() const
{
    const ECNRGoodsMarketingActivitiesPosterShareViewModel *model = m_viewModel.get();
    QVariantMap params{{QStringLiteral("scene"), QStringLiteral("goods")},
                       {QStringLiteral("from"), QStringLiteral("goods_detail")},
                       {QStringLiteral("bizId"), model ? model->goodsId : goodsId},
                       {QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail")},
                       {QStringLiteral("activityId"), model ? model->activityId : activityId},
                       {QStringLiteral("activityType"), model ? model->activityType : activityType}};
    addGuiderWid(params);
    return params;
}

QList<QNShareItemModel> ECNRGoodsMarketingActivitiesPosterShareController::shareItems() const
{
    return const_cast<ECNRGoodsMarketingActivitiesPosterShareController *>(this)->viewModel()->shareItems();
}

void ECNRGoodsMarketingActivitiesPosterShareController::shareAction(const QNShareItemModel &item)
{
    const QImage poster = cachedPoster();
    if (poster.isNull())
        return;
    switch (item.shareType) {
    case 0:
    case 1:
        QNShareManager::sharedQNShareManager().shareImage(poster, QImage(), QString(), QString(), item.shareType);
        break;
    case 3:
        saveImage(currentQrCodeUrl());
        break;
    case 5:
        saveImage(currentPosterUrl());
        break;
    case 11:
        viewActivity();
        break;
    default:
        break;
    }
}
