/*
 * Loads the tabs of the sending page, checks them and keeps them in guideCouponTabList for the
 * page. Each request takes a ticket, and an answer is used only while its ticket is the latest and
 * the view model still exists. The held tabs change in one place, after the check has passed.
 */
#include "ECSendCouponsPageViewModel.h"

#include "ECSendCouponsPageModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const QString kCouponTabsUnreadable = QStringLiteral("优惠券分类数据异常，请稍后重试");
}

ECSendCouponsPageViewModel::ECSendCouponsPageViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// Exactly one of the blocks runs for the latest request, if it is set. A request overtaken by a
// newer one ends silently, so a loading state must not count on a block per call.
void ECSendCouponsPageViewModel::getGuideSendCouponsListTapSuccessBlock(TabSuccessBlock successBlock,
                                                                       TabErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSendCouponsPageViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(TabListApi), requestVCName(), QVariantMap(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // No tab list where one must be: the held tabs stay, the user is told. A tab is at
            // least its kind (a number) and its name (plain text).
            static const QNModelShape::Needs needs{
                {QStringLiteral("guideCouponTabList"), QStringLiteral("guideCouponTabList.tabType"),
                 QStringLiteral("guideCouponTabList.tabName")},
                {QStringLiteral("guideCouponTabList.tabType"), QStringLiteral("guideCouponTabList.tabOrder")},
                {QStringLiteral("guideCouponTabList.tabName")}};
            // Must come before the mapping, so that a misshapen answer never replaces good tabs.
            if (!QNModelShape::readable<ECSendCouponsPageModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, kCouponTabsUnreadable, 2, true, nullptr);
                if (errorBlock)
                    errorBlock(kCouponTabsUnreadable);
                return;
            }
            const auto page = QNModelMapper::map<ECSendCouponsPageModel>(response.data.toObject());
            // Replaces the whole list, with no merging; the block then gets the held list by
            // reference, already up to date.
            self->guideCouponTabList = page.guideCouponTabList;
            if (successBlock)
                successBlock(self->guideCouponTabList);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // Unlike the unreadable answer above, no toast is raised here.
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECSendCouponsPageViewModel.cpp"
