#pragma once
// One after-sale case as a list row, and as the detail page hands the case on to the pages it
// opens: which case and order, whether it carries freight insurance, its refund figures and the
// operations offered. operationList filters as the detail record does and also drops the
// return-logistics entry (10), which only the detail page offers. A value filled by the model
// mapper (or made from a detail record); main thread.

#include "ECOrderGoodsModel.h"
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
    Q_PROPERTY(qint64 orderRightsSource MEMBER orderRightsSource)
    Q_PROPERTY(qint64 defaultAddressType MEMBER defaultAddressType)
    Q_PROPERTY(qint64 businessTypes MEMBER businessTypes)
    Q_PROPERTY(qint64 rightsStatus MEMBER rightsStatus)
    Q_PROPERTY(qint64 actualRightsStatus MEMBER actualRightsStatus)
    Q_PROPERTY(qint64 rightsType MEMBER rightsType)
    Q_PROPERTY(qint64 refundMethod MEMBER refundMethod)
    Q_PROPERTY(double refundAmount MEMBER refundAmount)
    Q_PROPERTY(double refundBalance MEMBER refundBalance)
    Q_PROPERTY(qint64 refundPoints MEMBER refundPoints)
    Q_PROPERTY(QString amountReturnFailCode MEMBER amountReturnFailCode)
    Q_PROPERTY(bool showFreightInsuranceInfo MEMBER showFreightInsuranceInfo)
    Q_PROPERTY(ECRightsGoodsModel goods MEMBER goods)
    Q_PROPERTY(QList<ECRightsOperationModel> operationList READ operationList WRITE setOperationList)
    Q_CLASSINFO("qn.key.rightsId", "id")

public:
    qint64 rightsId = 0;
    qint64 orderNo = 0;
    QString rightsTypeLabel;
    qint64 orderRightsSource = 0;
    qint64 defaultAddressType = 0;
    qint64 businessTypes = 0;
    QList<ECOrderGoodsBizInfoModel> bizInfoList_;
    void setBizInfoList(const QList<ECOrderGoodsBizInfoModel> &l) { bizInfoList_ = l; businessTypes = 1; for (auto &b : l) if (b.bizType == 12 || b.bizType == 13 || b.bizType == 32) { businessTypes = 2; break; } }
    qint64 rightsStatus = 0;
    qint64 actualRightsStatus = 0;
    qint64 rightsType = 0;
    qint64 refundMethod = 0;
    double refundAmount = 0;
    double refundBalance = 0;
    qint64 refundPoints = 0;
    QString amountReturnFailCode;
    bool showFreightInsuranceInfo = false;
    ECRightsGoodsModel goods;

    const QList<ECRightsOperationModel> &operationList() const { return m_operationList; }
    void setOperationList(const QList<ECRightsOperationModel> &operations);

    // The case of a detail record as a row (the detail's operations filtered as a row's).
    static ECRightsModel fromDetail(const ECRightsDetailModel &detail);

    bool operator==(const ECRightsModel &) const = default;

private:
    QList<ECRightsOperationModel> m_operationList;
};
