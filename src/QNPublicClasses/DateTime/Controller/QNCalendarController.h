#pragma once
// The range calendar panel: 24 month grids in a table under a header with a back control. The
// first day tapped marks the start, the second the end (a day before the start swaps them);
// once both are marked selectedCalendarItemBlock gets the range, and with isDirectBack the
// panel closes. A swipe to the right or the back control closes it too. The base slides the
// whole panel in from the right to x = 45; subclasses override the animations. The page that
// opens it keeps it (and so the marked range) as a child. GUI thread.

#include "QNLatestRequest.h"
#include "QNBaseGeneralTableController.h"
#include "QNCalendarViewModel.h"

#include <QPointer>

#include <functional>
#include <memory>

class QNCalendarControllerHeaderView;

class QNCalendarController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // (date text, start seconds, end seconds (last second of the end day), section, day index)
    using SelectedBlock = std::function<void(const QString &dateStr, qint64 startTimeStamp, qint64 endTimeStamp,
                                             qint64 section, qint64 itemIndex)>;

    explicit QNCalendarController(QWidget *parent = nullptr);
    ~QNCalendarController() override;

    QNCalendarViewModel *viewModel() override;
    QNCalendarControllerHeaderView *headerView();

    bool isDirectBack() const { return m_isDirectBack; }
    void setIsDirectBack(bool on) { m_isDirectBack = on; }
    void setSelectedCalendarItemBlock(SelectedBlock block) { m_selectedBlock = std::move(block); }

    // Marks the range again (end = last second of its day), keeps section and index for the
    // completion, then shows.
    void showWithPrevSection(qint64 prevSection, qint64 prevItemIndex, qint64 startTimeStamp, qint64 endTimeStamp);
    void show();
    virtual void showStartAnimate();
    virtual void showEndAnimate();
    virtual void subDismiss();
    virtual void clickCalendarAction(qint64 section, qint64 itemIndex);
    // Brings the month of the chosen start (the current month without one) to the top.
    void scrollToStartMonth();

    // Table answers.
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void tableHeaderBeginRefreshing() override {} // the months are made here, never loaded
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    // Header and table in place for a panel whose own frame is the visible calendar.
    virtual void layoutPanel();
    void setSwipeWatching(bool on);

private:
    void slideTo(const QRect &target);
    QNLatestRequest m_slideMotion;
    std::unique_ptr<QNCalendarViewModel> m_viewModel;
    QPointer<QNCalendarControllerHeaderView> m_headerView;
    bool m_isDirectBack = false;
    SelectedBlock m_selectedBlock;
    QRect m_rememberedFrame;
    bool m_isOpen = false;
    bool m_swipeWatching = false;
    bool m_swipePressed = false;
    QPoint m_swipeStart;
};
