/*
 * Loads coupons page by page into the base class's row list and keeps the user's picks beside it.
 * Rows are shared pointers and a pick is the same pointer as in the list, so picks match by
 * identity and not by content. A header load replaces the rows and empties the picks, while any
 * other load appends. Only the answer to the newest request is applied.
 */
#include "ECSelectCouponsViewModel.h"

#include "ECSelectCouponsSumModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QPointer>

ECSelectCouponsViewModel::ECSelectCouponsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECSelectCouponsRow ECSelectCouponsViewModel::rowAt(qsizetype index) const
{
    // An index outside the list gives a null row, which toggle ignores.
    if (index < 0 || index >= dataList().size())
        return {};
    // The unchecked cast holds because loadDatas appends only ECSelectCouponsModel rows.
    return std::static_pointer_cast<ECSelectCouponsModel>(dataList().at(index));
}

void ECSelectCouponsViewModel::toggle(const ECSelectCouponsRow &row)
{
    if (!row)
        return;
    // removeOne returns false when the row was not picked, and only then is it added. Picks stay
    // in the order they were made, and a row dropped and picked again moves to the end.
    if (!m_selectedFileList.removeOne(row))
        m_selectedFileList.append(row);
}

void ECSelectCouponsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    if (!keyWord.isEmpty())
        params.insert(QStringLiteral("keyWord"), keyWord);
    // Header and further loads share one ticket counter, so a refresh started while a next page is
    // under way makes that page's answer be dropped, with neither block called.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECSelectCouponsViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(CouponListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // A coupon is the template it sends (its id) with a title plain enough to show; a page
            // without coupons or total is no coupons. Anything else is told and the list stays.
            static const QNModelShape::Needs needs{{QStringLiteral("list.couponTemplateId")},
                                                   {QStringLiteral("total"), QStringLiteral("list.couponTemplateId")},
                                                   {}};
            if (!QNModelShape::readable<ECSelectCouponsSumModel>(response.data, needs)) {
                QNSVP::showSVPWithType(2, QStringLiteral("优惠券数据有误，请稍后重试"), 2, true, {});
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto page = QNModelMapper::map<ECSelectCouponsSumModel>(response.data.toObject());
            // Reached only after the answer passed the check, so a failed refresh keeps the old
            // rows and picks. The picks go with the rows because the new rows are new pointers
            // that no old pick would match.
            if (isHeader) {
                self->dataList().clear();
                self->m_selectedFileList.clear();
            }
            for (const ECSelectCouponsModel &coupon : page.list)
                self->dataList().append(std::make_shared<ECSelectCouponsModel>(coupon));
            // Must follow the append: it passes the count of all rows held so far, for example 40
            // after a second page of 20, against the server's total.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), page.total));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

#include "moc_ECSelectCouponsViewModel.cpp"
