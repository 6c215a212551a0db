#pragma once
// One tab of the navigation title's tab row: its title and the count its badge shows (0 or
// less hides the badge). `type` and the inherited row height are the owner's; the row reads
// neither. Shared between the owner and the row, so the owner can change `count` and ask the
// row to show it again.

#include "QNBaseModel.h"

#include <QString>

struct QNPageNavcTitleModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 count MEMBER count)
    Q_PROPERTY(qint64 type MEMBER type)

public:
    QString title;
    qint64 count = 0;
    qint64 type = 0;

    bool operator==(const QNPageNavcTitleModel &) const = default;
};
