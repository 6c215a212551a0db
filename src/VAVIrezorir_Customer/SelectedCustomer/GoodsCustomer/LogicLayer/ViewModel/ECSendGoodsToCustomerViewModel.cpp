#include "ECSendGoodsToCustomerViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNSessionParams.h"

#include <QJsonArray>
#include <QPointer>
#include <QVariantList>

namespace {
const QString kSendGoodsMsgType = QStringLiteral("msgType");
const QString kSendGoodsDataId = QStringLiteral("dataId");
const QString kSendGoodsGuiderWid = QStringLiteral("guiderWid");
const QString kSendGoodsWidList = QStringLiteral("customerWidList");
const QString kSendGoodsQuestId = QStringLiteral("cyclicQuestId");

// The signed-in user as the sender: a number when the session's wid is one, else its text.
// Nothing when nobody is signed in (the gateway then refuses the send).
void sendGoodsPutSender(QVariantMap &body)
{
    const QString wid = QNModelMapper::textOf(QNSessionParams::build(QNSessionParams::Wid).value(QStringLiteral("wid")));
    if (wid.isEmpty())
        return;
    bool isNumber = false;
    const qint64 number = wid.toLongLong(&isNumber);
    body.insert(kSendGoodsGuiderWid, isNumber ? QVariant(number) : QVariant(wid));
}

// The caller's "msgType" as a whole number; left out when it is none.
void sendGoodsPutCallerMsgType(QVariantMap &body, const QVariantMap &caller)
{
    const QVariant value = caller.value(kSendGoodsMsgType);
    bool isNumber = false;
    const qint64 number = QNModelMapper::textOf(value).toLongLong(&isNumber);
    if (isNumber)
        body.insert(kSendGoodsMsgType, number);
}

void sendGoodsPutText(QVariantMap &body, const QString &key, const QString &text)
{
    if (!text.isEmpty())
        body.insert(key, text);
}

QVariantList sendGoodsWidList(const QList<qint64> &wids)
{
    QVariantList list;
    list.reserve(wids.size());
    for (qint64 wid : wids)
        list.append(wid);
    return list;
}
} // namespace

ECSendGoodsToCustomerViewModel::ECSendGoodsToCustomerViewModel(QObject *parent) : QNBaseViewModel(parent) {}

QVariantMap ECSendGoodsToCustomerViewModel::freeChoiceBody(const QList<qint64> &wids) const
{
    QVariantMap body;
    sendGoodsPutCallerMsgType(body, sendCustomerParams);
    sendGoodsPutText(body, kSendGoodsDataId, QNModelMapper::textOf(sendCustomerParams.value(kSendGoodsDataId)));
    sendGoodsPutSender(body);
    body.insert(kSendGoodsWidList, sendGoodsWidList(wids));
    return body;
}

QVariantMap ECSendGoodsToCustomerViewModel::appointBody() const
{
    // The page's own task fields replace what the caller's parameters say.
    QVariantMap body;
    body.insert(kSendGoodsQuestId, cyclicQuestId);
    body.insert(kSendGoodsDataId, dataId);
    body.insert(kSendGoodsMsgType, msgType);
    sendGoodsPutSender(body);
    return body;
}

bool ECSendGoodsToCustomerViewModel::send(const QList<qint64> &wids, SendSuccess success, SendFail fail)
{
    if (!isAppointCustomer && wids.isEmpty())
        return false;
    QVariantMap body;
    if (isAppointCustomer) {
        body = appointBody();
    } else {
        body = freeChoiceBody(wids);
        sendCustomerParams.insert(kSendGoodsWidList, sendGoodsWidList(wids));
    }
    // A second tap while the first send is on its way: only the latest answer counts.
    const QNLatestRequest::Ticket generation = m_sendRequests.next();
    QPointer<ECSendGoodsToCustomerViewModel> self(this);
    auto onSuccess = [self, generation, success](const PZNetworkResponseModel &response) {
        if (!self || !generation.isLatest())
            return;
        const QJsonObject data = response.data.toObject();
        const QJsonArray succeeded = data.value(QStringLiteral("successWidList")).toArray();
        if (!succeeded.isEmpty())
            self->sendCustomerParams.insert(kSendGoodsWidList, succeeded.toVariantList());
        if (success)
            success(data);
    };
    auto onFail = [self, generation, fail](const PZNetworkResponseModel &, const PZNetworkError &) {
        if (!self || !generation.isLatest())
            return;
        if (fail)
            fail();
    };
    // No page reads a send back: a lost answer is asked for again under its id.
    constexpr auto onLost = ECChangeRequest::OnLostAnswer::AskAgain;
    if (isAppointCustomer)
        ECChangeRequest::postWithLumexorUrl(kAppointApi, requestVCName(), body, onSuccess, onFail, onLost);
    else
        ECChangeRequest::postWithUrl(kSendPath, requestVCName(), body, onSuccess, onFail, onLost);
    return true;
}

QVariantMap ECSendGoodsToCustomerViewModel::tapEventParams() const
{
    QVariantMap params;
    const bool goods = elementid == QLatin1String("sendgoods");
    const bool material = elementid == QLatin1String("sendmaterial");
    if (!goods && !material)
        return params;
    const QVariantList wids = sendCustomerParams.value(kSendGoodsWidList).toList();
    if (material) {
        sendGoodsPutText(params, QStringLiteral("mat_id"), matId);
        sendGoodsPutText(params, QStringLiteral("1st_classid"), firstClassid);
        sendGoodsPutText(params, QStringLiteral("2ed_classid"), secondaryClassid);
    }
    params.insert(QStringLiteral("cyclic_quest_id"), cyclicQuestId);
    sendGoodsPutText(params, QStringLiteral("counttype"), countType);
    params.insert(QStringLiteral("custwid"), wids);
    if (goods)
        sendGoodsPutText(params, QStringLiteral("goodsId"), dataId);
    return params;
}

QString ECSendGoodsToCustomerViewModel::resultMessage(const QJsonObject &data)
{
    return QStringLiteral("成功%1个，失败%2个")
        .arg(QNModelMapper::textOf(data.value(QStringLiteral("success"))),
             QNModelMapper::textOf(data.value(QStringLiteral("fail"))));
}

#include "moc_ECSendGoodsToCustomerViewModel.cpp"
