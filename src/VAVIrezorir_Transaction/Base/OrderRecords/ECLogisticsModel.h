#pragma once
// One step of a logistics trace, as the trace answers send it (express "itemList" entries and a
// city delivery's "actionList"). The trace pages cache the measured row height in the inherited
// cellHeight. Filled by the model mapper (an express answer's steps by the trace view model's
// field-by-field reader, which gives the same steps); plain value; main thread.

#include "QNBaseModel.h"

#include <QString>

struct ECLogisticsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString content MEMBER content)
    Q_PROPERTY(QString time MEMBER time)
    Q_PROPERTY(QString actionTime MEMBER actionTime)
    // City traces name the step "actionName".
    Q_CLASSINFO("qn.key.content", "content|actionName")

public:
    QString content;
    QString time;       // already formatted
    QString actionTime; // a time stamp, seconds or milliseconds

    // The time a trace page shows: the stamp formatted when there is one, else time as it is.
    QString shownTime() const;

    bool operator==(const ECLogisticsModel &) const = default;
};
