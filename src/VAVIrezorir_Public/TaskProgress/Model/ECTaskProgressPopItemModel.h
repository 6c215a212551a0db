#pragma once
// One line of the task pop-up's lists: a label, stored with a full-width colon after it, and
// its value.

#include "QNBaseModel.h"

#include <QString>

struct ECTaskProgressPopItemModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString key READ key WRITE setKey)
    Q_PROPERTY(QString value MEMBER value)
public:
    QString value;
    QString key() const { return m_key; }
    void setKey(const QString &key) { m_key = key + QStringLiteral("："); }
    bool operator==(const ECTaskProgressPopItemModel &) const = default;

private:
    QString m_key;
};
