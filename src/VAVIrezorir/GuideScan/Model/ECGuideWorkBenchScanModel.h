#pragma once
// One kind of the guide's scan page: 0 self-pickup verification, 1 coupon verification,
// 2 customer lookup, 3 goods lookup, with its button title.

#include "QNBaseModel.h"

#include <QString>

struct ECGuideWorkBenchScanModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(quint64 currentType MEMBER currentType)
    Q_PROPERTY(QString currentName MEMBER currentName)

public:
    quint64 currentType = 0;
    QString currentName;

    bool operator==(const ECGuideWorkBenchScanModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideWorkBenchScanModel)
