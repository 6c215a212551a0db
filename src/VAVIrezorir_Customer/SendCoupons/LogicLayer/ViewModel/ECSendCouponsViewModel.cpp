#include "ECSendCouponsViewModel.h"

#include "ECSendCouponsDataModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const QString kCouponListUnreadable = QStringLiteral("优惠券列表数据异常，请稍后重试");
constexpr int kCouponListAllTypes = -1;
} // namespace

ECSendCouponsViewModel::ECSendCouponsViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECSendCouponsViewModel::listParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    params.insert(QStringLiteral("type"), kCouponListAllTypes);
    if (!couponTitle.isNull())
        params.insert(QStringLiteral("couponTitle"), couponTitle);
    qint64 side = bizType;
    if (side == 0)
        side = store.isGuide ? GuideSide : StoreSide;
    params.insert(QStringLiteral("bizType"), side);
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    if (tabType != 0)
        params.insert(QStringLiteral("tabType"), tabType);
    return params;
}

void ECSendCouponsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSendCouponsViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(CouponListPath), requestVCName(), listParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // An answer that is no page cannot be shown: the rows held stay, the user is told. A
            // coupon is at least its template's id, what it is sent and opened by; its figures are
            // numbers and its texts are shown as written (a coupon without a title shows none). A
            // page without its list appends nothing.
            static const QNModelShape::Needs rows{
                {QStringLiteral("pageList.couponTemplateId")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.couponTemplateId"), QStringLiteral("pageList.stock"),
                 QStringLiteral("pageList.type"), QStringLiteral("pageList.status")},
                {}};
            if (!QNModelShape::readable<ECSendCouponsDataModel>(response.data, rows)) {
                QNSVP::showSVPWithType(2, kCouponListUnreadable, 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECSendCouponsDataModel>(response.data.toObject());
            if (isHeader)
                self->m_rows.clear();
            for (const ECSendCouponsPageListModel &coupon : page.pageList) {
                auto row = std::make_shared<ECSendCouponsPageListModel>(coupon);
                // The count is the user's choice on this device, never the server's.
                row->checkNumber = 0;
                row->isAddCoupons = false;
                self->m_rows.append(row);
            }
            QList<QNBaseModelPtr> list;
            list.reserve(self->m_rows.size());
            for (const ECSendCouponsRow &row : std::as_const(self->m_rows))
                list.append(row);
            self->setDataList(list);
            if (completeBlock)
                completeBlock(self->m_rows.size() < page.totalCount);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECSendCouponsViewModel.cpp"
