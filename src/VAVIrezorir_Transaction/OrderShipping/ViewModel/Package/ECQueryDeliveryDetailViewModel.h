#pragma once
// Asks the server for an order's ship detail (the lines still to ship, the packages formed, the
// rows and the receiver) and keeps the latest answer as deliveryDetailModel. Only the answer to
// the latest request is applied: an earlier one arriving later is dropped without calling
// either block. Made for a page (viewModelWithVC), whose request name the request carries so it
// is cancelled with the page. Main thread; blocks run on the main thread.

#include "ECOrderBeatchSendModel.h"
#include "ECOrderGoodsModel.h"
#include "ECShipDetailRead.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>
#include <QString>

#include <functional>

class ECQueryDeliveryDetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryDeliveryDetailPath = "ec/order/queryDeliveryDetail";
    // packageStatus while no state is asked for: the key is then not sent.
    static constexpr qint64 NoPackageStatus = -1;

    Q_INVOKABLE explicit ECQueryDeliveryDetailViewModel(QObject *parent = nullptr);

    QString orderNo;
    qint64 packageStatus = NoPackageStatus;
    // The latest answer; an empty record until one arrived.
    ECOrderBeatchSendModel deliveryDetailModel;

    bool hasDeliveryDetail() const { return m_hasDeliveryDetail; }

    // Success gets nothing; failure the server's message (which the network layer also shows),
    // or a message of its own for an answer that holds no ship detail (the detail held stays).
    void loadDeliveryDetailSuccess(std::function<void()> successBlock,
                                   std::function<void(const QString &message)> errorBlock);
    // Takes in an answer's "data" as the latest ship detail (what a successful load does).
    void takeDeliveryDetail(const QJsonObject &data);

    // The order may be shipped in several packages.
    bool canSplitPackage() const { return deliveryDetailModel.canSplitPackage; }
    // Some line still to ship is the merchant's own (distribution goods are never shipped here).
    bool canEnableSendGoods() const;
    // The lines still to ship that no after-sale holds, in order.
    QList<ECOrderGoodsModel> delActivistGoods() const;

private:
    QNLatestRequest m_requests;
    bool m_hasDeliveryDetail = false;
    // The last answer's packages, for the next answer's equal ones.
    ECShipDetailRead::KeptPackages m_keptPackages;
};
