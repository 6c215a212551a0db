#include "ECNRGoodsMarketingActivitiesShareController.h"

ECNRGoodsMarketingActivitiesShareController::ECNRGoodsMarketingActivitiesShareController(QWidget *parent)
    : ECNRSharePosterController(parent)
{
}

ECNRGoodsMarketingActivitiesShareController::~ECNRGoodsMarketingActivitiesShareController() = default;

ECNRGoodsMarketingActivitiesShareViewModel *ECNRGoodsMarketingActivitiesShareController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsMarketingActivitiesShareViewModel>(this);
    return m_viewModel.get();
}

void ECNRGoodsMarketingActivitiesShareController::prepare()
{
    viewModel()->activityId = activityId;
    viewModel()->activityType = activityType;
}

QVariantMap ECNRGoodsMarketingActivitiesShareController::requestParams() const
{
    const ECNRGoodsMarketingActivitiesShareViewModel *model = m_viewModel.get();
    const qint64 id = model ? model->activityId : activityId;
    QVariantMap params{{QStringLiteral("scene"), QStringLiteral("activity")},
                       {QStringLiteral("from"), QStringLiteral("goods_detail")},
                       {QStringLiteral("bizId"), id},
                       {QStringLiteral("activityId"), id},
                       {QStringLiteral("activityType"), model ? model->activityType : activityType}};
    addGuiderWid(params);
    return params;
}

QList<QNShareItemModel> ECNRGoodsMarketingActivitiesShareController::shareItems() const
{
    return const_cast<ECNRGoodsMarketingActivitiesShareController *>(this)->viewModel()->shareItems();
}

void ECNRGoodsMarketingActivitiesShareController::shareAction(const QNShareItemModel &item)
{
    switch (item.shareType) {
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
