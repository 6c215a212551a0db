#pragma once
// The library's date picker: a weekday row, a vertically scrolling grid of months with a
// floating year-month label naming the month at the top, and an optional "确定" bar. The user
// chooses one day or a range of at most maxSelectedDayCount days (an over-long choice is
// shortened, or a new choice begins, without a message); the choice goes to
// selectedActionBlock as (start, end, day count). Days outside canSelectedMinDate...
// canSelectedMaxDate are veiled and take no taps.
//
// sheetCalendarView shows a calendar in a bottom sheet titled "选择日期" that closes when a
// choice is reported. "Today" comes from QNClock. GUI thread; owned by its parent.

#include "PZAlertController.h"
#include "PZCalendarService.h"

#include <QDateTime>
#include <QList>
#include <QPointF>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class PZButton;
class PZCalendarCollectionView;
class PZCalendarDayCell;
class PZCalendarYearMonthView;
class PZMenuBar;
class QLabel;

class PZCalendarView : public QWidget
{
    Q_OBJECT
public:
    using SelectedActionBlock =
        std::function<void(std::optional<QDateTime> startDate, std::optional<QDateTime> endDate, int dayCount)>;

    // Initial values only: no months until reloadCalendarData().
    explicit PZCalendarView(const QRect &frame = QRect(), QWidget *parent = nullptr);
    // The one to use: generates the months and opens on the current one.
    PZCalendarView(const QRect &frame, PZCalendarOptionsType optionsType, bool isShowSure, QWidget *parent = nullptr);
    ~PZCalendarView() override;

    // Shows a calendar in a bottom sheet and returns it. The callback runs once, after the sheet
    // has closed, with the reported choice or (absent, absent, 0).
    static PZCalendarView *sheetCalendarView(PZCalendarOptionsType optionsType, bool isShowSure,
                                             SelectedActionBlock selectedActionBlock);
    // The sheet the calendar is shown in, while it is open.
    PZAlertController *sheetController() const { return m_sheet; }

    int dataStartYear = 0;
    int dataStartMonth = 1;
    int rangMonthCount = 36;
    int maxSelectedDayCount = 7; // below 1 counts as 1
    // An invalid date is no bound (the platform's distant past and future).
    QDateTime canSelectedMinDate;
    QDateTime canSelectedMaxDate;
    std::optional<QDateTime> startDate;
    std::optional<QDateTime> endDate;
    PZCalendarOptionsType optionsType = PZCalendarOptionsType::range;
    bool isShowSure = false;
    SelectedActionBlock selectedActionBlock;

    const QList<PZCalendarMonth> &dataArray() const { return m_dataArray; }
    PZCalendarScrollDirection calendarScrollDirection() const { return m_calendarScrollDirection; }

    PZMenuBar *weekBar();
    PZCalendarYearMonthView *yearMonthView();
    PZCalendarCollectionView *collectionView();
    // The "确定" bar and its button (made at the first layout pass).
    QWidget *sureBar() const { return m_sureBar; }
    PZButton *sureButton() const;

    // Regenerates the months, reloads the grid and scrolls to the current month (the first
    // month when the current one is not generated).
    void reloadCalendarData();

    // The day cell in view showing `date`'s day (00:00 UTC), or null (tests and pages).
    PZCalendarDayCell *cellForDate(const QDateTime &date) const;

protected:
    virtual void initUI();
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void didSelectItem(int section, int item);
    void sureAction();
    void configureCell(PZCalendarDayCell *cell, int section, int item) const;
    static QString monthText(int year, int month);
    int dayCount(const QDateTime &start, const QDateTime &end) const;

    QList<PZCalendarMonth> m_dataArray;
    QPointF m_startContentOffset;
    PZCalendarScrollDirection m_calendarScrollDirection = PZCalendarScrollDirection::none;
    PZMenuBar *m_weekBar = nullptr;
    PZCalendarYearMonthView *m_yearMonthView = nullptr;
    PZCalendarCollectionView *m_collectionView = nullptr;
    QWidget *m_sureBar = nullptr;
    QLabel *m_shadow = nullptr;
    QPointer<PZAlertController> m_sheet;
};
