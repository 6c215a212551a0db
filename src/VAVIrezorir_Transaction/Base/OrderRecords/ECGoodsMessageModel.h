#pragma once
// One message field the buyer filled in for a goods line (its name, key, value and kind). The
// order line only carries a list of them; the order detail's message page shows them. A value
// filled by the model mapper.

#include "QNBaseModel.h"

#include <QString>

struct ECGoodsMessageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QString key MEMBER key)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(qint64 type MEMBER type)

public:
    QString name;
    QString key;
    QString value;
    qint64 type = 0;

    bool operator==(const ECGoodsMessageModel &) const = default;
};
