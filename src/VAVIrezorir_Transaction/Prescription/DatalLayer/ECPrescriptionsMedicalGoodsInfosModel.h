#pragma once
// One prescribed goods line of a prescription form ("medicalGoodsInfos"), in server order: the
// goods, its picture, the quantity and the pack size text shown under the name ("0.25g*24粒"). A value
// filled by the model mapper; main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECPrescriptionsMedicalGoodsInfosModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString goodsTitle MEMBER goodsTitle)
    Q_PROPERTY(qint64 goodsId MEMBER goodsId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(qint64 skuNum MEMBER skuNum)
    Q_PROPERTY(QString unit MEMBER unit)

public:
    QString goodsTitle;
    qint64 goodsId = 0;
    QString imageUrl;
    qint64 skuNum = 0; // the quantity
    QString unit;      // the pack size text

    bool operator==(const ECPrescriptionsMedicalGoodsInfosModel &) const = default;
};

using ECPrescriptionsMedicalGoodsInfosModelPtr = std::shared_ptr<ECPrescriptionsMedicalGoodsInfosModel>;
