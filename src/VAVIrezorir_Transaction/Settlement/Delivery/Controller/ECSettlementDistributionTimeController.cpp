#include "ECSettlementDistributionTimeController.h"

ECSettlementDistributionTimeController::ECSettlementDistributionTimeController(QWidget *parent)
    : ECPickerSheetController(QStringLiteral("distributionTimePanel"), parent)
{
    // The panel and the wheel exist from creation on, so the caller can feed them at once.
    loadViewIfNeeded();
}

ECSettlementDistributionTimeController::~ECSettlementDistributionTimeController() = default;

void ECSettlementDistributionTimeController::setDataSource(const QList<ECOBDeliveryDatetimeListModel> &offers)
{
    m_dataSource = offers;
    m_dateList.clear();
    for (const auto &offer : offers)
        m_dateList.append(offer.date);
    // The second column stays empty until a first value is picked.
    m_timeList.clear();
    m_selectedDate.clear();
    m_selectedTime.clear();
    pickerView()->setUpView();
}

void ECSettlementDistributionTimeController::configSelectedDate(const QString &selectedDate, const QString &selectedTime)
{
    if (!selectedDate.isEmpty()) {
        const qsizetype at = m_dateList.indexOf(selectedDate);
        if (at >= 0)
            pickerView()->selectRow(int(at), 0);
    } else if (!m_dateList.isEmpty()) {
        pickerView()->selectRow(0, 0);
    }
    if (!selectedTime.isEmpty()) {
        const qsizetype at = m_timeList.indexOf(selectedTime);
        if (at >= 0)
            pickerView()->selectRow(int(at), 1);
    }
}

int ECSettlementDistributionTimeController::numberOfRowsInSection(int section)
{
    if (section == 0)
        return int(m_dateList.size());
    if (section == 1)
        return int(m_timeList.size());
    return 0;
}

QWidget *ECSettlementDistributionTimeController::viewForRow(int row, int section)
{
    const QStringList &list = section == 0 ? m_dateList : m_timeList;
    return rowLabel(row >= 0 && row < list.size() ? list.at(row) : QString());
}

QStringList ECSettlementDistributionTimeController::titlesForPickView(ECSelectTimerPickerView *)
{
    return m_titlesForPickView;
}

void ECSettlementDistributionTimeController::didselectRow(int row, int section, const QList<QWidget *> &itemArray)
{
    if (section == 0) {
        if (row < 0 || row >= m_dataSource.size())
            return;
        m_timeList = m_dataSource.at(row).time;
        // The second value left from another first value means nothing for this one.
        m_selectedTime.clear();
        // Rebuilding column 1 picks one of its rows, which comes back here for column 1.
        pickerView()->updateColumn(1);
    }
    const std::optional<QString> chosen = markSelectedRow(row, itemArray);
    if (!chosen)
        return;
    if (section == 0)
        m_selectedDate = *chosen;
    else if (section == 1)
        m_selectedTime = *chosen;
}

void ECSettlementDistributionTimeController::handleClickConfirmButtonAction()
{
    // Only a whole pair goes back: without a first value, or a first value without second
    // values, the order keeps its time.
    const QString date = m_selectedDate;
    const QString time = m_selectedTime;
    const bool complete = !date.isEmpty() && !time.isEmpty() && m_dateList.contains(date) && m_timeList.contains(time);
    ConfirmBlock block = didClickConfirmBlock;
    dismiss();
    if (complete && block)
        block(date, time);
}

#include "moc_ECSettlementDistributionTimeController.cpp"
