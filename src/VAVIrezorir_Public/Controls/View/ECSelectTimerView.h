#pragma once
// A panel that slides up over a dimmed window with wheels for a time of day (type 1: hour,
// minute), a calendar date (type 2: year, month, day; 100 years either side) or a day near
// today with a time (type 3: 365 days centred on today, hour, minute). Settings go before
// `type`, which builds the lists and wheels and selects the preset (or now). A preset that
// names a year or day the wheels do not list opens on today instead; every row asked for is
// clamped into its wheel. Confirm hands an ECSelectTimerModel to didSelectedTime and closes;
// a future date with disableChooseFutureDate shows a toast and stays open.
// GUI thread; an overlay of the main window that deletes itself once hidden.

#include "ECSelectTimerModel.h"
#include "ECSelectTimerPickerView.h"

#include <QDateTime>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class ECSelectTimerView : public QWidget, public ECSelectTimerPickerViewDelegate
{
    Q_OBJECT
public:
    explicit ECSelectTimerView(QWidget *parent = nullptr);
    static ECSelectTimerView *createInstance();

    QString selectedTime;
    bool disableChooseFutureDate = false;
    std::function<void(const ECSelectTimerModel &)> didSelectedTime;
    std::function<void()> viewHideHandle;

    unsigned type() const { return m_type; }
    void setType(unsigned type);

    void show();
    void hide();
    // tag 111 confirms; any other cancels.
    void btnClick(int tag);

    ECSelectTimerPickerView *picekerView() const { return m_picker; }
    QWidget *popView() const { return m_popView; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }
    const QStringList &years() const { return m_years; }
    const QStringList &days() const { return m_days; }
    const QStringList &dates() const { return m_dates; }
    const QStringList &leapYearArray() const { return m_leapYearArray; }

    // Wheel delegate.
    int numberOfSections() override;
    int numberOfRowsInSection(int section) override;
    double rowHeight() override;
    QWidget *viewForRow(int row, int section) override;
    QStringList titlesForPickView(ECSelectTimerPickerView *pickerView) override;
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void prepareDataSource();
    void defaultSelectedRow();
    void selectClamped(int row, int section);
    void refreshDayData(const QString &month);
    const QStringList *listOf(int section) const;
    void layoutPanel();
    double panelHeight() const;
    double safeArea() const;

    unsigned m_type = 0;
    QDateTime m_nowDate;
    int m_nowYear = 0;
    QStringList m_hours, m_minutes, m_years, m_months, m_days, m_dates, m_leapYearArray;
    QList<QDateTime> m_allDateList;
    QString m_selectedHour, m_selectedMin, m_selectedYear, m_selectedMonth, m_selectedDay, m_selectedDate;
    QDateTime m_currentDate;

    QWidget *m_popView = nullptr;
    QWidget *m_suitView = nullptr;
    ECSelectTimerPickerView *m_picker = nullptr;
    QPushButton *m_cancel = nullptr;
    QPushButton *m_confirm = nullptr;
    bool m_raised = false;
    bool m_hiding = false;
};
