/*
 * Turns the order into editable rows, adds up their signed changes in cents and sends them all in
 * one request that can be repeated after a lost answer. The order has to be set first, since the
 * totals, the request body and the reread work from it and its rows. Sending compares the new body
 * with the last one to tell a repeat from a new action, and notes the total before and after. The
 * reread compares the server's present total with those two.
 */
#include "ECOrderEditPriceViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "PZToastPresenter.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QLocale>
#include <QPointer>
#include <QVariantList>

namespace {
// A change as sent: the stored text, or "0" when it reads as zero or is unset.
QString editPriceSentChange(const QString &stored)
{
    // The zero test goes through changeOf, so "-0.00" or "." is sent as "0", while "-3.00" goes
    // out exactly as stored.
    return ECOrderEditPriceViewModel::changeOf(stored).cents() == 0 ? QStringLiteral("0") : stored;
}

// A decimal the server sent as text goes back as a number; nothing when it sent none.
void editPriceInsertDecimal(QVariantMap &into, const QString &key, const QString &decimal)
{
    bool ok = false;
    // The C locale reads a point as the decimal mark whatever the user's region. A failed read
    // also returns 0, so ok, not the value, decides whether the key goes in.
    const double value = QLocale::c().toDouble(decimal.trimmed(), &ok);
    if (ok)
        into.insert(key, value);
}
} // namespace

ECOrderEditPriceViewModel::ECOrderEditPriceViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOrderEditPriceViewModel::~ECOrderEditPriceViewModel() = default;

void ECOrderEditPriceViewModel::setOrderModel(const ECOrderModelPtr &order)
{
    m_orderModel = order;
    // The rows are cleared before the null check, so a null order leaves none of the former
    // order's lines behind.
    dataList().clear();
    if (!order)
        return;
    for (ECOrderGoodsModel &line : order->itemList) {
        // Each row shares ownership of the whole order but points at one element of itemList.
        // Edits through a row therefore land in the order itself, and the order lives as long as
        // any row does. Adding or removing items in itemList can leave the rows pointing at the
        // wrong place, so call setOrderModel again after that.
        if (!line.giving)
            dataList().append(ECOrderGoodsModelPtr(order, &line));
    }
}

QNMoney ECOrderEditPriceViewModel::changeOf(const QString &text)
{
    QNMoney::TextRules rules;
    rules.allowSign = true;
    rules.emptyIsZero = true;
    rules.roundExtraDecimals = true;
    return QNMoney::fromText(text, rules).value_or(QNMoney());
}

ECOrderGoodsModelPtr ECOrderEditPriceViewModel::lineAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast is unchecked; it relies on setOrderModel putting nothing but goods lines into the
    // list.
    return std::static_pointer_cast<ECOrderGoodsModel>(dataList().at(index));
}

QString ECOrderEditPriceViewModel::upDataTotalPrice() const
{
    if (!m_orderModel)
        return QNMoney::fromCents(0).toText();
    // Everything is added in whole cents: 100.00 paid, a line change of -30.00 and a freight
    // change of +5.50 give 10000 - 3000 + 550 = 7550, shown as "75.50".
    qint64 total = QNMoney::fromAmountOrZero(m_orderModel->paymentAmount).cents();
    for (qsizetype i = 0; i < dataList().size(); ++i)
        total += ECOrderEditPriceViewModel::changeOf(lineAt(i)->scEditPrice()).cents();
    total += ECOrderEditPriceViewModel::changeOf(m_orderModel->scEditFreightPrice()).cents();
    total += ECOrderEditPriceViewModel::changeOf(m_orderModel->scEditInvoiceTexAmount()).cents();
    // The floor at zero applies to this total only; requestParams sends the changes as they were
    // entered.
    return QNMoney::fromCents(qMax<qint64>(0, total)).toText();
}

bool ECOrderEditPriceViewModel::canEditPrice() const
{
    if (!m_orderModel)
        return false;
    // Each change is looked at by itself, not the sum: +5.00 on one line and -5.00 on another
    // leave the total alone but still count as an edit.
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        if (ECOrderEditPriceViewModel::changeOf(lineAt(i)->scEditPrice()).cents() != 0)
            return true;
    }
    return ECOrderEditPriceViewModel::changeOf(m_orderModel->scEditFreightPrice()).cents() != 0
        || ECOrderEditPriceViewModel::changeOf(m_orderModel->scEditInvoiceTexAmount()).cents() != 0;
}

QVariantMap ECOrderEditPriceViewModel::requestParams() const
{
    QVariantMap params;
    if (!m_orderModel)
        return params;
    params.insert(QStringLiteral("orderNo"), m_orderModel->orderNo);
    QVariantList lines;
    // Every row is sent, an unchanged one with "0". Gifts are absent because they never became
    // rows.
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        const ECOrderGoodsModelPtr line = lineAt(i);
        QVariantMap item{{QStringLiteral("itemId"), line->ID},
                         {QStringLiteral("updatedAmount"), editPriceSentChange(line->scEditPrice())}};
        editPriceInsertDecimal(item, QStringLiteral("merchantDiscountAmount"),
                               line->baseDiscountInfo().merchantDiscountAmount);
        lines.append(item);
    }
    params.insert(QStringLiteral("updatedItemList"), lines);
    editPriceInsertDecimal(params, QStringLiteral("deliveryDiscountAmount"), m_orderModel->deliveryDiscountAmount());
    params.insert(QStringLiteral("updatedDeliveryAmount"), editPriceSentChange(m_orderModel->scEditFreightPrice()));
    editPriceInsertDecimal(params, QStringLiteral("invoiceTexDiscountAmount"), m_orderModel->invoiceTexDiscountAmount());
    params.insert(QStringLiteral("updatedInvoiceTexAmount"), editPriceSentChange(m_orderModel->scEditInvoiceTexAmount()));
    return params;
}

void ECOrderEditPriceViewModel::orderEditPriceSuccess(std::function<void(const QString &)> successBlock,
                                                      std::function<void(const QString &)> errorBlock)
{
    QPointer<ECOrderEditPriceViewModel> self(this);
    const QVariantMap params = requestParams();
    // Both the map and the JSON object keep their keys sorted, so equal changes give equal bytes
    // and the body can serve as the action's key.
    const QByteArray key = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
    // Another body is another action, so the former one is closed first. The totals are taken only
    // here: a repeat of the same body keeps those of its first sending, which rereadAmount
    // compares against.
    if (key != m_actionKey) {
        m_action.settle();
        m_totalBefore = m_orderModel ? QNMoney::fromAmountOrZero(m_orderModel->paymentAmount).cents() : 0;
        // changeOf serves as a plain text parser here; the total it reads already has the floor at
        // zero applied.
        m_totalAfter = ECOrderEditPriceViewModel::changeOf(upDataTotalPrice()).cents();
    }
    m_actionKey = key;
    ECChangeRequest::postWithUrl(
        UpdateAmountPath, requestVCName(), m_action.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An answer came, accepted or refused, so this action is over either way.
            self->m_action.settle();
            if (ECOrderOpReply::refused(response)) {
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("修改失败，请稍后重试"));
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(text);
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("修改成功"));
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // With the answer lost, the server may have applied the change already. The action
            // then stays open, so that the same body goes out again under the same request id.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_action.settle();
            // Stored before errorBlock runs, so that the callback can already read it.
            self->lastFailure = response;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECOrderEditPriceViewModel::rereadAmount(ECChangeRequest::FoundBlock found)
{
    if (!m_orderModel) {
        // Without an order nothing is asked, and found runs before this method returns.
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    QPointer<ECOrderEditPriceViewModel> self(this);
    ECService::postWithUrl(
        QStringLiteral("ec/order/queryOrderListInfo"), requestVCName(), true, false,
        {{QStringLiteral("orderNo"), m_orderModel->orderNo}, {QStringLiteral("searchType"), 4}},
        [self, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An amount missing or of the wrong kind would read as zero: a reprice to zero made.
            const QNModelShape::Needs needs{{QStringLiteral("paymentAmount")}, {QStringLiteral("paymentAmount")}, {}};
            if (!QNModelShape::readable<ECOrderModel>(response.data, needs)) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const qint64 now = QNMoney::fromAmountOrZero(
                QNModelMapper::map<ECOrderModel>(response.data.toObject()).paymentAmount).cents();
            // With 10000 before and 7550 after, a reread of 7550 is Made, 10000 is NotMade, and
            // 9000, a total that fits neither, is Unknown.
            if (now == self->m_totalAfter && now != self->m_totalBefore)
                found(ECChangeRequest::Found::Made);
            else if (now == self->m_totalBefore)
                found(ECChangeRequest::Found::NotMade);
            else
                found(ECChangeRequest::Found::Unknown);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

#include "moc_ECOrderEditPriceViewModel.cpp"
