/*
 * Feeds the picker's wheels from a tree of years, months and days and remembers what is chosen.
 * setDataSource fills the columns and decides whether there is a day column, and
 * configSelectedYear then moves the wheels to given values. A choice in one column refills the
 * column to its right, which makes a new choice there, so a change of year runs on through
 * didselectRow. Confirming hands out the last chosen texts and periods.
 */
#include "ECActivityCalendarController.h"

ECActivityCalendarController::ECActivityCalendarController(QWidget *parent)
    : ECPickerSheetController(QStringLiteral("activityCalendarSheet"), parent)
{
    // The sheet and the wheels exist from creation on, so the bar can feed them at once.
    loadViewIfNeeded();
}

ECActivityCalendarController::~ECActivityCalendarController() = default;

void ECActivityCalendarController::viewDidLoad()
{
    m_section = 2;
    ECPickerSheetController::viewDidLoad();
}

void ECActivityCalendarController::setDataSource(const QList<ECActivityRankYearTimeModel> &dataSource)
{
    m_dataSource = dataSource;
    QStringList titles{QStringLiteral("年"), QStringLiteral("月")};
    m_yearsList.clear();
    m_monthsList.clear();
    m_daysList.clear();
    for (const auto &year : dataSource)
        m_yearsList.append(QString::number(year.rankYear));
    m_yearModel = dataSource.isEmpty() ? ECActivityRankYearTimeModel() : dataSource.first();
    // Each empty list falls back to a default model, whose own lists are then taken as empty too,
    // so first() is never called on an empty list.
    m_monModel = m_yearModel.rankMonthList.isEmpty() ? ECActivityRankMonthTimeModel() : m_yearModel.rankMonthList.first();
    m_dayModel = m_monModel.rankDayList.isEmpty() ? ECActivityRankDayTimeModel() : m_monModel.rankDayList.first();
    for (const auto &month : m_yearModel.rankMonthList)
        m_monthsList.append(QString::number(month.rankMonth));
    QStringList days;
    for (const auto &day : m_monModel.rankDayList)
        days.append(QString::number(day.rankDay));
    // The first day of the first month of the first year decides for the whole tree. If it has
    // time periods, the day column, its title and the third section are added; otherwise the day
    // list stays empty here.
    if (!m_dayModel.rankTimeList.isEmpty()) {
        m_daysList = days;
        titles.append(QStringLiteral("日"));
        m_section = 3;
    }
    m_titlesForPickView = titles;
    // Comes last, once the lists, titles and section count that the wheels ask for are all set.
    pickerView()->setUpView();
}

void ECActivityCalendarController::configSelectedYear(const QString &selectedYear, const QString &selectedMon,
                                                      const QString &selectedDay)
{
    // Null means no year was given and picks the first row. A value that is not found moves
    // nothing: with years 2023 and 2024, "2024" selects row 1 and "2025" leaves the wheel alone.
    // Columns are handled from left to right because a choice on the left refills the list to its
    // right.
    if (!selectedYear.isNull()) {
        const qsizetype at = m_yearsList.indexOf(selectedYear);
        if (at >= 0)
            pickerView()->selectRow(int(at), 0);
    } else {
        pickerView()->selectRow(0, 0);
    }
    if (!selectedMon.isNull()) {
        const qsizetype at = m_monthsList.indexOf(selectedMon);
        if (at >= 0)
            pickerView()->selectRow(int(at), 1);
    }
    if (!selectedDay.isNull() && !m_daysList.isEmpty()) {
        const qsizetype at = m_daysList.indexOf(selectedDay);
        if (at >= 0)
            pickerView()->selectRow(int(at), 2);
    }
}

int ECActivityCalendarController::numberOfRowsInSection(int section)
{
    switch (section) {
    case 0:
        return int(m_yearsList.size());
    case 1:
        return int(m_monthsList.size());
    case 2:
        return int(m_daysList.size());
    default:
        return 0;
    }
}

QWidget *ECActivityCalendarController::viewForRow(int row, int section)
{
    const QStringList &list = section == 0 ? m_yearsList : section == 1 ? m_monthsList : m_daysList;
    // Rows past the end wrap round: with 12 months, row 13 shows the entry at index 1. The empty
    // test also keeps the remainder from dividing by zero.
    return rowLabel(list.isEmpty() ? QString() : list.at(row % list.size()));
}

QStringList ECActivityCalendarController::titlesForPickView(ECSelectTimerPickerView *)
{
    return m_titlesForPickView;
}

void ECActivityCalendarController::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    if (section == 0) {
        if (row < 0 || row >= m_dataSource.size())
            return;
        m_yearModel = m_dataSource.at(row);
        m_monthsList.clear();
        for (const auto &month : m_yearModel.rankMonthList)
            m_monthsList.append(QString::number(month.rankMonth));
        // Rebuilding the month column selects one of its rows, which comes back here.
        pickerView()->updateColumn(1);
    } else if (section == 1) {
        if (row < 0 || row >= m_yearModel.rankMonthList.size())
            return;
        m_monModel = m_yearModel.rankMonthList.at(row);
        // Until a day is chosen, confirming hands back the month's days. Choosing a day replaces
        // them with that day's time periods, held in the same type of list.
        m_returnDataSource = m_monModel.rankDayList;
        m_daysList.clear();
        for (const auto &day : m_monModel.rankDayList)
            m_daysList.append(QString::number(day.rankDay));
        if (m_section == 3)
            pickerView()->updateColumn(2);
    } else if (section == 2) {
        if (row < 0 || row >= m_monModel.rankDayList.size())
            return;
        m_dayModel = m_monModel.rankDayList.at(row);
        m_returnDataSource = m_dayModel.rankTimeList;
    }
    // Without a value, the text chosen earlier for this column is kept.
    const std::optional<QString> chosen = markSelectedRow(row, itemArray);
    if (!chosen)
        return;
    if (section == 0)
        m_selectedYear = *chosen;
    else if (section == 1)
        m_selectedMonth = *chosen;
    else if (section == 2)
        m_selectedDay = *chosen;
}

void ECActivityCalendarController::handleClickConfirmButtonAction()
{
    // Everything the block needs is copied before dismiss(), since the sheet is deleted after it
    // closes. The block then runs from locals and touches no member.
    const ConfirmBlock block = didClickConfirmBlock;
    const QString month = m_selectedMonth;
    const QString day = m_selectedDay;
    const QList<ECActivityRankDayTimeModel> periods = m_returnDataSource;
    dismiss();
    if (block)
        block(month, day, periods);
}

#include "moc_ECActivityCalendarController.cpp"
