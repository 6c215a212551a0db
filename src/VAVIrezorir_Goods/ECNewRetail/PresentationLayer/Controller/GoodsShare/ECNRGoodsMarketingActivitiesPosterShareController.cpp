/*
 * Supplies the goods-poster variant of the activity poster page: the scene, the share items and
 * what a tapped item does. prepare() copies the opener's ids and type into the view model, and
 * requestParams() then reads them back from there.
 */
#include "ECNRGoodsMarketingActivitiesPosterShareController.h"

#include "QNPageOpen.h"

ECNRGoodsMarketingActivitiesPosterShareController *ECNRGoodsMarketingActivitiesPosterShareController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNRGoodsMarketingActivitiesPosterShareController>(from, args, animated);
}

ECNRGoodsMarketingActivitiesPosterShareController::ECNRGoodsMarketingActivitiesPosterShareController(QWidget *parent)
    : ECNRActivityPosterController(parent)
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
    // viewModel() isn't const, so the pointer is read directly; until the view model exists, the
    // page's own fields stand in for it.
    const ECNRGoodsMarketingActivitiesPosterShareViewModel *model = m_viewModel.get();
    QVariantMap params = activityParams(QStringLiteral("goods"), model ? model->goodsId : goodsId,
                                        model ? model->activityId : activityId,
                                        model ? model->activityType : activityType);
    params.insert(QStringLiteral("waterMarkCode"), QStringLiteral("guide_goods_detail"));
    return params;
}

QList<QNShareItemModel> ECNRGoodsMarketingActivitiesPosterShareController::shareItems() const
{
    // The cast is needed because viewModel() may create the view model on first use.
    return const_cast<ECNRGoodsMarketingActivitiesPosterShareController *>(this)->viewModel()->shareItems();
}

void ECNRGoodsMarketingActivitiesPosterShareController::shareAction(const QNShareItemModel &item)
{
    // sharePosterPicture() is called first whatever the item, so it runs for type 11 too, and the
    // activity's page opens only if it returned true.
    if (sharePosterPicture(item) && item.shareType == 11)
        viewActivity();
}

#include "moc_ECNRGoodsMarketingActivitiesPosterShareController.cpp"
