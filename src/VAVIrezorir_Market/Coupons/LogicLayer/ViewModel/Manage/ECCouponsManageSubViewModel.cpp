/*
 * Loads one status's coupons page by page into the inherited row list and sends stock changes and
 * deletions for single coupons. A list answer must be the latest one and have a readable shape
 * before it is mapped to shared records and appended. Both changes follow one pattern: an action
 * object supplies the request id, and settle() closes that action once the server has answered.
 * Neither change edits the rows; that is left to the caller, for instance through removeCoupon.
 * Answers can arrive after this object is gone, so the callbacks reach it through a QPointer.
 */
#include "ECCouponsManageSubViewModel.h"

#include "DeleteMerchantCouponDataModel.h"
#include "ECCouponsManageListDataModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

namespace {
void mcManageToast(const QString &message) { QNSVP::showSVPWithType(2, message, 2, true, nullptr); }
} // namespace

ECCouponsManageSubViewModel::ECCouponsManageSubViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECCouponsManageSubViewModel::~ECCouponsManageSubViewModel() = default;

QVariantMap ECCouponsManageSubViewModel::getPageBeanParamIsHeader(bool isHeader) const
{
    // The base name must be spelled out: this one-argument function hides the base's two-argument
    // one, so an unqualified call would not compile.
    return QNBaseViewModel::getPageBeanParamIsHeader(isHeader, 1);
}

void ECCouponsManageSubViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // The status is read when the request is sent, so it has to be set before the first load.
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("status"), status}});
    // Taking a ticket makes the earlier ones stale. If load A is followed by load B, A's answer is
    // dropped whether it succeeded or failed, and neither of A's blocks runs, so a caller must not
    // wait for one callback per load.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECCouponsManageSubViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ListApi), requestVCName(), params, true,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            // An answer overtaken by a later load must not replace newer rows.
            if (!self || !generation.isLatest())
                return;
            const QJsonValue dataValue = response.data;
            // A row needs its coupon's id (every card button acts on it) and the counts its card
            // states: stock and total (the remaining line; a decrease is measured against the
            // stock) and the limit per customer. Its figures are numbers and its name plain. A
            // missing name is a card with an empty title, a missing amount "￥0" (as the card
            // reads it), a missing list no rows (the empty state), a missing page total no
            // further page.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList.cardTemplateId"), QStringLiteral("pageList.stock"),
                 QStringLiteral("pageList.totalCount"), QStringLiteral("pageList.userTakeLimit")},
                {QStringLiteral("totalCount"), QStringLiteral("pageList.cardTemplateId"), QStringLiteral("pageList.stock"),
                 QStringLiteral("pageList.cashTicketCondition"), QStringLiteral("pageList.cashTicketAmt")},
                {QStringLiteral("pageList.name")}};
            // This check comes before the clear below, so a malformed answer to a header load
            // cannot empty the list.
            if (!QNModelShape::readable<ECCouponsManageListDataModel>(dataValue, needs)) {
                mcManageToast(QStringLiteral("优惠券数据格式错误"));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            const auto data = QNModelMapper::map<ECCouponsManageListDataModel>(dataValue.toObject());
            // A header load replaces the rows, another load appends to them. Every load makes new
            // records, so a pointer taken before a header load no longer matches a row by address,
            // only by coupon id.
            if (isHeader)
                self->dataList().clear();
            for (const ECCouponsManagePageListModel &coupon : data.pageList)
                self->dataList().append(std::make_shared<ECCouponsManagePageListModel>(coupon));
            // The count passed is that of all rows held after the append, not of this page: 10
            // rows plus a page of 10 are compared as 20 with the server's total.
            if (completeBlock)
                completeBlock(QNBaseViewModel::hasMorePages(self->dataList().size(), data.totalCount));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECCouponsManageSubViewModel::requestAPIUpdateMerchantCouponStockWithCardTemplateId(
    qint64 cardTemplateId, qint64 stockChange, std::function<void(bool)> completeBlock, std::function<void()> errorBlock)
{
    const QVariantMap params{{QStringLiteral("cardTemplateId"), cardTemplateId}, {QStringLiteral("stockChange"), stockChange}};
    // The action is told the body before requestId() is asked for, because the id belongs to that
    // change: the same change resent after a lost answer goes out under the id that was kept.
    m_stockAction.sendsBody(params);
    QPointer<ECCouponsManageSubViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        StockApi, requestVCName(), m_stockAction.requestId(), params,
        [self, completeBlock](const PZNetworkResponseModel &) {
            if (self)
                self->m_stockAction.settle(); // the server answered: a next send is another action
            // This stands outside the check of self, so the caller hears the result even when this
            // object is gone and must guard whatever its own block captures.
            if (completeBlock)
                completeBlock(true);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self) {
                // A refusal is the server's answer; a lost answer keeps the id for the resend.
                if (!PZNetworkServiceManager::isAnswerLost(response))
                    self->m_stockAction.settle();
                // Stored before errorBlock runs, so the block can already read it. Stock changes
                // and deletions share this field: a later failure replaces the earlier one, and a
                // success does not clear it.
                self->lastFailure = response;
            }
            if (errorBlock)
                errorBlock();
        });
}

void ECCouponsManageSubViewModel::requestAPIDeleteMerchantCouponWithCardTemplateId(qint64 cardTemplateId,
                                                                                 std::function<void(bool)> completeBlock,
                                                                                 std::function<void()> errorBlock)
{
    const QVariantMap params{{QStringLiteral("cardTemplateId"), cardTemplateId}};
    // The coupon id alone identifies a deletion, so it serves as the body here.
    m_deleteAction.sendsBody(cardTemplateId);
    QPointer<ECCouponsManageSubViewModel> self(this);
    ECChangeRequest::postWithLumexorUrl(
        DeleteApi, requestVCName(), m_deleteAction.requestId(), params,
        [self, completeBlock](const PZNetworkResponseModel &response) {
            // The action is settled whatever the success flag says, because a refusal inside an
            // answer is still an answer.
            if (self)
                self->m_deleteAction.settle();
            const auto data = QNModelMapper::map<DeleteMerchantCouponDataModel>(response.data.toObject());
            // A refusal arrives here and ends in completeBlock(false), not in errorBlock. Trimming
            // only decides whether there is a reason to show; the toast gets the text as received.
            if (!data.success && !data.reason.trimmed().isEmpty())
                mcManageToast(data.reason);
            if (completeBlock)
                completeBlock(data.success);
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self) {
                if (!PZNetworkServiceManager::isAnswerLost(response))
                    self->m_deleteAction.settle();
                self->lastFailure = response;
            }
            if (errorBlock)
                errorBlock();
        });
}

ECCouponsManagePageListModelPtr ECCouponsManageSubViewModel::couponAt(qsizetype row) const
{
    if (row < 0 || row >= dataList().size())
        return nullptr;
    // The cast relies on loadDatas storing this type in every row; a row of another type in
    // dataList would make it undefined behaviour.
    return std::static_pointer_cast<ECCouponsManagePageListModel>(dataList().at(row));
}

qsizetype ECCouponsManageSubViewModel::rowOfCoupon(const ECCouponsManagePageListModel *coupon) const
{
    for (qsizetype row = 0; row < dataList().size(); ++row) {
        // Addresses are compared, not ids, so a refreshed record of the same coupon is not found
        // here.
        if (dataList().at(row).get() == coupon)
            return row;
    }
    return -1;
}

qsizetype ECCouponsManageSubViewModel::removeCoupon(const ECCouponsManagePageListModel *coupon)
{
    qsizetype row = rowOfCoupon(coupon);
    // Runs only when the record itself is not listed, and stops at the first row with the same id.
    // The id is read through the pointer, so the coupon must still be alive on entry; removing the
    // row may drop its last shared reference, so a caller that needs it afterwards must hold its
    // own.
    for (qsizetype each = 0; row < 0 && coupon && each < dataList().size(); ++each) {
        if (couponAt(each)->cardTemplateId == coupon->cardTemplateId)
            row = each;
    }
    if (row >= 0)
        dataList().removeAt(row);
    return row;
}

qint64 ECCouponsManageSubViewModel::stockChangeFor(bool increase, qint64 amount, qint64 stock)
{
    if (increase)
        return amount;
    // With a stock of 30, an amount of 50 gives -30 and an amount of 10 gives -10. A negative
    // amount gives 0. Raising a negative stock to 0 keeps the upper bound from falling below the
    // lower one, which std::clamp does not allow.
    return -std::clamp<qint64>(amount, 0, std::max<qint64>(stock, 0));
}

#include "moc_ECCouponsManageSubViewModel.cpp"
