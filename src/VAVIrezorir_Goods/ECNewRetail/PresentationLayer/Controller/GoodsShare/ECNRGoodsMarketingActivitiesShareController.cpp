/*
 * Supplies the activity's own variant of the activity poster page, with a view model created on
 * first use. prepare() fills it with the activity's id and type, from which requestParams() builds
 * the poster request.
 */
#include "ECNRGoodsMarketingActivitiesShareController.h"

#include "QNPageOpen.h"

ECNRGoodsMarketingActivitiesShareController *ECNRGoodsMarketingActivitiesShareController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNRGoodsMarketingActivitiesShareController>(from, args, animated);
}

ECNRGoodsMarketingActivitiesShareController::ECNRGoodsMarketingActivitiesShareController(QWidget *parent)
    : ECNRActivityPosterController(parent)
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
    // The poster is about the activity itself, so its id serves as both business id and activity
    // id: activity 12 is sent as bizId 12 and activityId 12. The page's goodsId isn't passed on.
    const qint64 id = model ? model->activityId : activityId;
    return activityParams(QStringLiteral("activity"), id, id, model ? model->activityType : activityType);
}

QList<QNShareItemModel> ECNRGoodsMarketingActivitiesShareController::shareItems() const
{
    return const_cast<ECNRGoodsMarketingActivitiesShareController *>(this)->viewModel()->shareItems();
}

void ECNRGoodsMarketingActivitiesShareController::shareAction(const QNShareItemModel &item)
{
    // Types other than 5 and 11 are ignored, so a new item in the view model's list needs a case
    // here to do anything.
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

#include "moc_ECNRGoodsMarketingActivitiesShareController.cpp"
