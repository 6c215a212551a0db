#pragma once
// The merchant's invitation cards for the signed-in guide: one card per QR code the server
// sends, in the order it prefers, with the hint shown under them. Owned by the invitation page;
// main thread.

#include "ECInviteCustomerDataModel.h"
#include "QNBaseViewModel.h"

#include <QJsonObject>
#include <QList>

#include <functional>

class ECInviteCustomerViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kInvitePath = QStringLiteral("ec/guideCustomer/queryCustomerInviteInfo");

    Q_INVOKABLE explicit ECInviteCustomerViewModel(QObject *parent = nullptr);

    QList<ECInviteCustomerDataModel> cards;
    QString showTitle;

    // Success gets the cards (possibly none: nothing bound); error the failure's message (the
    // service toasts it) or our own for an answer whose "data" is no object.
    void getQueryCustomerInviteInfoSuccessBlock(std::function<void(const QList<ECInviteCustomerDataModel> &)> success,
                                                std::function<void(const QString &message)> error);
    // The cards of one answer's data, by "qrCodeFirst".
    static QList<ECInviteCustomerDataModel> cardsOfData(const QJsonObject &data);
};
