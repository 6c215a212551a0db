#pragma once
// The key/value block of an after-sale record: the rows the detail page groups into sections
// (a row with upSpacing above 0 opens one), the block's id and the buyer's name. The rows are
// shared with the page's sections and cells. A value filled by the model mapper; main thread.

#include "ECShipRecordRows.h"
#include "QNBaseModel.h"
#include "QNCommonCellModel.h"

#include <QJsonArray>
#include <QList>
#include <QString>

struct ECRightsKeyValueInfoModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 keyValueInfoId MEMBER keyValueInfoId)
    Q_PROPERTY(QJsonArray keyValues READ keyValuesJson WRITE setKeyValuesJson)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_CLASSINFO("qn.key.keyValueInfoId", "id")

public:
    qint64 keyValueInfoId = 0;
    QList<QNCommonCellModelPtr> keyValues;
    QString userName;

    QJsonArray keyValuesJson() const { return ECShipRecordRows::toJson(keyValues); }
    // Object elements become rows; anything else in the list is skipped.
    void setKeyValuesJson(const QJsonArray &rows) { keyValues = ECShipRecordRows::fromJson(rows); }

    bool operator==(const ECRightsKeyValueInfoModel &) const = default;
};
