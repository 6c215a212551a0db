#pragma once
// One single goods item inside a combination order line, as the server lists it. Every field
// is text, whatever type the answer used. A value filled by the mapper; any thread.

#include "QNBaseModel.h"

#include <QString>

struct ECTSGoodsCombinationModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString orderNo MEMBER orderNo)
    Q_PROPERTY(QString orderItemId MEMBER orderItemId)
    Q_PROPERTY(QString imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString productCode MEMBER productCode)
    Q_PROPERTY(QString singleProductTitle MEMBER singleProductTitle)
    Q_PROPERTY(QString combineProductTitle MEMBER combineProductTitle)
    Q_PROPERTY(QString singleProductNum MEMBER singleProductNum)
    Q_PROPERTY(QString singleProductId MEMBER singleProductId)
    Q_PROPERTY(QString productAttribute MEMBER productAttribute)
public:
    QString orderNo;
    QString orderItemId;
    QString imageUrl;
    QString productCode;
    QString singleProductTitle;
    QString combineProductTitle;
    QString singleProductNum;
    QString singleProductId;
    QString productAttribute;

    bool operator==(const ECTSGoodsCombinationModel &) const = default;
};
