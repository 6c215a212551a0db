#pragma once
// Base of the customer detail page's child tabs (behaviour, tags, revisits, promoter, bookings,
// guide): a paged list page that lives in the detail page's last row and shares one vertical
// scroll with the detail page's outer table.
//
// While the outer table is not docked (its tab bar not yet at the top) a child stays at its top;
// once it docks, the content cell enables every child (vcCanScroll) and the list under the
// finger moves; when that list comes back to its top it disables itself and posts "leaveTop",
// and the outer table moves again. scrollViewDidScroll() is that rule; a tab that overrides it
// calls the base.
//
// A drag or wheel on the child's list is applied to the child and then to the enclosing outer
// table at once, step by step, the way two scroll views that recognise one gesture together
// move: each side's own rule then keeps the one that may not move where it is. The child never
// shows its pull-to-refresh header (its top hands the scrolling to the outer table); pulling up
// past its end still loads the next page. A drag that starts sideways turns to the neighbouring
// tab instead.
//
// Each child is created once by the detail page, gets the customer id at once and is shown in
// the page's paged content view; its view, and so its first load, is made when that tab is first
// shown. GUI thread; owned by the detail page's widget tree.

#include "QNBaseGeneralTableController.h"

#include <QPoint>

class ECCustomerDetailPageContentView;
class QTimer;

class ECCustomerDetailChildViewController : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    // Posted (object none, no user information) when a child's list has come back to its top.
    static inline const QString kLeaveTopNotification = QStringLiteral("leaveTop");

    explicit ECCustomerDetailChildViewController(int style = 0, QWidget *parent = nullptr);
    ~ECCustomerDetailChildViewController() override;

    // How long the list rests before its scroll indicator goes.
    static constexpr int kIndicatorRestMs = 800;
    bool vcCanScroll() const { return m_vcCanScroll; }
    void setVcCanScroll(bool vcCanScroll) { m_vcCanScroll = vcCanScroll; }

    // A new spacer for the child's table footer on every call (the caller's table takes it):
    // screen width by 105 (139 on a notched phone), in the theme's "kAssist_sex".
    QWidget *tableViewSpaceView() const;

    // The page holding this tab (the detail page), or null while it is not in one.
    QWidget *parentViewController() const;

    // The scroll rule every tab shares; runs on every content offset change of the tab's table.
    virtual void scrollViewDidScroll(QNTableView *scrollView);

    void scrollViewWillBeginDragging(QNTableView *tableView) override;

protected:
    void viewDidLoad() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    // The outer table the tab sits in: the nearest table among its ancestors.
    QNTableView *outerTableView() const;
    // The paged container of the tabs the tab sits in, or null.
    ECCustomerDetailPageContentView *pageContentView() const;
    // Moves the child, then the outer table, by dy content pixels (positive: towards the end).
    void applyNestedScroll(double dy);

    bool m_vcCanScroll = false;
    // A drag on the child's list, run here rather than by the table.
    bool m_pressed = false;
    bool m_dragging = false;
    bool m_cancellingPress = false;
    bool m_sideways = false;
    QPoint m_pressGlobal;
    int m_lastGlobalY = 0;
    double m_endOvershoot = 0;
    // Hides the list's scroll indicator once it has rested a moment, as a phone's does.
    QTimer *m_indicatorRest = nullptr;
};
