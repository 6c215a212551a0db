/*
 * Builds the two lists through one lazy helper and hands them to the base page as its tabs, titles
 * and lists being matched by position. The stored permissions are read when the page loads, to
 * decide on the bar item, and again when the empty list's button is tapped. Both ways end in the
 * same method, which opens the form with a callback that reloads the valid list.
 */
#include "ECCouponsManageViewController.h"
#include "QNPermissionCodes.h"

#include "ECCouponsManageStyle.h"
#include "ECCouponsManageSubViewController.h"
#include "QNBarButtonItem.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QAbstractButton>

#include "ECUpdateCouponsViewController.h"

ECCouponsManageViewController::ECCouponsManageViewController(QWidget *parent)
    : QNBasePageController(parent)
{
    setWindowTitle(QStringLiteral("优惠券管理"));
    validVC();
    overdueVC();
}

ECCouponsManageViewController::~ECCouponsManageViewController() = default;

bool ECCouponsManageViewController::hasCreateRight()
{
    // With no stored value the check runs on an empty permission string.
    const QString rights = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys)).value_or(QString());
    return QNPermissionCodes::holds(rights, QLatin1String(kCreateRight));
}

ECCouponsManageSubViewController *ECCouponsManageViewController::listFor(QPointer<ECCouponsManageSubViewController> &list,
                                                                        qint64 displayType)
{
    // The QPointer turns null if the list is destroyed, so the next call makes a new one; until
    // then the same list is returned.
    if (!list) {
        // The base page adopts the lists it is handed; until then this page holds them.
        list = new ECCouponsManageSubViewController(this);
        // Hidden explicitly, because a child made before its parent is shown would appear together
        // with it.
        list->hide();
        list->setDisplayType(displayType);
        QPointer<ECCouponsManageViewController> self(this);
        list->onCreateCoupon = [self] {
            if (self)
                self->createFromEmptyState();
        };
    }
    return list;
}

ECCouponsManageSubViewController *ECCouponsManageViewController::validVC()
{
    return listFor(m_validVC, ECCouponsManageSubViewController::kDisplayValid);
}

ECCouponsManageSubViewController *ECCouponsManageViewController::overdueVC()
{
    return listFor(m_overdueVC, ECCouponsManageSubViewController::kDisplayOverdue);
}

QStringList ECCouponsManageViewController::pageTitles() { return {QStringLiteral("有效券"), QStringLiteral("已过期")}; }

// Must keep the order of `pageTitles()`: position 0 is the valid list, position 1 the expired one.
QList<QWidget *> ECCouponsManageViewController::pageSubControllers() { return {validVC(), overdueVC()}; }

void ECCouponsManageViewController::setUpUI()
{
    QNBasePageController::setUpUI();
    using namespace ECCouponsManageStyle;
    titleColorSelected = hex(kTabSelectedHex);
    titleColorNormal = hex(kTabNormalHex);
    progressHeight = kTabLineHeight;
    progressWidth = kTabLineWidth;
    // Comes last, so that the reload runs with the tab colours and line sizes already set.
    reloadData();
}

void ECCouponsManageViewController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    ECCouponsManageStyle::setBackground(this, ECCouponsManageStyle::hex(ECCouponsManageStyle::kPageHex));
    // The bar keeps the app's own look: the dark bar picture is given for the compact (landscape)
    // bar only, which a phone held upright never shows.
    if (hasCreateRight())
        m_createItem = setNavRightTitle(QStringLiteral("新建"));
}

void ECCouponsManageViewController::onClickNavRightActionsWithIndex(std::uint64_t index, QAbstractButton *)
{
    // The bar's single right item reports index 0; other indexes are ignored.
    if (index == 0)
        gotoCreateCoupons();
}

void ECCouponsManageViewController::createFromEmptyState()
{
    // This tap does not come through the bar item, which exists only with the right, so the right
    // is checked here.
    if (!hasCreateRight()) {
        QNSVP::showSVPWithType(2, QStringLiteral("暂无权限,请联系管理员"), 2, true, nullptr);
        return;
    }
    gotoCreateCoupons();
}

void ECCouponsManageViewController::gotoCreateCoupons()
{
    // The form's callback may run after the list is gone, so it holds a guarded pointer.
    QPointer<ECCouponsManageSubViewController> valid(validVC());
    ECUpdateCouponsViewController::Args args;
    args.displayType = 0;
    args.onUpdateCouponsSuccess = [valid](bool isEdit, const ECCouponsManagePageListModelPtr &) {
        // A new coupon shows on the valid list from its first page; the expired one stays.
        if (valid && !isEdit)
            valid->tableHeaderBeginRefreshing();
    };
    ECUpdateCouponsViewController::open(this, args);
}

#include "moc_ECCouponsManageViewController.cpp"
