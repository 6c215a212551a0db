#pragma once
// The period bar of the activity detail page: a month (and day) button that opens the period
// picker, and a horizontal strip of that month's or day's periods. Given a ranking it picks
// the default periods and the default period, marks it and reports every chosen period (its
// cycle id and status) through callBackCycleActivityIdBlock. Holds its own copy of the shown
// periods; the host owns the bar. GUI thread.

#include "ECActivityDetailModel.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QPushButton;
class QScrollArea;
class ECActivityCalendarCell;
class ECActivityCalendarController;

class ECActivityCalendarView : public QWidget
{
    Q_OBJECT
public:
    using CycleBlock = std::function<void(qint64 cycleActivityId, int status)>;

    explicit ECActivityCalendarView(QWidget *parent = nullptr);
    ~ECActivityCalendarView() override;

    const ECActivityRankConfigModel &configModel() const { return m_configModel; }
    int status() const { return m_status; }
    const QList<ECActivityRankDayTimeModel> &collectionDataSource() const { return m_collectionDataSource; }
    qint64 seltedRow() const { return m_seltedRow; }
    CycleBlock callBackCycleActivityIdBlock;

    QPushButton *showPickBtn() const { return m_showPickBtn; }
    QLabel *arrowImg() const { return m_arrowImg; }
    QScrollArea *contentView() const { return m_contentView; }
    ECActivityCalendarCell *cellAt(int index) const;
    // The picker the button opened last, while it is open.
    ECActivityCalendarController *pickerController() const { return m_picker; }

    // Takes a ranking and the activity's status; answers the bar's height (55 for a ranking
    // awarded per period, else 0).
    double setRankConfigModel(const ECActivityRankConfigModel &configModel, int status);
    void reloadContentWithMonth(const QString &month, const QString &day, const QList<ECActivityRankDayTimeModel> &dataSource);
    void showCalenPickView();
    void manualSelectItem(int index);

    // The strip's data source and delegate.
    int collectionViewNumberOfItemsInSection() const { return int(m_collectionDataSource.size()); }
    ECActivityCalendarCell *collectionViewCellForItemAtIndexPath(int index);
    void collectionViewDidSelectItemAtIndexPath(int index);

    // Defaults as of today (the app's clock, local calendar); none where the tree has none.
    std::optional<ECActivityRankYearTimeModel> defaultYearModel() const;
    std::optional<ECActivityRankMonthTimeModel> defaultMonthModelwithYear(const ECActivityRankYearTimeModel &year) const;
    std::optional<ECActivityRankDayTimeModel> defaultDayModelwithMonth(const ECActivityRankMonthTimeModel &month) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadSubViews();
    void reloadStrip();
    void layoutBar();

    ECActivityRankConfigModel m_configModel;
    int m_status = 0;
    QList<ECActivityRankDayTimeModel> m_collectionDataSource;
    qint64 m_seltedRow = 0;
    QPushButton *m_showPickBtn = nullptr;
    QLabel *m_arrowImg = nullptr;
    QScrollArea *m_contentView = nullptr;
    QWidget *m_strip = nullptr;
    QList<ECActivityCalendarCell *> m_cells;
    QPointer<ECActivityCalendarController> m_picker;
    int m_buttonWidth = 65;
    int m_buttonInset = 10;
};
