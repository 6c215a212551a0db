#pragma once
// An order as the server offers it for a refund the merchant starts himself
// ("queryOrderDetailToRights"): its lines that can take an after-sale, the operations the page
// offers and the payment the refund goes back to. A value filled by the model mapper; main
// thread.
//
// Setting itemList keeps, in order, only the lines with no after-sale (rightsStatus 0) that are
// no gift and not of goods source 2; the kept lines are shared objects, so the page's selection
// and its rows see one line. Setting operationList keeps the operations the signed-in user may
// run: no code, or every code of it (codes joined with ";") one whole code of the stored
// permission text. The gateway checks the right again.

#include "ECOrderModel.h"
#include "ECRightMerchantsLaunchedRightsMerchantInfoModel.h"
#include "ECRightsMLRightsItemModel.h"
#include "ECRightsOperationModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>

struct ECRightsMerchantsLaunchedRightsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 orderType MEMBER orderType)
    Q_PROPERTY(qint64 orderStatus MEMBER orderStatus)
    Q_PROPERTY(qint64 enableDelivery MEMBER enableDelivery)
    Q_PROPERTY(ECRightMerchantsLaunchedRightsMerchantInfoModel merchantInfoModel MEMBER merchantInfoModel)
    Q_PROPERTY(QList<ECRightsMLRightsItemModel> itemList READ itemListValues WRITE setItemList)
    Q_PROPERTY(QList<ECRightsOperationModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(ECOrderPaymentInfoModel paymentInfo MEMBER paymentInfo)

public:
    // orderStatus in which a promotion line's notice shows when it is selected.
    static constexpr qint64 NoticeOrderStatus = 1;

    QString orderNo;
    qint64 orderType = 0;
    qint64 orderStatus = 0;
    qint64 enableDelivery = 0;
    ECRightMerchantsLaunchedRightsMerchantInfoModel merchantInfoModel;
    ECOrderPaymentInfoModel paymentInfo;

    QList<ECRightsMLRightsItemPtr> &itemList() { return m_itemList; }
    const QList<ECRightsMLRightsItemPtr> &itemList() const { return m_itemList; }
    QList<ECRightsMLRightsItemModel> itemListValues() const;
    void setItemList(const QList<ECRightsMLRightsItemModel> &lines);

    const QList<ECRightsOperationModel> &operationList() const { return m_operationList; }
    void setOperationList(const QList<ECRightsOperationModel> &operations);
    // Whether `operation` may be offered to a user holding `tokens`.
    static bool isOffered(const ECRightsOperationModel &operation, const QNPermissionCodes::Granted &tokens);

    bool operator==(const ECRightsMerchantsLaunchedRightsModel &) const = default;

private:
    QList<ECRightsMLRightsItemPtr> m_itemList;
    QList<ECRightsOperationModel> m_operationList;
};
