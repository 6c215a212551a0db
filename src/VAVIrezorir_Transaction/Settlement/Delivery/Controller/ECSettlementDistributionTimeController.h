#pragma once
// The delivery-time pop-up of the settlement's delivery module: a white panel at the bottom
// with two linked wheel columns (the server's first values, and the second values of the one
// chosen) and "取消" / "确认". It offers exactly the answer's list and hands the choice back as
// the two texts. Order of use: create, set titlesForPickView, set the data source, preselect
// with configSelectedDate, set didClickConfirmBlock, showFromParentVc. Made anew for every
// opening; deleted after it closes. GUI thread.

#include "ECOBDeliveryTypeListModel.h"
#include "ECPickerSheetController.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>

class ECSettlementDistributionTimeController : public ECPickerSheetController
{
    Q_OBJECT
public:
    using ConfirmBlock = std::function<void(const QString &date, const QString &time)>;

    explicit ECSettlementDistributionTimeController(QWidget *parent = nullptr);
    ~ECSettlementDistributionTimeController() override;

    const QList<ECOBDeliveryDatetimeListModel> &dataSource() const { return m_dataSource; }
    void setDataSource(const QList<ECOBDeliveryDatetimeListModel> &offers);
    QStringList titlesForPickView() const { return m_titlesForPickView; }
    void setTitlesForPickView(const QStringList &titles) { m_titlesForPickView = titles; }
    ConfirmBlock didClickConfirmBlock;

    // The previous choice; either may be empty.
    void configSelectedDate(const QString &selectedDate, const QString &selectedTime);

    const QStringList &dateList() const { return m_dateList; }
    const QStringList &timeList() const { return m_timeList; }
    QString selectedDate() const { return m_selectedDate; }
    QString selectedTime() const { return m_selectedTime; }
    // The panel's height: 295, or 329 with a home indicator.
    static int panelHeight() { return sheetHeight(); }

    void handleClickConfirmButtonAction() override;

    // The wheel's questions.
    int numberOfSections() override { return 2; }
    int numberOfRowsInSection(int section) override;
    QWidget *viewForRow(int row, int section) override;
    QStringList titlesForPickView(ECSelectTimerPickerView *pickerView) override;
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override;

private:
    QList<ECOBDeliveryDatetimeListModel> m_dataSource;
    QStringList m_titlesForPickView;
    QStringList m_dateList;
    QStringList m_timeList;
    QString m_selectedDate;
    QString m_selectedTime;
};
