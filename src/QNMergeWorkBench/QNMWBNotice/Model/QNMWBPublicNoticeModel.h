#pragma once
// One announcement of a list: id (JSON "id"), title, type, tags and the display time. The
// server's time (milliseconds since 1970) is kept as "yyyy/MM/dd HH:mm" in local time; a time
// that is no number reads as 0. Value type.

#include "QNBaseModel.h"

#include <QString>
#include <QStringList>

struct QNMWBPublicNoticeModel : QNBaseModel
{
    Q_GADGET
    Q_CLASSINFO("qn.key.annId", "id")
    Q_PROPERTY(QString annId MEMBER annId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString annType MEMBER annType)
    Q_PROPERTY(QStringList annLabel MEMBER annLabel)
    Q_PROPERTY(QString createTime READ createTime WRITE setCreateTime)

public:
    static constexpr double kHeightWithTags = 119.5;
    static constexpr double kHeightWithoutTags = 85;

    QString annId;
    QString title;
    QString annType;
    QStringList annLabel;

    QString createTime() const { return m_createTime; }
    void setCreateTime(const QString &milliseconds);
    // The row's height: with tags the card holds a line and a tag row more.
    double rowHeight() const { return annLabel.isEmpty() ? kHeightWithoutTags : kHeightWithTags; }

    bool operator==(const QNMWBPublicNoticeModel &) const = default;

private:
    QString m_createTime;
};
