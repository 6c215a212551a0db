#pragma once
// One system announcement to group leaders as the server sends it in "pageList". The publishing
// time arrives as an epoch timestamp text (11 or more digits milliseconds, fewer seconds) and is
// kept as the band's date text "yyyy-MM-dd HH:mm:ss" and the detail's "yyyy年MM月dd日 HH:mm";
// an empty time gives empty texts. Shared between the list, its row and the detail; main thread.

#include "QNBaseModel.h"

#include <QString>

#include <memory>

struct ECGroupBuyAnnouncementListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString noticeTitle MEMBER noticeTitle)
    Q_PROPERTY(QString noticeContent MEMBER noticeContent)
    Q_PROPERTY(QString pushTime READ pushTime WRITE setPushTime)
    Q_PROPERTY(QString pushDetailTime READ pushDetailTime)

public:
    QString noticeTitle;
    QString noticeContent;

    QString pushTime() const { return m_pushTime; }
    // Stores both date texts of the timestamp; the raw value is not kept.
    void setPushTime(const QString &stamp);
    QString pushDetailTime() const { return m_pushDetailTime; }

    bool operator==(const ECGroupBuyAnnouncementListModel &) const = default;

private:
    QString m_pushTime;
    QString m_pushDetailTime;
};
using ECGroupBuyAnnouncementListModelPtr = std::shared_ptr<ECGroupBuyAnnouncementListModel>;

// The "data" of an announcement page.
struct ECGroupBuyAnnouncementListDataModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGroupBuyAnnouncementListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECGroupBuyAnnouncementListModel> pageList;
    qint64 totalCount = 0;
};
