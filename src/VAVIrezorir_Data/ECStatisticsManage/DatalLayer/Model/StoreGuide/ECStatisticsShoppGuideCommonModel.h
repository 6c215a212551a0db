#pragma once
// One title/detail row of the guide detail page; `type` is the kind the creating page gives it.
// Main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECStatisticsShoppGuideCommonModel : QNBaseModel
{
    Q_GADGET

public:
    QString title;
    QString detail;
    bool showArrow = false; // the row opens something
    quint64 type = 0;
};
using ECStatisticsShoppGuideCommonModelPtr = std::shared_ptr<ECStatisticsShoppGuideCommonModel>;
