#pragma once
// The state of one range calendar: the 24 months shown (from the current month a year ago to
// the month before the current month a year ahead, the current month at index 12), the chosen
// start and end days, and the rules by which taps choose them. The months live in the base's
// dataList as QNCalendarModel. Times are seconds; the end is the last second of its day.
// Owned by its calendar page; main thread.

#include "QNBaseViewModel.h"
#include "QNCalendarModel.h"

#include <functional>
#include <optional>

class QNCalendarViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit QNCalendarViewModel(QObject *parent = nullptr);

    bool hasStart() const { return m_hasStart; }
    bool hasEnd() const { return m_hasEnd; }
    qint64 startTimeStamp() const { return m_startTimeStamp; }
    qint64 endTimeStamp() const { return m_endTimeStamp; }
    // Handed back unchanged with a completed range; the calendar does not read them.
    qint64 section = 0;
    qint64 itemIndex = 0;
    // Longest range in days for the checks below; negative means no limit.
    qint64 maxDays = -1;
    // Shortest gap for checkSelectionDay.
    qint64 minDays = -1;

    int monthCount() const { return int(dataList().size()); }
    // The month at `section`, or null outside the list.
    QNCalendarModelPtr monthAt(qint64 section) const;
    QNCalendarDayModelPtr dayAt(qint64 section, qint64 itemIndex) const;

    // Appends the 24 months.
    void prepareData();
    // The start's month, or 12 (the current month) with no start.
    qint64 getScrollToRowNum() const;
    // Applies one tap on a day; the month rows (month indexes) to redraw.
    QList<qint64> dataHandleWithSection(qint64 section, qint64 itemIndex);
    // Marks (true) or clears (false) the days strictly between start and end.
    QList<qint64> setIncludeStatus(bool include);
    // Clears the marks and marks the range holding the two days (seconds); false when the
    // month list is empty or that range is already shown.
    bool isResetDataListWithStartTimeStamp(qint64 startTimeStamp, qint64 endTimeStamp);
    // Whether taking the tapped day as the end would make the range longer than maxDays
    // (both days counted); either direction from the start.
    bool beyondMaxDays(qint64 section, qint64 itemIndex) const;
    // The tapped day as an end: 0 acceptable, 1 shorter than minDays, 2 maxDays or longer.
    void checkSelectionDay(qint64 section, qint64 itemIndex, const std::function<void(qint64 result)> &checkResultBlock) const;
    // Days from the first "yyyy/MM/dd" date to the second (negative when the second is earlier).
    static qint64 compareDate(const QString &startStr, const QString &endStr);
    qint64 getSectionWithTimeStamp(double timeStamp) const;
    qint64 getItemIndexWithTimeStamp(double timeStamp) const;
    // "yyyy/MM/dd" of the start, or "start-end" when the two days differ.
    QString getDateStr() const;
    static QString getTimeStr(double timeStamp);

private:
    void markStart(qint64 section, qint64 itemIndex);
    void clearStart();
    void clearEnd();
    bool isShownDay(qint64 section, qint64 timeStamp) const;
    // |days| from the start to the tapped day, or -1 when no open start or no such day.
    qint64 gapToTappedDay(qint64 section, qint64 itemIndex) const;

    bool m_hasStart = false;
    bool m_hasEnd = false;
    qint64 m_startSection = -1;
    qint64 m_startItemIndex = -1;
    qint64 m_endSection = -1;
    qint64 m_endItemIndex = -1;
    qint64 m_startTimeStamp = -1;
    qint64 m_endTimeStamp = -1;
};
