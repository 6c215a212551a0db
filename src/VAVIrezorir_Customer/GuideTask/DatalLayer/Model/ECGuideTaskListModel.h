#pragma once
// One guide task (a cyclic task the platform gives a shopping guide for a period: revisit
// customers, promote guide goods, share material or send coupons) as the task list answers it,
// with the time text its row shows: a minute countdown during the task's last 24 hours, the end
// date otherwise. The status codes the task page's tabs and the list request share are here too.
//
// A value filled by QNModelMapper from one element of "pageList"; the list keeps it behind a
// shared pointer, and its countdown state changes only through setEndTime() and
// refreshTimeStr(). The clock is QNClock. Main thread for the time fields.

#include "QNBaseModel.h"

#include <QMetaType>
#include <QString>

#include <memory>

struct ECGuideTaskListModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString cyclicQuestId MEMBER cyclicQuestId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qulonglong questType MEMBER questType)
    Q_PROPERTY(qint64 customerDataRange MEMBER customerDataRange)
    Q_PROPERTY(QString customerDataRangeDesc MEMBER customerDataRangeDesc)
    Q_PROPERTY(QString completionQuantityDesc MEMBER completionQuantityDesc)
    Q_PROPERTY(double completionRate MEMBER completionRate)
    Q_PROPERTY(double beginTime MEMBER beginTime)
    Q_PROPERTY(double endTime READ endTime WRITE setEndTime)
    Q_PROPERTY(qulonglong progressStatus MEMBER progressStatus)
    Q_PROPERTY(qulonglong questStatus MEMBER questStatus)
    Q_PROPERTY(qint64 dataRange MEMBER dataRange)
    Q_PROPERTY(qint64 assessType MEMBER assessType)
    Q_PROPERTY(QString taskProgress MEMBER taskProgress)
    Q_PROPERTY(double taskProgressNum MEMBER taskProgressNum)
    // The client's own; never read from an answer.
    Q_PROPERTY(bool isNeedRefreshTime READ needsRefreshTime)
    Q_PROPERTY(QString timeStr READ timeText)
    Q_PROPERTY(bool isAppointCustomer READ isAppointCustomer)

public:
    // The status codes, the same numbers in requests and in the page's tabs: as
    // `progressStatus` 0 in progress, 1 ended; as `questStatus` 0 not completed, 1 completed;
    // 999 filters on neither.
    static constexpr quint64 kStatusInProgress = 0;
    static constexpr quint64 kStatusEnded = 1;
    static constexpr quint64 kQuestNotCompleted = 0;
    static constexpr quint64 kQuestCompleted = 1;
    static constexpr quint64 kStatusAll = 999;
    // The kinds of `questType`; any other value has no action.
    static constexpr quint64 kQuestRevisit = 1;
    static constexpr quint64 kQuestGoods = 2;
    static constexpr quint64 kQuestMaterial = 3;
    static constexpr quint64 kQuestCoupons = 4;
    static constexpr double kRowHeight = 119;
    static constexpr qint64 kCountdownWindowMs = 86400000;
    static const QString kEndDatePattern;

    ECGuideTaskListModel() { cellHeight = kRowHeight; }

    // The task's id, a signed 64-bit integer carried as decimal text (a number in the answer
    // becomes its whole digits).
    QString cyclicQuestId;
    QString title;
    quint64 questType = 0;
    // 2: customers appointed for this task.
    qint64 customerDataRange = 0;
    QString customerDataRangeDesc;
    QString completionQuantityDesc;
    // 0 empty, 1 full.
    double completionRate = 0;
    // Milliseconds since 1970.
    double beginTime = 0;
    quint64 progressStatus = 0;
    quint64 questStatus = 0;
    qint64 dataRange = 0;
    qint64 assessType = 0;
    QString taskProgress;
    double taskProgressNum = 0;

    double endTime() const { return m_endTime; }
    // Stores the end (milliseconds since 1970) and works the time text out from it: the
    // countdown while the end is less than 24 hours ahead (and the row must keep it current),
    // else the end date with " 结束". An end that is not a positive time shows no time text.
    void setEndTime(double endTime);

    bool isNeedRefreshTime = false;
    QString timeStr;
    bool needsRefreshTime() const { return isNeedRefreshTime; }
    QString timeText() const { return timeStr; }

    // Always from the customer range, never from the answer.
    bool isAppointCustomer() const { return customerDataRange == 2; }
    // The id as the number the working pages take; 0 when the text is no 64-bit integer.
    qint64 cyclicQuestIdNumber() const;

    // Recomputes a running countdown; false (nothing changed) when the text is no countdown.
    // Once the end has passed it switches to the end date and never counts down again.
    bool refreshTimeStr();
    // "%ld时%ld分 后结束" of the remaining milliseconds, whole hours and minutes truncated.
    static QString calcTimeWithTimeInterval(double remainingMs);
    // A millisecond time in the device's time zone, written with `pattern` (QDateTime's letters).
    static QString getTimeStrWithFormatter(const QString &pattern, double timeMs);

    bool operator==(const ECGuideTaskListModel &) const = default;

private:
    QString endDateText() const;

    double m_endTime = 0;
};
Q_DECLARE_METATYPE(ECGuideTaskListModel)

using ECGuideTaskListModelPtr = std::shared_ptr<ECGuideTaskListModel>;
Q_DECLARE_METATYPE(ECGuideTaskListModelPtr)

// One answered page of the task list.
struct ECGuideTaskListPageModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QList<ECGuideTaskListModel> pageList MEMBER pageList)
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    QList<ECGuideTaskListModel> pageList;
    qint64 totalCount = 0;

    bool operator==(const ECGuideTaskListPageModel &) const = default;
};
Q_DECLARE_METATYPE(ECGuideTaskListPageModel)
