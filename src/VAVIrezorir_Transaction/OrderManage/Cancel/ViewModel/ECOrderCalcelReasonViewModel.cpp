/*
 * Reads the cancel reasons and sends the cancellation, each through callbacks that hold the view
 * model by a guarded pointer and stop when it has gone. A reason answer is checked for shape
 * before it replaces the rows. A cancellation goes out with a request id tied to its body; the
 * action is settled once the outcome is known, and stays open after a lost answer so that a resend
 * keeps its id. The page must fill reasonModel, specificCancelReason and orderNo before sending.
 */
#include "ECOrderCalcelReasonViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"
#include "PZToastPresenter.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

#include <algorithm>

ECOrderCalcelReasonViewModel::ECOrderCalcelReasonViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECOrderCalcelReasonViewModel::~ECOrderCalcelReasonViewModel() = default;

ECOrderCalcelReasonModelPtr ECOrderCalcelReasonViewModel::reasonAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The static cast holds because loadDatas() fills the list with this model type alone.
    return std::static_pointer_cast<ECOrderCalcelReasonModel>(dataList().at(index));
}

bool ECOrderCalcelReasonViewModel::readableReasons(const QJsonValue &data)
{
    // A reason is sent by its id and shown by its wording; a reason without wording (null) is the
    // server's own, one whose wording key is gone is not.
    static const QNModelShape::Needs needs{{QStringLiteral("cancelReasonList"), QStringLiteral("cancelReasonList.id")},
                                           {},
                                           {QStringLiteral("cancelReasonList.id"), QStringLiteral("cancelReasonList.reason")}};
    if (!QNModelShape::readableRows<ECOrderCalcelReasonModel>(data, QStringLiteral("cancelReasonList"), needs))
        return false;
    // The shape check is followed by a check on the key itself: {"id":"1","reason":null} passes,
    // {"id":"1"} makes the whole list unreadable. Entries that are not objects are passed over
    // here and skipped again in loadDatas().
    const QJsonArray list = data.toObject().value(QStringLiteral("cancelReasonList")).toArray();
    return std::all_of(list.begin(), list.end(), [](const QJsonValue &row) {
        return !row.isObject() || row.toObject().contains(QStringLiteral("reason"));
    });
}

void ECOrderCalcelReasonViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    QPointer<ECOrderCalcelReasonViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(ReasonListPath), requestVCName(), {{QStringLiteral("cancelType"), kMerchantCancelType}},
        [self, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("cancelReasonList"));
            if (!readableReasons(response.data)) {
                // No reason of nothing to pick and send: the list shows the message only.
                PZToastPresenter::makeToastWithMessage(QStringLiteral("取消理由数据有误，请稍后重试"));
                // hasLoaded is left as it was, so after a failed first read the next visit asks
                // the server again.
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            QList<QNBaseModelPtr> rows;
            for (const QJsonValue &element : list.toArray()) {
                if (element.isObject())
                    rows.append(std::make_shared<ECOrderCalcelReasonModel>(
                        QNModelMapper::map<ECOrderCalcelReasonModel>(element.toObject())));
            }
            // Rows and flag are set before the completion runs, so a table redrawn from it already
            // finds the new list.
            self->setDataList(rows);
            self->hasLoaded = true;
            if (completeBlock)
                completeBlock(false);
        },
        [self, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self)
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// The free text goes in even when nothing was typed; the other three keys are added only when they
// have a value. A chosen reason with id "7" and no wording therefore sends cancelReasonId but no
// cancelReason.
QVariantMap ECOrderCalcelReasonViewModel::cancelParams() const
{
    QVariantMap params;
    if (reasonModel && !reasonModel->reason.isEmpty())
        params.insert(QStringLiteral("cancelReason"), reasonModel->reason);
    params.insert(QStringLiteral("specificCancelReason"), specificCancelReason.isNull() ? QString(QLatin1String(""))
                                                                                        : specificCancelReason);
    if (reasonModel && !reasonModel->ID.isEmpty())
        params.insert(QStringLiteral("cancelReasonId"), reasonModel->ID);
    if (!orderNo.isEmpty())
        params.insert(QStringLiteral("orderNo"), orderNo);
    return params;
}

void ECOrderCalcelReasonViewModel::cancleOrderSuccessBlock(std::function<void(const QString &)> successBlock,
                                                           std::function<void(const QString &)> errorBlock)
{
    const QVariantMap params = cancelParams();
    // The body is given to the action before requestId() is asked for, because the id belongs to
    // this body: the same cancellation sent again after a lost answer must carry the same one.
    m_cancelAction.sendsBody(params);
    QPointer<ECOrderCalcelReasonViewModel> self(this);
    // Copied now, since orderNo may be changed while the request is under way and the reread must
    // look at the order that was sent.
    const QString order = orderNo;
    ECChangeRequest::postWithUrl(
        CancelPath, requestVCName(), m_cancelAction.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_cancelAction.settle(); // the server answered: a next send is another action
            // An answer that arrived can still be a refusal. The toast is shown here, so
            // errorBlock gets no text.
            if (ECOrderOpReply::refused(response)) {
                const QString text = ECOrderOpReply::failureText(response, QStringLiteral("取消失败，请稍后重试"));
                PZToastPresenter::makeToastWithMessage(text);
                if (errorBlock)
                    errorBlock(QString());
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("已取消"));
        },
        [self, order, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // Any failure other than a lost answer is final and closes the action. A lost one
            // leaves it open, as the server may have cancelled the order already.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_cancelAction.settle();
            ECChangeRequest::recover(
                self, response,
                [self, order](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECOrderReread::listRow(*self, order, ECOrderReread::statusIs(ECOrderReread::kCancelledStatus),
                                               std::move(found));
                },
                [self, successBlock] {
                    // The reread proved the cancellation, so this action is finished and a later
                    // send gets its own id.
                    self->m_cancelAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("已取消"));
                },
                [errorBlock](const QString &lostText) {
                    // Empty text means there is nothing to tell here; errorBlock still runs so the
                    // page can leave its waiting state.
                    if (!lostText.isEmpty())
                        PZToastPresenter::makeToastWithMessage(lostText);
                    if (errorBlock)
                        errorBlock(QString());
                });
        });
}

#include "moc_ECOrderCalcelReasonViewModel.cpp"
