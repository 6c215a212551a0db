#pragma once
// What the balance-use check shows: the points and balance the order wants to use, the QR codes
// the customer scans with the state laid over each, and the last status the customer's side
// reported. Only reports of its own check (the check token of its validation) move it.
// Main thread; owned by its pop-up.

#include "QNBaseViewModel.h"

#include <QJsonObject>
#include <QList>
#include <QString>
#include <QVariantMap>

class ECOBBalanceCheckViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // One code as the pop-up shows it.
    struct QrCode
    {
        QString qrcodeUrl;
        QString expireFailureText;
        QString image; // a local picture shown instead of the address
    };

    enum CheckStatus : qint64 { Waiting = 0, Scanned = 1, Expired = 2, Mismatch = 3, Confirmed = 4, Invalid = 5 };

    Q_INVOKABLE ECOBBalanceCheckViewModel() = default;

    // The failed validation's record in its JSON form ("checkToken", "point", "balance",
    // "qrCodeUrlList"); also sets usedBalanceText.
    void setBizInfoJson(const QJsonObject &bizInfo);
    QString checkToken() const { return m_checkToken; }

    QList<QrCode> qrCodeUrlList;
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
    QString m_checkToken;
};
