#pragma once
// One after-sale case as "ec/rights/rightsDetail" answers it: the goods line, the buyer's return
// shipment, the refund account and amounts, the merchant's return address, the key/value rows,
// the evidence pictures, the merchant's flag and the operations offered. The detail page, its
// cells, the return-logistics entry and the flag page read it. The server's "id" is rightsId
// (a "rightsId" key is not read). operationList keeps, on every write (the mapper's included),
// only the operations the signed-in user's permission codes grant and drops the offline-transfer
// refund where that is not offered; the gateway checks every operation again. A value filled by
// the model mapper; main thread.

#include "ECOrderGoodsModel.h"
#include "ECRightsCustomFieldVoModel.h"
#include "ECRightsDeliveryInfoModel.h"
#include "ECRightsGoodsModel.h"
#include "ECRightsKeyValueInfoModel.h"
#include "ECRightsOperationModel.h"
#include "ECRightsRefundAccountInfoModel.h"
#include "ECRightsRightsAddressInfoModel.h"
#include "QNBaseModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>
#include <QStringList>

struct ECRightsDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rightsId MEMBER rightsId)
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(qint64 referOrderType MEMBER referOrderType)
    Q_PROPERTY(qint64 actualRightsStatus MEMBER actualRightsStatus)
    Q_PROPERTY(QString rightsStatusName MEMBER rightsStatusName)
    Q_PROPERTY(qint64 orderRightsSource MEMBER orderRightsSource)
    Q_PROPERTY(ECRightsGoodsModel goods MEMBER goods)
    Q_PROPERTY(qint64 refundMethod MEMBER refundMethod)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(double refundAmount MEMBER refundAmount)
    Q_PROPERTY(double refundBalance MEMBER refundBalance)
    Q_PROPERTY(qint64 refundPoints MEMBER refundPoints)
    Q_PROPERTY(qint64 rightsType MEMBER rightsType)
    Q_PROPERTY(qint64 defaultAddressType MEMBER defaultAddressType)
    Q_PROPERTY(QString rightsTypeLabel MEMBER rightsTypeLabel)
    Q_PROPERTY(QString rightsReason MEMBER rightsReason)
    Q_PROPERTY(ECRightsDeliveryInfoModel deliveryInfo MEMBER deliveryInfo)
    Q_PROPERTY(ECRightsRefundAccountInfoModel refundAccountInfo MEMBER refundAccountInfo)
    Q_PROPERTY(ECRightsRightsAddressInfoModel defaultReturnAddress MEMBER defaultReturnAddress)
    Q_PROPERTY(QList<ECRightsOperationModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(ECRightsKeyValueInfoModel keyValueInfo MEMBER keyValueInfo)
    Q_PROPERTY(QString flagContent MEMBER flagContent)
    Q_PROPERTY(qint64 flagRank MEMBER flagRank)
    Q_PROPERTY(QString autoHandleText MEMBER autoHandleText)
    Q_PROPERTY(QJsonArray reasonImageUrlList READ reasonImageUrlListJson WRITE setReasonImageUrlListJson)
    Q_PROPERTY(QString amountReturnFailReason MEMBER amountReturnFailReason)
    Q_PROPERTY(QString amountReturnFailCode MEMBER amountReturnFailCode)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(QString distributionRightsStatusName MEMBER distributionRightsStatusName)
    Q_PROPERTY(QList<ECOrderGoodsBizInfoModel> bizInfoList MEMBER bizInfoList)
    Q_PROPERTY(QStringList returnGoodsDes MEMBER returnGoodsDes)
    Q_PROPERTY(ECOrderTagInfoModel tagInfo MEMBER tagInfo)
    Q_PROPERTY(ECRightsCustomFieldVoModel rightsOuterCustomFieldVo MEMBER rightsOuterCustomFieldVo)
    Q_PROPERTY(bool showFreightInsuranceInfo MEMBER showFreightInsuranceInfo)
    Q_CLASSINFO("qn.key.rightsId", "id")

public:
    static constexpr qint64 ExchangeType = 5;

    qint64 rightsId = 0;
    qint64 rightsStatus = 0;
    qint64 referOrderType = 0;
    qint64 actualRightsStatus = 0;
    QString rightsStatusName;
    qint64 orderRightsSource = 0;
    ECRightsGoodsModel goods;
    qint64 refundMethod = 0;
    qint64 orderNo = 0;
    double refundAmount = 0;
    double refundBalance = 0;
    qint64 refundPoints = 0;
    qint64 rightsType = 0; // 5: an exchange
    qint64 defaultAddressType = 0;
    QString rightsTypeLabel;
    QString rightsReason;
    ECRightsDeliveryInfoModel deliveryInfo;
    ECRightsRefundAccountInfoModel refundAccountInfo;
    ECRightsRightsAddressInfoModel defaultReturnAddress;
    ECRightsKeyValueInfoModel keyValueInfo;
    QString flagContent;
    qint64 flagRank = 0; // 1 to 5, 0 none
    QString autoHandleText;
    // The evidence pictures in the order sent; an entry that is no text reads as empty text.
    QStringList reasonImageUrlList;
    QString amountReturnFailReason;
    QString amountReturnFailCode;
    qint64 bizType = 0;
    QString distributionRightsStatusName;
    QList<ECOrderGoodsBizInfoModel> bizInfoList;
    QStringList returnGoodsDes;
    ECOrderTagInfoModel tagInfo;
    ECRightsCustomFieldVoModel rightsOuterCustomFieldVo;
    bool showFreightInsuranceInfo = false;

    const QList<ECRightsOperationModel> &operationList() const { return m_operationList; }
    // Keeps, in order, the operations the permission codes grant (ECRightsOperationModel::
    // isPermitted); a kept offline-transfer refund (7) stays only while hasRightOfflinetransfer
    // answers yes. An empty list clears.
    void setOperationList(const QList<ECRightsOperationModel> &operations);

    QJsonArray reasonImageUrlListJson() const;
    void setReasonImageUrlListJson(const QJsonArray &urls);

    bool operator==(const ECRightsDetailModel &) const = default;

private:
    QList<ECRightsOperationModel> m_operationList;
};
