#pragma once
// One guide task a customer is related to, as the related-task list sends it; whether its row
// hides the bottom line is set on the device (the last row of each received page). Value type.

#include "QNBaseModel.h"

#include <QString>

struct ECGuideTaskCustomerPopListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString title MEMBER title)

public:
    static constexpr double kRowHeight = 50;

    QString cyclicQuestId;
    QString title;
    bool isHideUnderLine = false;

    bool operator==(const ECGuideTaskCustomerPopListModel &) const = default;
};
