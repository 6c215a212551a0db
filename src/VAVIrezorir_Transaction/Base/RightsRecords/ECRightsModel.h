#pragma once
// One after-sale case as a list row, as the re-read after an operation answers it, and as the
// detail page hands the case on to the pages it opens: which case and order, its goods line,
// refund figures and status, and the operations the signed-in user may run on it now.
//
// The record settles two things itself while it is filled:
//  - operationList keeps what the detail record keeps (ECRightsOperationModel::keptForUser) and
//    also drops the return-logistics entry (10), which only the detail page offers;
//  - businessTypes follows bizInfoList on every write: 1, or 2 (a suit case) once a line kind
//    12, 13 or 32 is in it; a record given no bizInfoList keeps what it had (0 at first).
// cellHeight is the list row's height: 185, 235 with at least one kept operation, 15 more with a
// distribution status text; it is worked out again on each write of either field, so the order
// in which the mapper writes them does not matter.
//
// The server's "id" is rightsId (a "rightsId" key is not read). A value filled by the model
// mapper (or made from a detail record); main thread.

#include "ECOrderGoodsModel.h"
#include "ECRightsCustomFieldVoModel.h"
#include "ECRightsGoodsModel.h"
#include "ECRightsOperationModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECRightsDetailModel;

struct ECRightsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 rightsId MEMBER rightsId)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(QString rightsTypeLabel MEMBER rightsTypeLabel)
    Q_PROPERTY(qint64 rightsType MEMBER rightsType)
    Q_PROPERTY(qint64 orderRightsSource MEMBER orderRightsSource)
    Q_PROPERTY(qint64 refundMethod MEMBER refundMethod)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString goodTitle MEMBER goodTitle)
    Q_PROPERTY(QString skuName MEMBER skuName)
    Q_PROPERTY(qint64 skuNum MEMBER skuNum)
    Q_PROPERTY(double refundAmount MEMBER refundAmount)
    Q_PROPERTY(double refundBalance MEMBER refundBalance)
    Q_PROPERTY(qint64 refundPoints MEMBER refundPoints)
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(qint64 actualRightsStatus MEMBER actualRightsStatus)
    Q_PROPERTY(QString rightsStatusName MEMBER rightsStatusName)
    Q_PROPERTY(QList<ECRightsOperationModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(QString amountReturnFailCode MEMBER amountReturnFailCode)
    Q_PROPERTY(qint64 bizType MEMBER bizType)
    Q_PROPERTY(qint64 businessTypes MEMBER businessTypes)
    Q_PROPERTY(QList<ECOrderGoodsBizInfoModel> bizInfoList READ bizInfoList WRITE setBizInfoList)
    Q_PROPERTY(ECOrderTagInfoModel tagInfo MEMBER tagInfo)
    Q_PROPERTY(QString distributionRightsStatusName READ distributionRightsStatusName WRITE
                   setDistributionRightsStatusName)
    Q_PROPERTY(qint64 defaultAddressType MEMBER defaultAddressType)
    Q_PROPERTY(ECRightsCustomFieldVoModel rightsOuterCustomFieldVo MEMBER rightsOuterCustomFieldVo)
    Q_PROPERTY(bool showFreightInsuranceInfo MEMBER showFreightInsuranceInfo)
    Q_PROPERTY(ECRightsGoodsModel goods MEMBER goods)
    Q_CLASSINFO("qn.key.rightsId", "id")

public:
    // Row heights of the after-sale list.
    static constexpr double PlainRowHeight = 185;
    static constexpr double OperationsRowHeight = 235;
    static constexpr double DistributionExtraHeight = 15;
    static constexpr qint64 ReturnWithRefundType = 1;
    static constexpr qint64 ExchangeType = 5;
    static constexpr qint64 SuitBusinessTypes = 2;

    ECRightsModel() { cellHeight = PlainRowHeight; }

    qint64 rightsId = 0;
    qint64 orderNo = 0;
    QString rightsTypeLabel;
    qint64 rightsType = 0;       // 1 a return with refund, 5 an exchange
    qint64 orderRightsSource = 0;
    qint64 refundMethod = 0;     // 0 back to the buyer's payment account, 1 by other channels
    QString imageUrl;
    QString goodTitle;
    QString skuName;
    qint64 skuNum = 0;
    double refundAmount = 0;
    double refundBalance = 0;
    qint64 refundPoints = 0;
    qint64 rightsStatus = 0;
    qint64 actualRightsStatus = 0; // 1: a refusal asks for its reason
    QString rightsStatusName;
    QString amountReturnFailCode;  // "NOTENOUGH", "FAIL", "USER_ACCOUNT_ABNORMAL", …
    qint64 bizType = 0;
    qint64 businessTypes = 0;      // derived from bizInfoList (2: a suit case)
    ECOrderTagInfoModel tagInfo;
    qint64 defaultAddressType = 0; // 0: the merchant has no default return address
    ECRightsCustomFieldVoModel rightsOuterCustomFieldVo;
    bool showFreightInsuranceInfo = false;
    // The goods line as a detail record carries it (a list row has the flat fields above).
    ECRightsGoodsModel goods;

    const QList<ECRightsOperationModel> &operationList() const { return m_operationList; }
    // Filters as described above, stores, and works the row height out again.
    void setOperationList(const QList<ECRightsOperationModel> &operations);

    const QList<ECOrderGoodsBizInfoModel> &bizInfoList() const { return m_bizInfoList; }
    // Stores the list and derives businessTypes.
    void setBizInfoList(const QList<ECOrderGoodsBizInfoModel> &list);

    const QString &distributionRightsStatusName() const { return m_distributionRightsStatusName; }
    void setDistributionRightsStatusName(const QString &text);

    bool isSuit() const { return businessTypes == SuitBusinessTypes; }

    // The case of a detail record as a row (the detail's operations filtered as a row's).
    static ECRightsModel fromDetail(const ECRightsDetailModel &detail);

    bool operator==(const ECRightsModel &) const = default;

private:
    void refreshCellHeight();

    QList<ECRightsOperationModel> m_operationList;
    QList<ECOrderGoodsBizInfoModel> m_bizInfoList;
    QString m_distributionRightsStatusName;
};
