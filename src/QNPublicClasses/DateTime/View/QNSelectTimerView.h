#pragma once
// The time picker sheet: a bottom panel with a column picker and confirm/cancel buttons, for a
// time of day (type 1: hour, minute), a date (type 2: year, month, day) or a day and a time
// (type 3: date, hour, minute; with a positive inDays only the days of a window starting now,
// slots outside it shown in a warning colour). Settings go before `type`, which builds the
// columns and picks the default rows. Confirm checks the pick (future/past/min/max) and hands
// back a QNSelectTimerModel; a refused pick shows a centred toast and keeps the sheet open.
// Shown over the whole window (show) or embedded at a page's bottom (showInView). GUI thread.

#include "QNLatestRequest.h"
#include "QNSelectTimerModel.h"
#include "QNSelectTimerPickerView.h"

#include <QList>
#include <QStringList>
#include <QWidget>

#include <functional>

class QPushButton;

class QNSelectTimerView : public QWidget, public QNSelectTimerPickerViewDelegate
{
    Q_OBJECT
public:
    explicit QNSelectTimerView(QWidget *parent = nullptr);
    static QNSelectTimerView *createInstance(QWidget *parent = nullptr);

    // Settings (before setType).
    bool disableChooseFutureDate = false;
    bool disableChoosePastDate = false;
    double minTimeStamp = 0; // ms, type 2
    double maxTimeStamp = 0; // ms, type 2
    double selectedTimeStamp = 0; // ms, day window
    QString selectedTime;
    int minuteSpace = 0;
    double backgroundAlpha = 0.6;
    unsigned markIndex = 0;
    qint64 inDays = 0;

    // Callbacks; each may be absent.
    std::function<void(const QNSelectTimerModel &)> didSelectedTime;
    std::function<void()> viewHideHandle;
    std::function<void(unsigned markIndex, const QNSelectTimerModel &)> onClickDoneBlock;
    std::function<void(unsigned markIndex)> onClickCancelBlock;
    // Type 2: every row selection (programmatic ones too), with the current year, month, day.
    using DidselectRowBlock = std::function<void(unsigned markIndex, const QNSelectTimerModel &)>;
    void setDidselectRow(DidselectRowBlock block) { m_didselectRowBlock = std::move(block); }
    std::function<void(int code, const QString &message)> didselectErrorBlock;

    unsigned type() const { return m_type; }
    // Builds the lists and columns and picks the default rows.
    void setType(unsigned type);

    void show();
    void showInView(QWidget *host);
    void hide();
    // Picks the default rows again from the current settings.
    void reloadData();
    // Fresh build moment, lists and columns, then the default rows.
    void reloadDataView();
    // tag 111 confirms, any other cancels.
    void btnClick(int tag);

    QNSelectTimerPickerView *picekerView() const { return m_picker; }
    QWidget *popView() const { return m_popView; }
    // The black backdrop's opacity now (0 clear).
    double backdropAlpha() const { return m_backdropAlpha; }
    QPushButton *confirmButton() const { return m_confirm; }
    QPushButton *cancelButton() const { return m_cancel; }
    const QStringList &dates() const { return m_dates; }
    const QStringList &days() const { return m_days; }
    QNDefaultTimerModel &defaultTimerModel() { return m_defaultTimerModel; }

    // The plain colouring: picked row, its neighbours, the rest.
    static void setLabTextColor(QWidget *label, int index, int row);

    // Picker answers.
    int numberOfSections() override;
    int numberOfRowsInSection(int section) override;
    QStringList titlesForPickView(QNSelectTimerPickerView *pickerView) override;
    double rowHeight() override;
    QWidget *viewForRow(int row, int section) override;
    void didselectRow(int row, int section, const QList<QWidget *> &itemArray) override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setBackdropAlpha(double alpha);
    void prepareDataSource();
    void defaultSelectedRow();
    void refreshDayData(const QString &month);
    void didselectInDaysRow(int row, int section, const QList<QWidget *> &itemArray);
    void colourDateColumn(int row, const QList<QWidget *> &items);
    void colourHourColumn(int row, const QList<QWidget *> &items);
    void colourMinuteColumn(int row, const QList<QWidget *> &items);
    const QStringList *listOf(int section) const;
    int minuteStep() const { return minuteSpace > 0 ? minuteSpace : 1; }
    void refuse(int code, const QString &message, bool window);
    void layoutPanel();
    double panelHeight() const;

    DidselectRowBlock m_didselectRowBlock;
    unsigned m_type = 0;
    QDateTime m_nowDate;
    int m_nowYear = 0;
    QStringList m_hours, m_minutes, m_years, m_months, m_days, m_leapYearArray, m_dates;
    QList<QDateTime> m_allDateList;
    QString m_selectedHour, m_selectedMin, m_selectedYear, m_selectedMonth, m_selectedDay, m_selectedDate;
    QDateTime m_currentDate;
    QNDefaultTimerModel m_defaultTimerModel;

    QNSelectTimerPickerView *m_picker = nullptr;
    QWidget *m_popView = nullptr;
    QWidget *m_suitView = nullptr;
    QPushButton *m_confirm = nullptr;
    QPushButton *m_cancel = nullptr;
    double m_backdropAlpha = 0;
    // Drops the steps of a superseded show or hide animation.
    QNLatestRequest m_motion;
    double m_panelShift = 0; // how far the panel is raised above its resting place
};
