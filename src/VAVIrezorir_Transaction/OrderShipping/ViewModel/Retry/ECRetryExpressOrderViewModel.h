#pragma once
// Sends a package's waybill order to the platform again ("重新发单"): the package id and the state
// of a logistics form become one call of "VAVIrezorir.order.retryExpressOrder". Pages fill the
// fields from their embedded form and call retryExpressOrderSuccessBlock(). Made for a page
// (viewModelWithVC), so the request carries the page's request name and dies with the page.
// Keeps no request state: every call builds its body from the fields as they are. Main thread;
// callbacks run on the main thread.

#include "ECExpressServiceModel.h"
#include "ECChangeRequest.h"
#include "ECExpressesModel.h"
#include "ECShippAddressModel.h"
#include "QNBaseViewModel.h"

#include <QString>
#include <QVariantMap>

#include <functional>

class ECRetryExpressOrderViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute RetryApi{"VAVIrezorir.order.retryExpressOrder"};

    Q_INVOKABLE explicit ECRetryExpressOrderViewModel(QObject *parent = nullptr);

    QString orderNo;
    QString deliveryId; // the package's ID
    bool isSplitPackage = false;
    bool isNeedLogistics = false;
    QString deliveryNo;
    ECExpressesModel expressesModel;
    ECExpressServiceModel serviceModel; // with the chosen type in selServiceType
    ECShippAddressModel shippAddressModel;

    // The business parameters of one retry, in the order they are built.
    QVariantMap retryParams() const;

    // Success gets "重新发单成功"; failure "重新发单失败" when the platform did not say it sent the
    // order again, else the server's message. Either block may be empty. A lost answer is judged
    // by the package the ship detail lists again: on its way again, it ends as a success (with the
    // toast "网络异常，已刷新最新状态"); not, the engine's failure text is handed on and a resend
    // keeps the request id.
    void retryExpressOrderSuccessBlock(std::function<void(const QString &message)> successBlock,
                                       std::function<void(const QString &message)> errorBlock);

private:
    ECChangeAction m_retryAction;
};
