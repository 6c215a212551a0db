#pragma once
// The period picker: a bottom sheet with year and month wheels (and day, when the periods are
// split within days) over the ranking's period tree. "确认" hands the chosen month, day and
// that month's or day's periods back; "取消" and the dimmed area only close it. Made for each
// tap on the bar's button and deleted after it closes. GUI thread.

#include "ECActivityDetailModel.h"
#include "ECPickerSheetController.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECActivityCalendarController : public ECPickerSheetController
{
    Q_OBJECT
public:
    // A null month or day: no row of that column was chosen.
    using ConfirmBlock = std::function<void(const QString &month, const QString &day,
                                            const QList<ECActivityRankDayTimeModel> &periods)>;

    explicit ECActivityCalendarController(QWidget *parent = nullptr);
    ~ECActivityCalendarController() override;

    const QList<ECActivityRankYearTimeModel> &dataSource() const { return m_dataSource; }
    void setDataSource(const QList<ECActivityRankYearTimeModel> &dataSource);
    // Each may be null; a value not in its column selects nothing there.
    void configSelectedYear(const QString &selectedYear, const QString &selectedMon, const QString &selectedDay);
    ConfirmBlock didClickConfirmBlock;

    QStringList titlesForPickView() const { return m_titlesForPickView; }
    int section() const { return m_section; }
    const QStringList &yearsList() const { return m_yearsList; }
    const QStringList &monthsList() const { return m_monthsList; }
    const QStringList &daysList() const { return m_daysList; }
    const QList<ECActivityRankDayTimeModel> &returnDataSource() const { return m_returnDataSource; }
    QString selectedYear() const { return m_selectedYear; }
    QString selectedMonth() const { return m_selectedMonth; }
    QString selectedDay() const { return m_selectedDay; }

    void handleClickConfirmButtonAction() override;

    // The wheels' questions.
    int numberOfSections() override { return m_section; }
    int numberOfRowsInSection(int section) override;
    QWidget *viewForRow(int row, int section) override;
    QStringList titlesForPickView(ECSelectTimerPickerView *pickerView) override;
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override;

protected:
    void viewDidLoad() override;

private:
    QList<ECActivityRankYearTimeModel> m_dataSource;
    QStringList m_titlesForPickView;
    int m_section = 2;
    QStringList m_yearsList;
    QStringList m_monthsList;
    QStringList m_daysList;
    ECActivityRankYearTimeModel m_yearModel;
    ECActivityRankMonthTimeModel m_monModel;
    ECActivityRankDayTimeModel m_dayModel;
    QList<ECActivityRankDayTimeModel> m_returnDataSource;
    QString m_selectedYear;
    QString m_selectedMonth;
    QString m_selectedDay;
};
