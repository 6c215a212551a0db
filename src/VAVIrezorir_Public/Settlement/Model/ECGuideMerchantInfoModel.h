#pragma once
// The operator of a recharge or settlement. The server's operator wid is the operator id:
// operatorWid answers operatorId whatever was stored under its own name. Value type, any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECGuideMerchantInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 operatorWid READ operatorWid WRITE setOperatorWid)
    Q_PROPERTY(qint64 operatorId MEMBER operatorId)
    Q_PROPERTY(QString operatorPhone MEMBER operatorPhone)

public:
    qint64 operatorId = 0;
    QString operatorPhone;

    qint64 operatorWid() const { return operatorId; }
    void setOperatorWid(qint64 wid) { m_operatorWid = wid; }

    bool operator==(const ECGuideMerchantInfoModel &) const = default;

private:
    qint64 m_operatorWid = 0;
};
