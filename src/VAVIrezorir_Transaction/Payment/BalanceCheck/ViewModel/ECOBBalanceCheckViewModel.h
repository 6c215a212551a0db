#pragma once
// What the balance-use check shows: the points and balance the order wants to use, the QR codes
// the customer scans with the state laid over each, and the last status the customer's side
// reported. Only reports of its own check (the check token of its validation) move it.
// Main thread; owned by its pop-up.

#include "ECCartSession.h"
#include "ECSettlementOrderModel.h"
#include "QNBaseViewModel.h"

#include <QList>
#include <QString>
#include <QVariantMap>

#include <memory>

class ECOBBalanceCheckViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kSuccessPicture = "ec_ob_balance_check_success";

    enum CheckStatus : qint64 { Waiting = 0, Scanned = 1, Expired = 2, Mismatch = 3, Confirmed = 4, Invalid = 5 };

    Q_INVOKABLE ECOBBalanceCheckViewModel() = default;

    // The billing whose order is checked (none: a consume, whose amounts show the app's currency).
    std::shared_ptr<ECCartSession> cartSession;

    // The failed validation: its points, balance and codes (whose overlay text and picture the
    // pop-up sets as statuses arrive). Setting it also sets usedBalanceText, in the currency of
    // cartSession.
    const ECOBValidBizInfo &bizInfo() const { return m_bizInfo; }
    void setBizInfo(const ECOBValidBizInfo &bizInfo);
    QString checkToken() const { return m_bizInfo.checkToken; }
    QList<ECOBQrCodeUrlListModel> &qrCodeUrlList() { return m_bizInfo.qrCodeUrlList; }

    QString usedBalanceText;
    qint64 checkStatus = Waiting;
    QString statusMessage;

    // Whether a notification's user info belongs to this check: it names this check's token.
    bool isOwnNotification(const QVariantMap &userInfo) const;
    // Applies a status: the overlays of 2, 3 and 5, the success picture of 4.
    void applyStatus(qint64 status);

    // What the tip line shows for the current status and message.
    QString tipText() const;

    static QString statusTitle(qint64 status);
    static QString overlayText(qint64 status);

private:
    ECOBValidBizInfo m_bizInfo;
};
