#pragma once
// The send of one goods item or one piece of material to customers as a message: free choice
// ("ec/guideCommon/sendMsgToCustomer" with the chosen customers' wids) or a guide task's
// appointed customers ("ZODud.guideTask.sendAppointCustomerMsgNew", no customer list). Holds
// what the caller handed the send page (the base of the body, the analytics fields) and builds
// the body and the tap event from it.
//
// The body carries only the keys the two requests take ("msgType", "dataId", "guiderWid" and
// "customerWidList" or "cyclicQuestId"): whatever else a caller put into the parameters stays
// on the device, and "guiderWid" is always the signed-in user's wid, never the caller's.
// Main thread; owned by its page, whose request name cancels the request with it.

#include "QNBaseViewModel.h"
#include "ECChangeRequest.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECSendGoodsToCustomerViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SendSuccess = std::function<void(const QJsonObject &data)>;
    using SendFail = std::function<void()>;

    Q_INVOKABLE explicit ECSendGoodsToCustomerViewModel(QObject *parent = nullptr);

    static constexpr QNChangeRoute kSendPath{"ec/guideCommon/sendMsgToCustomer"};
    static constexpr QNChangeRoute kAppointApi{"ZODud.guideTask.sendAppointCustomerMsgNew"};
    static constexpr const char *kTapPage = "custlist";

    // The parameters as the caller gives them ("msgType", "dataId", "guiderWid"); the last send's
    // "customerWidList" is kept here too, for the tap event.
    QVariantMap sendCustomerParams;
    qint64 msgType = 0;     // task mode: 1 material, 2 goods
    QString dataId;         // task mode: the goods item's or material's id
    bool isAppointCustomer = false;
    qint64 cyclicQuestId = 0;
    QString elementid;      // "sendgoods" or "sendmaterial"
    QString countType;
    QString matId;
    QString firstClassid;
    QString secondaryClassid;

    // The body of a free-choice send to `wids` (in list order), or of the task send.
    QVariantMap freeChoiceBody(const QList<qint64> &wids) const;
    QVariantMap appointBody() const;

    // Sends to `wids` (free choice) or to the task's customers. Free choice with no wid sends
    // nothing and answers false. On success the answer's "successWidList", when it names any,
    // becomes the reported wids; then `success` gets the answer's data (an object, empty when
    // the answer had none). A failed request calls `fail` (the request layer shows its toast).
    bool send(const QList<qint64> &wids, SendSuccess success, SendFail fail);

    // The tap event's parameters for `elementid`: "sendgoods" and "sendmaterial" as the
    // analytics side reads them; any other element gives none. Values left empty are left out.
    QVariantMap tapEventParams() const;
    // "成功%@个，失败%@个" with the answer's "success" and "fail" as text.
    static QString resultMessage(const QJsonObject &data);

private:
    QNLatestRequest m_sendRequests;
};
