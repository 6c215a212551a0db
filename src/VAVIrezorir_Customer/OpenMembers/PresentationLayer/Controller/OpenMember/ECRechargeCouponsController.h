#pragma once
// The coupons a recharge reward or a card offer grants, folded out from the bottom of the main
// window over a dimmed backdrop: a head "共%d张" with a close control and one read-only row per
// coupon (value, threshold, title, validity, scope), at most four rows in view and the rest
// reached by scrolling. A tap on the backdrop or the close control folds it away; when the fold
// has ended the overlay leaves the window. show() does nothing without coupons or while it is
// up. GUI thread; owned by the page that opens it (kept for the page's lifetime, reused for
// every opening); while shown it is a child of the main window.

#include "ECOpenMemberSingleCouponModel.h"
#include "ECRechargeCouponHeader.h"
#include "ECStoreContext.h"
#include "QNTableView.h"

#include <QList>
#include <QPointer>
#include <QWidget>

#include <memory>

class QAbstractButton;
class QPushButton;
class QVariantAnimation;

class ECRechargeCouponsController : public QWidget, private QNTableViewDataSource, private QNTableViewDelegate
{
    Q_OBJECT
public:
    // The currency name amounts show, the page's store's (a fresh store's until set).
    void setCurrencyName(const QString &name) { m_currencyName = name; }
    static constexpr int kRowHeight = 105;
    static constexpr int kHeaderHeight = 50;
    static constexpr int kVisibleRows = 4;

    explicit ECRechargeCouponsController(QWidget *parent = nullptr);
    ~ECRechargeCouponsController() override;

    // The rows shown; every opener replaces them before each opening. Setting them parks the
    // table below the window, works out couponsHeight() and reloads the table.
    QList<ECOpenMemberSingleCouponModel> couponsList() const;
    void setCouponsList(const QList<ECOpenMemberSingleCouponModel> &coupons);
    // At most four rows of 105, the 50-point head, and 34 where the device has a bottom safe area.
    int couponsHeight() const { return m_couponsHeight; }
    // Up, or on its way up.
    bool isShow() const { return m_isShow; }
    QNTableView *tableView();
    ECRechargeCouponHeader *header() const { return m_header; }
    QAbstractButton *backdropButton() const { return m_backdropButton; }

    void show();
    void showAnimate();
    void btnAction();
    // Folds the sheet away as a backdrop tap does.
    void dismiss() { btnAction(); }

    // Kept for the membership page's older calls.
    bool isShown() const { return m_isShow; }
    QWidget *sheet() { return tableView(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_currencyName = ECStoreContext().currencyName;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &) override { return kRowHeight; }
    double tableViewHeightForHeaderInSection(QNTableView *, int) override { return kHeaderHeight; }
    double tableViewHeightForFooterInSection(QNTableView *, int) override { return 0.01; }
    QWidget *tableViewViewForHeaderInSection(QNTableView *, int) override;
    QRect shownFrame() const;
    QRect parkedFrame() const;
    void applyProgress(double shown);

    QList<std::shared_ptr<ECOpenMemberSingleCouponModel>> m_rows;
    QPointer<QNTableView> m_tableView;
    QPointer<ECRechargeCouponHeader> m_header;
    QAbstractButton *m_backdropButton = nullptr;
    QVariantAnimation *m_animation = nullptr;
    int m_couponsHeight = kHeaderHeight;
    int m_backdropAlpha = 0;
    bool m_isShow = false;
};
