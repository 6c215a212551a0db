#pragma once
// The statistics filter sheet: the server's filter groups, each a section with a title and a grid
// of option chips of which one is chosen, on a panel that slides in from the right over the
// darkened window. Every close (a tap beside the panel, a rightward swipe, the bottom bar, the
// back bar of a nested sheet) hands back the chosen option of every group, each carrying its
// group's request key; there is no cancel. The choices live in the group models, so they persist
// between openings. Put straight onto the key window (never pushed or presented); when hidden it
// goes back to the widget that created it, which keeps it for the next opening. Subclasses (the
// guide's fiscal period sheet) reuse its building steps and override the table answers,
// collectionFiltrate and closeShow. GUI thread.

#include "ECStatisticsFiltrateTypeCell.h"
#include "ECStatisticsFiltrateTypeModel.h"
#include "QNBaseGeneralTableController.h"

#include <QList>
#include <QPointer>

#include <functional>

class QVariantAnimation;

class ECStaticFiltrateTypeController : public QNBaseGeneralTableController, public ECStatisticsFiltrateTypeCellDelegate
{
    Q_OBJECT
public:
    // (the array is not empty, the chosen options)
    using FiltrateTypeBlock = std::function<void(bool isHave, const QList<ECStatisticsFiltrateTypeItemModelPtr> &array)>;

    // Always the grouped table style.
    explicit ECStaticFiltrateTypeController(QWidget *parent = nullptr);
    ~ECStaticFiltrateTypeController() override;

    // Emptied and refilled at every close: a receiver that keeps the list keeps a copy.
    QList<ECStatisticsFiltrateTypeItemModelPtr> &selectFiltrateArray() { return m_selectFiltrateArray; }
    bool isShow() const { return m_isShow; }
    QWidget *topNavView() const { return m_topNavView; }
    bool inFiltrate() const { return m_inFiltrate; }
    // Before the view is loaded: a nested second-level sheet with a back bar and a clear ground.
    void setInFiltrate(bool inFiltrate) { m_inFiltrate = inFiltrate; }
    const QList<ECStatisticsFiltrateTypeModelPtr> &filtrateTypes() const { return m_filtrateTypes; }
    // Before show.
    void setFiltrateTypes(const QList<ECStatisticsFiltrateTypeModelPtr> &types);
    FiltrateTypeBlock filtrateTypeBlcok;
    bool isNotShowBottomView() const { return m_isNotShowBottomView; }
    // Before the view is loaded: no bottom bar.
    void setIsNotShowBottomView(bool on) { m_isNotShowBottomView = on; }

    // Ignored while shown.
    void show();
    // Hides the sheet and hands back the choices (as the hide slide starts).
    virtual void closeShow();
    virtual void collectionFiltrate();

    // The height above the panel: the status bar's, 44 more for a nested sheet.
    double topHeight() const;
    // The panel's left edge (45 when shown, the screen width when parked); the backdrop's alpha.
    double panelLeft() const { return m_panelLeft; }
    double backgroundAlpha() const { return m_backgroundAlpha; }
    QWidget *bottomOpView() const { return m_bottomOpView; }
    QWidget *tapView() const { return m_tapView; }

    // Table answers (subclasses override these).
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void tableHeaderBeginRefreshing() override;
    void addSubTableview() override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

    // Building steps.
    void addTableViewlayout(double bottomInset);
    void addBackNavBarView();
    void addBottomOpView();
    void addTap();
    void addSwipeGesture();
    void showAnimate();

private:
    void layoutPanel();
    void applyProgress(double progress);
    void setSwipeWatching(bool on);

    QList<ECStatisticsFiltrateTypeItemModelPtr> m_selectFiltrateArray;
    bool m_isShow = false;
    QPointer<QWidget> m_topNavView;
    bool m_inFiltrate = false;
    QList<ECStatisticsFiltrateTypeModelPtr> m_filtrateTypes;
    bool m_isNotShowBottomView = false;

    QPointer<QWidget> m_bottomOpView;
    QPointer<QWidget> m_tapView;
    QPointer<QVariantAnimation> m_slide;
    double m_bottomInset = 0;
    // 0 parked off screen, 1 shown; the panel's place and the backdrop follow it.
    double m_progress = 0;
    double m_panelLeft = -1;
    double m_backgroundAlpha = 0;
    bool m_swipeGesture = false;
    bool m_swipeWatching = false;
    bool m_swipePressed = false;
    QPoint m_swipeStart;
};
