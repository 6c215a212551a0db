#pragma once
// The logistics trace of one shipment, embedded by the package pages or pushed as a page of its
// own ("查看物流"). Besides what every trace page has it sends, on the new express interface, the
// order number, the receiver's phone and the channel.
//
// Embedding: make the page, set orderNo, phoneNo, isNewInterface, isCityDelivery, deliveryNo and
// deliveryCompanyCode, call loadRequestData() with a callback, add the page as a child and place
// it in the host table's footer; when the callback comes, size the footer to contentHeight.
// As a page it is opened typed (open) or by class name with its fields as parameters: only the
// keys of fromVariantMap are read. GUI thread.

#include "ECLogisticsTraceTableController.h"

#include <QStringList>
#include <QVariantMap>

class ECOrderLogisticsflowController : public ECLogisticsTraceTableController
{
    Q_OBJECT
public:
    struct Args
    {
        QString orderNo;
        QString phoneNo;
        bool isNewInterface = false;
        QString deliveryNo;
        QString deliveryCompanyCode;
        QString deliveryCompanyName;
        QString channelCode;
        bool showDelivery = false;
        bool isCityDelivery = false;
        bool beginStar = false;
    };
    static ECOrderLogisticsflowController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name openers' keys: the Args' names.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECOrderLogisticsflowController(QWidget *parent = nullptr);
    ~ECOrderLogisticsflowController() override;

    bool isNewInterface = false; // express traces through the gateway operation
    QString orderNo;
    QString phoneNo; // the receiver's phone
    QString channelCode;

protected:
    void handFieldsToViewModel() override;
};
