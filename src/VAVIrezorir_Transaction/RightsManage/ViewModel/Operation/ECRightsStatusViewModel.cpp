#include "ECRightsStatusViewModel.h"

#include "ECRightsOperationViewModel.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <QVariantList>

namespace {
QString rsvReason(const QString &reason)
{
    // An empty reason is sent as an empty text, never left out.
    return reason.isNull() ? QStringLiteral("") : reason;
}
} // namespace

ECRightsStatusViewModel::ECRightsStatusViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECRightsStatusViewModel::~ECRightsStatusViewModel() = default;

bool ECRightsStatusViewModel::applyQueryData(const QJsonValue &data)
{
    if (!data.isObject())
        return false;
    const QJsonObject object = data.toObject();
    const QJsonValue list = object.value(QStringLiteral("rightsOrderDetailVoList"));
    if (!list.isUndefined() && !list.isNull() && !list.isArray())
        return false;
    m_rightsStatusModel = QNModelMapper::map<ECRightsStatusModel>(object);
    m_goods = m_rightsStatusModel.rightsOrderDetailVoList;
    for (ECRightStatusGoodsModel &goods : m_goods)
        goods.isShowLine = true;
    if (!m_goods.isEmpty())
        m_goods.last().isShowLine = false;
    QList<QNBaseModelPtr> rows;
    for (const ECRightStatusGoodsModel &goods : std::as_const(m_goods))
        rows.append(std::make_shared<ECRightStatusGoodsModel>(goods));
    setDataList(rows);
    return true;
}

void ECRightsStatusViewModel::queryRelatedRightsOrderWithRightsId(qint64 rightsId, qint64 orderNo,
                                                                  DoneBlock successBlock, MessageBlock errorBlock)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECRightsStatusViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(QueryPath), requestVCName(),
        {{QStringLiteral("rightsId"), rightsId}, {QStringLiteral("orderNo"), orderNo}},
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // The goods are what is agreed or refused, each by its id and type; their titles and
            // amounts are shown.
            static const QNModelShape::Needs needs{
                {QStringLiteral("rightsOrderDetailVoList"), QStringLiteral("rightsOrderDetailVoList.id"),
                 QStringLiteral("rightsOrderDetailVoList.rightsType")},
                {QStringLiteral("rightsOrderDetailVoList.id"), QStringLiteral("rightsOrderDetailVoList.rightsType"),
                 QStringLiteral("rightsOrderDetailVoList.refundAmount"), QStringLiteral("rightsOrderDetailVoList.skuNum")},
                {QStringLiteral("bizMessage"), QStringLiteral("rightsOrderDetailVoList.goodsTitle"),
                 QStringLiteral("rightsOrderDetailVoList.skuName")}};
            if (!QNModelShape::readable<ECRightsStatusModel>(response.data, needs) || !self->applyQueryData(response.data)) {
                QNSVP::showSVPWithType(2, malformedAnswerText(), 2.0, true, nullptr);
                if (errorBlock)
                    errorBlock(malformedAnswerText());
                return;
            }
            if (successBlock)
                successBlock();
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && generation.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

void ECRightsStatusViewModel::agreeWithRightsId(qint64 rightsId, qint64 rightsType, DoneBlock successBlock,
                                                MessageBlock errorBlock)
{
    ECRightsOperationViewModel::postRightsOperation(
        this, ECRightsOperationViewModel::AgreePath, requestVCName(),
        {{QStringLiteral("id"), rightsId}, {QStringLiteral("rightsType"), rightsType}}, std::move(successBlock),
        std::move(errorBlock));
}

void ECRightsStatusViewModel::batchAgreeWithRightsId(qint64, qint64, DoneBlock successBlock, MessageBlock errorBlock)
{
    QVariantList list;
    for (const ECRightStatusGoodsModel &goods : std::as_const(m_goods))
        list.append(QVariantMap{{QStringLiteral("id"), goods.rightsId}, {QStringLiteral("rightsType"), goods.rightsType}});
    ECRightsOperationViewModel::postRightsOperation(this, BatchAgreePath, requestVCName(),
                                                    {{QStringLiteral("agreeRightsOrderInputVoList"), list}},
                                                    std::move(successBlock), std::move(errorBlock));
}

void ECRightsStatusViewModel::refuseWithRightsId(qint64 rightsId, const QString &refuseReason, DoneBlock successBlock,
                                                 MessageBlock errorBlock)
{
    ECRightsOperationViewModel::postRightsOperation(
        this, ECRightsOperationViewModel::RefusePath, QString::fromLatin1(OwnerName),
        {{QStringLiteral("id"), rightsId},
         {QStringLiteral("refusedReason"), rsvReason(refuseReason)},
         {QStringLiteral("cancelType"), 2}},
        std::move(successBlock), std::move(errorBlock));
}

void ECRightsStatusViewModel::batchRefuseWithRightsId(qint64, const QString &refuseReason, DoneBlock successBlock,
                                                      MessageBlock errorBlock)
{
    QVariantList list;
    for (const ECRightStatusGoodsModel &goods : std::as_const(m_goods))
        list.append(QVariantMap{{QStringLiteral("id"), goods.rightsId},
                                {QStringLiteral("refusedReason"), rsvReason(refuseReason)},
                                {QStringLiteral("cancelType"), 2}});
    ECRightsOperationViewModel::postRightsOperation(this, BatchRefusePath,
                                                    QString::fromLatin1(OwnerName),
                                                    {{QStringLiteral("cancelRightsOrderInputVoList"), list}},
                                                    std::move(successBlock), std::move(errorBlock));
}

#include "moc_ECRightsStatusViewModel.cpp"
