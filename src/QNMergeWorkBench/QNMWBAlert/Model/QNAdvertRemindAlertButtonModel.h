#pragma once
// One button of a server reminder. Value type.

#include <QObject>
#include <QString>

struct QNAdvertRemindAlertButtonModel
{
    Q_GADGET
    Q_PROPERTY(QString buttonType MEMBER buttonType)
    Q_PROPERTY(QString buttonName MEMBER buttonName)
    Q_PROPERTY(QString buttonLinkUrl MEMBER buttonLinkUrl)

public:
    QString buttonType;
    QString buttonName;
    // Virtual route URL; empty: the button only closes the reminder.
    QString buttonLinkUrl;

    bool operator==(const QNAdvertRemindAlertButtonModel &) const = default;
};

Q_DECLARE_METATYPE(QNAdvertRemindAlertButtonModel)
