#pragma once
// The coupon-code sheet of an order: laid over the key window on a dimmed backdrop, it loads the
// order's delivery items and, once they are in, slides a white panel up into place, sized to the
// codes up to a limit (beyond it the table scrolls inside the panel). Each coupon item is a
// section headed by the coupon's name, one row per code with its number and state. The close
// control or a tap outside the panel dismisses it; a failed load dismisses it at once. Nothing
// survives the dismissal: every opening loads again. GUI thread; the window owns the sheet while
// it is shown and it deletes itself when dismissed.

#include "ECOrderDetailCouponNumViewModel.h"
#include "QNBaseGeneralTableController.h"

#include <QPointer>

#include <memory>

class QLabel;
class QPushButton;
class QVariantAnimation;

class ECOrderDetailShowCouponNumPopVC : public QNBaseGeneralTableController
{
    Q_OBJECT
public:
    static constexpr double kTableTop = 50;
    static constexpr double kTableSide = 15;
    static constexpr double kTableBottom = 20;
    static constexpr double kFadeSeconds = 0.3;

    // The table is always grouped, whatever style is asked for.
    Q_INVOKABLE explicit ECOrderDetailShowCouponNumPopVC(int style = 1, QWidget *parent = nullptr);
    ~ECOrderDetailShowCouponNumPopVC() override;

    ECOrderDetailCouponNumViewModel *viewModel() override;

    // Lays the sheet over the key window with a cross-dissolve; it then loads. Nothing happens
    // without a window or while already shown.
    void show();
    // The close control.
    void clooseAction();
    // Slides the panel down, fades the sheet out and deletes it.
    void dismiss(bool animated);

    // Runs the request; `completion` gets whether the answer was processed.
    void loadCouponData(std::function<void(bool success)> completion);

    QWidget *popView() const { return m_popView; }
    double popViewHeight() const { return m_popViewHeightCon; }
    QPushButton *closeButton() const { return m_closeButton; }
    QLabel *titleLabel() const { return m_titleLabel; }
    bool isDismissing() const { return m_dismissing; }
    // The panel's offset below its resting place (0 once it has slid in).
    double panelOffset() const { return m_panelOffset; }

    // Table answers.
    int numberOfSectionsInTableView(QNTableView *tableView) override;
    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    void tableHeaderBeginRefreshing() override {}

protected:
    void viewDidLoad() override;
    void viewWillDisappear();
    void addSubTableview() override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void loadFinished(bool success);
    void layoutPanel();
    void slidePanel(double from, double to, std::function<void()> done);
    void fade(double from, double to, std::function<void()> done);

    std::unique_ptr<ECOrderDetailCouponNumViewModel> m_viewModel;
    QWidget *m_popView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    double m_popViewHeightCon = 0;
    double m_panelOffset = 0;
    double m_dim = 1.0; // share of the backdrop painted (the cross-dissolve)
    bool m_dismissing = false;
    bool m_pressOutside = false;
    QPointer<QVariantAnimation> m_slide;
    QPointer<QVariantAnimation> m_fade;
};
