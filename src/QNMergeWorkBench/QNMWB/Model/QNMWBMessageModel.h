#pragma once
// One line of the latest-messages card: the message text and its display time. Value type.

#include "QNBaseModel.h"

#include <QString>

struct QNMWBMessageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString document MEMBER document)
    Q_PROPERTY(QString lastTime READ lastTime WRITE setLastTime)

public:
    QString document;

    QString lastTime() const { return m_lastTime; }
    // Takes milliseconds since 1970 (as text) and keeps "MM/dd HH:mm" in local time; an empty
    // value, or one that is no number, keeps "".
    void setLastTime(const QString &milliseconds);

    bool operator==(const QNMWBMessageModel &) const = default;

private:
    QString m_lastTime;
};

Q_DECLARE_METATYPE(QNMWBMessageModel)
