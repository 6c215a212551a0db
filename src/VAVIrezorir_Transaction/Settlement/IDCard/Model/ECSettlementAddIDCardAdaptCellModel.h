#pragma once
// One row of the new-ID-card form: the text row (name and number as typed) or one side's photo
// row (its pictures and captions, and the watermarked photo's address once uploaded). The page
// and the photo uploads share the row through a pointer, so a finished upload lands in the row
// it was started for. Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECSettlementAddIDCardAdaptCellModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cellClassName MEMBER cellClassName)
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString IDCardNumber MEMBER IDCardNumber)
    Q_PROPERTY(QString scanTipText MEMBER scanTipText)
    Q_PROPERTY(QString placehoderImage MEMBER placehoderImage)
    Q_PROPERTY(QString placeholderTipText MEMBER placeholderTipText)
    Q_PROPERTY(bool isFrontImage MEMBER isFrontImage)
    Q_PROPERTY(QString waterMarkImageUrl MEMBER waterMarkImageUrl)

public:
    QString cellClassName;
    QString name;
    QString IDCardNumber;
    QString scanTipText;
    QString placehoderImage; // picture name shown while the side has no photo
    QString placeholderTipText;
    bool isFrontImage = false;
    QString waterMarkImageUrl; // empty while the side has no photo

    bool hasPhoto() const { return !waterMarkImageUrl.isEmpty(); }
    bool operator==(const ECSettlementAddIDCardAdaptCellModel &) const = default;
};

using ECSettlementAddIDCardAdaptCellModelPtr = std::shared_ptr<ECSettlementAddIDCardAdaptCellModel>;
Q_DECLARE_METATYPE(ECSettlementAddIDCardAdaptCellModelPtr)
