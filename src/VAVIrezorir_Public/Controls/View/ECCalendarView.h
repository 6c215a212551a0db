#pragma once
// A vertically scrolling calendar of 24 months (a year before the current month to eleven
// after) on which the user picks a date range by tapping its first and then its last day.
// The week header stays on top; month headers stay pinned while their month scrolls. Only the
// visible day cells exist; they are reused as the grid scrolls. When a tap completes the
// range, didSelectedDateBlock gets 00:00:00 of the first day and 23:59:59 of the last.
// GUI thread; owns its month list and its cells.

#include "ECCalendarHelper.h"

#include <QWidget>

#include <functional>
#include <optional>

class QAbstractScrollArea;
class ECCalendarCollectionHeader;
class ECCalendarCollectionViewCell;
class ECCalendarWeekHeaderView;
class ECCalendarGridArea;

class ECCalendarView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCalendarView(QWidget *parent = nullptr);
    ~ECCalendarView() override;

    const QList<ECCalendarMonthModel> &dataSource() const { return m_dataSource; }
    std::optional<QDateTime> startDate() const { return m_startDate; }
    std::optional<QDateTime> endDate() const { return m_endDate; }
    void setStartDate(const std::optional<QDateTime> &date) { m_startDate = date; }
    void setEndDate(const std::optional<QDateTime> &date) { m_endDate = date; }
    std::function<void(const QDateTime &start, const QDateTime &end)> didSelectedDateBlock;

    // Stores both unchanged, redraws and, with a start, scrolls to it; the block is not called.
    void configStartDate(const std::optional<QDateTime> &startDate, const std::optional<QDateTime> &endDate);
    // Centres the first shown cell of that calendar day; nothing when no shown day matches.
    void scrollToDate(const QDateTime &date);

    QAbstractScrollArea *collectionView() const;
    ECCalendarWeekHeaderView *weekHeaderView() const { return m_weekHeader; }
    // The visible cell of a day, or null when it is scrolled out of view.
    ECCalendarCollectionViewCell *cellForDate(const QDate &date) const;
    // The visible header of a month (section), or null.
    ECCalendarCollectionHeader *headerForSection(int section) const;
    void reloadData();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    void applyPendingScroll();
    friend class ECCalendarGridArea;
    void didSelectItem(const ECCalendarDayModel &model);

    QList<ECCalendarMonthModel> m_dataSource;
    std::optional<QDateTime> m_startDate;
    std::optional<QDateTime> m_endDate;
    ECCalendarWeekHeaderView *m_weekHeader = nullptr;
    ECCalendarGridArea *m_grid = nullptr;
    std::optional<QDateTime> m_pendingScroll;
};
