/*
 * Builds and sends the result page's two requests and turns their answers into state the page can
 * read. The finish information replaces dataSource, while the payment status is written into
 * m_payInfo, from which both requests also take their parameters. State is updated before the
 * completion runs, so the completion can read it at once. Callbacks hold the view model through a
 * QPointer and do nothing once it is destroyed.
 */
#include "ECSettlementResultViewModel.h"

#include "ECService.h"
#include "QNSVP.h"
#include "QNModelShape.h"
#include "ECSettlementPayStatusAnswer.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

// The flag is only ever set here, never cleared, so a stack without the consume page leaves an
// earlier true in place. With four pages, indexes 2 and 1 are checked; with two or fewer the loop
// doesn't run, since the signed index starts at 0 or below.
void ECSettlementResultViewModel::fetchSourceWithVc(const QList<const QObject *> &stack)
{
    // From the page just below the result page down to index 1; the root is never a settlement.
    for (qsizetype i = stack.size() - 2; i >= 1; --i) {
        const QObject *page = stack.at(i);
        // The class name must match exactly, so a subclass with its own Q_OBJECT name isn't
        // recognised. Comparing names avoids including the page's header here.
        if (page && QLatin1String(page->metaObject()->className()) == QLatin1String(kConsumeSettlementPage)) {
            isAsConsumeResult = true;
            return;
        }
    }
}

QVariantMap ECSettlementResultViewModel::finishInfoParams() const
{
    QVariantMap params;
    if (!m_payInfo.ecBizWid.isEmpty())
        params.insert(QStringLiteral("ecBizWid"), m_payInfo.ecBizWid);
    // The parent order number is sent even when empty, unlike the optional fields around it, which
    // are left out.
    params.insert(QStringLiteral("parentOrderNo"), m_payInfo.parentOrderNo);
    if (!m_payInfo.orderList.isEmpty())
        params.insert(QStringLiteral("orderList"), m_payInfo.orderList);
    if (!m_payInfo.tradeTrackId.isEmpty())
        params.insert(QStringLiteral("tradeTrackId"), m_payInfo.tradeTrackId);
    // This request carries the business line as text, 6 as "6", whereas paymentStatusParams()
    // sends it as a number.
    params.insert(QStringLiteral("bizLineType"), QString::number(bizLineType));
    return params;
}

QVariantMap ECSettlementResultViewModel::paymentStatusParams() const
{
    QVariantMap params;
    params.insert(QStringLiteral("bizLineType"), bizLineType);
    if (!m_payInfo.tradeId.isEmpty())
        params.insert(QStringLiteral("tradeId"), m_payInfo.tradeId);
    if (!m_payInfo.ecBizWid.isEmpty())
        params.insert(QStringLiteral("ecBizWid"), m_payInfo.ecBizWid);
    return params;
}

void ECSettlementResultViewModel::queryFinishInfo(Complete complete)
{
    // Taking the ticket before posting makes every earlier one outdated. If calls A and B overlap,
    // A's answer is dropped whichever arrives first, and A's completion never runs, so a caller
    // can't count on one completion per call.
    const QNLatestRequest::Ticket generation = m_finishRequests.next();
    QPointer<ECSettlementResultViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(kFinishInfoPath), requestVCName(), finishInfoParams(),
        [self, generation, complete](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The result's rows, key beside value as written: rows with markup in them, or a list
            // of another kind, are no result to show (no list: no rows).
            static const QNModelShape::Needs needs{
                {}, {}, {QStringLiteral("keyValues.key"), QStringLiteral("keyValues.value")}};
            const QJsonValue list = response.data.toObject().value(QStringLiteral("keyValues"));
            // A missing or null list passes and ends as success with no rows; a list that is a
            // string, number or object fails. On failure dataSource keeps the rows it had.
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || (!list.isUndefined() && !list.isNull() && !list.isArray())) {
                QNSVP::showSVPWithType(2, QStringLiteral("收款结果数据有误，请稍后重试"), 2, true, nullptr);
                if (complete)
                    complete(false);
                return;
            }
            QList<QNCommonCellModelPtr> rows;
            const QJsonArray keyValues = list.toArray();
            for (const QJsonValue &value : keyValues) {
                if (value.isObject())
                    rows.append(QNCommonCellModel::fromVariant(value.toObject().toVariantMap()));
            }
            // The list is built completely and then swapped in, so rows of an earlier answer never
            // mix with new ones.
            self->dataSource = rows;
            if (complete)
                complete(true);
        },
        [self, generation, complete](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (complete)
                complete(false);
        });
}

void ECSettlementResultViewModel::queryPaymentStatusInfoWithComplete(Complete complete)
{
    QPointer<ECSettlementResultViewModel> self(this);
    // Cleared before sending, so the message of an earlier query can't be taken for this one's
    // while the answer is pending or after a success.
    lastServerMessage.clear();
    // answer unjudged: here; ECSettlementPayStatusAnswer::takeTradeStatus judges it with the answer check
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kPaymentStatusApi), requestVCName(), paymentStatusParams(),
        [self, complete](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // Unreadable, the payment keeps the outcome it had: it is asked again by hand.
            if (!ECSettlementPayStatusAnswer::takeTradeStatus(response, self->m_payInfo)) {
                self->lastServerMessage = QString::fromUtf8(ECSettlementPayStatusAnswer::kUnreadableMessage);
                if (complete)
                    complete(false);
                return;
            }
            if (complete)
                complete(true);
        },
        [self, complete](const PZNetworkResponseModel &response, const PZNetworkError &error) {
            if (!self)
                return;
            // The message is stored before the completion is told of the failure, so the
            // completion can show it.
            self->lastServerMessage = ECSettlementPayStatusAnswer::failureMessage(response, error);
            if (complete)
                complete(false);
        });
}

#include "moc_ECSettlementResultViewModel.cpp"
