/*
 * Sends a changed delivery record for one package and settles whether it took effect. The fields
 * become a body, which also identifies the action to m_updateAction. A reply is judged for
 * refusal; a failure goes to recovery, which can reread the order's packages and compare them with
 * the body that was sent.
 */
#include "ECEditLogisticsViewModel.h"

#include "ECOrderOpReply.h"
#include "ECOrderReread.h"
#include "ECService.h"

#include <QPointer>

ECEditLogisticsViewModel::ECEditLogisticsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

// Null rows are dropped first, so the last entry can be dereferenced. The rows are shared with the
// caller, who sees the underline change as well; rows before the last keep their own setting.
void ECEditLogisticsViewModel::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues.clear();
    for (const QNCommonCellModelPtr &row : rows) {
        if (row)
            m_keyValues.append(row);
    }
    if (!m_keyValues.isEmpty())
        m_keyValues.constLast()->showUnderLine = false;
}

// An empty ID or orderNo is left out, while isNeedLogistics is always present. The delivery keys
// are added only when it is true, even if their values are empty.
QVariantMap ECEditLogisticsViewModel::params() const
{
    QVariantMap body;
    if (!ID.isEmpty())
        body.insert(QStringLiteral("id"), ID);
    if (!orderNo.isEmpty())
        body.insert(QStringLiteral("orderNo"), orderNo);
    body.insert(QStringLiteral("isNeedLogistics"), isNeedLogistics);
    if (isNeedLogistics) {
        body.insert(QStringLiteral("deliveryNo"), deliveryNo);
        body.insert(QStringLiteral("deliveryCompanyCode"), expressesModel.companyCode);
        body.insert(QStringLiteral("deliveryCompanyName"), expressesModel.companyName);
    }
    return body;
}

void ECEditLogisticsViewModel::updateDeliveryOrderSuccessBlock(std::function<void(const QString &message)> successBlock,
                                                               std::function<void(const QString &message)> errorBlock)
{
    // One snapshot serves the action, the request and the later comparison, so editing the fields
    // while the request is under way cannot change what the outcome is judged against.
    const QVariantMap body = params();
    // A resend of the same edit (a second tap after a lost answer) is the same action.
    m_updateAction.sendsBody(body);
    QPointer<ECEditLogisticsViewModel> self(this);
    ECChangeRequest::postWithUrl(
        UpdateDeliveryOrderPath, requestVCName(), m_updateAction.requestId(), body,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            // A refusal settles the action as well, because the server has answered. The blocks
            // run even if this object is gone, so they must guard what they capture themselves.
            if (self)
                self->m_updateAction.settle();
            // A success flag that is there and says no is a refusal, not a change.
            if (ECOrderOpReply::refused(response)) {
                if (errorBlock)
                    errorBlock(ECOrderOpReply::failureText(response, QStringLiteral("修改失败")));
                return;
            }
            if (successBlock)
                successBlock(QStringLiteral("修改成功"));
        },
        [self, body, successBlock, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            // Without the object there is nothing to reread through, so the failure is reported
            // with the response's own message.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // Only a lost answer leaves the action open; any other failure is an answer and ends
            // it.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_updateAction.settle();
            // A lost answer is judged by the package as the ship detail lists it again.
            ECChangeRequest::recover(
                self, response,
                [self, body](ECChangeRequest::FoundBlock found) {
                    if (self)
                        ECOrderReread::shipDetail(*self, body.value(QStringLiteral("orderNo")).toString(),
                                                  [body](const QList<ECOrderBeatchLogisticsOrderModel> &packages) {
                                                      return foundAfterUpdate(body, packages);
                                                  },
                                                  std::move(found));
                },
                [self, successBlock] {
                    self->m_updateAction.settle();
                    if (successBlock)
                        successBlock(QStringLiteral("修改成功"));
                },
                [errorBlock, response](const QString &lostText) {
                    // An empty text from the recovery falls back to the message of the failed
                    // response.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

ECChangeRequest::Found ECEditLogisticsViewModel::foundAfterUpdate(const QVariantMap &sent,
                                                                 const QList<ECOrderBeatchLogisticsOrderModel> &packages)
{
    const ECOrderBeatchLogisticsOrderModel *package =
        ECOrderReread::packageById(packages, sent.value(QStringLiteral("id")).toString());
    // A package that is not listed says nothing about the edit, so the result is Unknown and not
    // NotMade.
    if (!package)
        return ECChangeRequest::Found::Unknown;
    constexpr qint64 kWithoutLogistics = 2;
    bool made = false;
    // The sent texts are trimmed before comparing, so a number sent as " A12 " matches a package
    // listing "A12". The company name is not compared; number and code decide. Without logistics
    // there is no number to compare, so the package's delivery method decides.
    if (sent.value(QStringLiteral("isNeedLogistics")).toBool())
        made = package->deliveryNo == sent.value(QStringLiteral("deliveryNo")).toString().trimmed()
               && package->deliveryCompanyCode == sent.value(QStringLiteral("deliveryCompanyCode")).toString().trimmed();
    else
        made = package->deliveryMethod == kWithoutLogistics;
    return made ? ECChangeRequest::Found::Made : ECChangeRequest::Found::NotMade;
}

QList<QNGeneralButtonsModel> ECEditLogisticsViewModel::loadOpBtnsModel() const
{
    return {QNGeneralButtonsModel::model(QStringLiteral("取消"), QString(), QNGeneralButtonTypeNormal),
            QNGeneralButtonsModel::model(QStringLiteral("保存"), QString(), QNGeneralButtonTypeFilled)};
}

#include "moc_ECEditLogisticsViewModel.cpp"
