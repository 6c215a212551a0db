#pragma once
// The coupon management page "优惠券管理": two tabs, the valid coupons ("有效券") and the
// expired ones ("已过期"), each a paged list made with the page. "新建" on the navigation bar is
// there only for a user whose permissions hold the create right; it and the empty valid list's
// button open the coupon form to create one, after which the valid list refreshes. The right is
// only the page's gate: the server checks it again on every change. Opened by class name; takes
// no parameters. GUI thread; owned by the navigation stack.

#include "QNBasePageController.h"
#include "UIViewController_ECNavItems.h"

#include <QPointer>

class ECCouponsManageSubViewController;
#include "QNBarButtonItem.h"

class ECCouponsManageViewController : public QNBasePageController, public UIViewController_ECNavItems
{
    Q_OBJECT
public:
    static constexpr const char *kCreateRight = "zoDud#work.coupon#new";

    Q_INVOKABLE explicit ECCouponsManageViewController(QWidget *parent = nullptr);
    ~ECCouponsManageViewController() override;

    ECCouponsManageSubViewController *validVC();
    ECCouponsManageSubViewController *overdueVC();
    // The "新建" item; none without the create right.
    QNBarButtonItem *createItem() const { return m_createItem; }

    // Whether the stored permissions hold the create right (read at every call).
    static bool hasCreateRight();
    // Opens the coupon form in create mode.
    void gotoCreateCoupons();
    void onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *button) override;

protected:
    void viewDidLoad() override;
    QStringList pageTitles() override;
    QList<QWidget *> pageSubControllers() override;
    void setUpUI() override;

private:
    ECCouponsManageSubViewController *listFor(QPointer<ECCouponsManageSubViewController> &list, qint64 displayType);
    void createFromEmptyState();

    QPointer<ECCouponsManageSubViewController> m_validVC;
    QPointer<ECCouponsManageSubViewController> m_overdueVC;
    QPointer<QNBarButtonItem> m_createItem;
};
