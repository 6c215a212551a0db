/*
 * Builds a fixed table of five one-row sections above a bottom bar, with each row's text taken
 * from one constant array. viewDidLoad makes the header and the bar through their lazy getters,
 * then layoutTable gives the table the height the bar leaves. The section number ties the parts
 * together: it picks the row's data, its slot in m_cells and what a tap does. The store from
 * setArgs is the only input, and it is passed on to the coupon page.
 */
#include "ECCustomerConsumptionViewController.h"

#include "ECCustomerKeypadStyle.h"
#include "ECSelectCouponsViewController.h"
#include "QNFilterViewController.h"
#include "QNPageOpen.h"

namespace {
const QString kConsumptionHeaderId = QStringLiteral("ECCustomerConsumptionSectionHeader");

// What each row shows, by section.
struct ConsumptionRow
{
    qint64 style;
    const char *title;
    const char *subTitle;
    const char *placeholder;
    const char *dotWord; // null: the keypad is left as it is
};
// The index is the section number, so moving an entry also changes which row the taps on sections
// 0 and 4 act for. The length must stay in step with the 5 in numberOfSectionsInTableView and the
// 5 slots of m_cells. Sections 1 and 2 reach setKeyboardHasDotWord; 0, 3 and 4 hold null and skip
// it.
constexpr ConsumptionRow kConsumptionRows[] = {
    {1, "高级会员", "已优惠24.23元", "", nullptr},
    {2, "积分", "剩余：10000", "请输入使用积分", ""},
    {2, "余额", "剩余：20000", "请输入使用余额", "."},
    {0, "优惠码", "", "请输入优惠码", nullptr},
    {1, "优惠券", "儿童节的分享折扣券", "", nullptr},
};
} // namespace

ECCustomerConsumptionViewController::ECCustomerConsumptionViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECCustomerConsumptionViewController::~ECCustomerConsumptionViewController() = default;

// Made on first use. The QPointer does not own the view and turns null if it is destroyed. A page
// that has no width yet uses 375, so the header does not start out zero wide.
ECCustomerConsumptionContentView *ECCustomerConsumptionViewController::headView()
{
    if (!m_headView) {
        m_headView = new ECCustomerConsumptionContentView;
        m_headView->resize(width() > 0 ? width() : 375, ECCustomerConsumptionContentView::kHeight);
    }
    return m_headView;
}

QNGeneralButtonsView *ECCustomerConsumptionViewController::bottomBtnView()
{
    if (!m_bottomBtnView) {
        QNGeneralButtonsModel confirm;
        confirm.title = QStringLiteral("确定");
        confirm.operationType = QStringLiteral("confirm");
        confirm.generalButtonType = 1;
        auto *bar = QNGeneralButtonsView::buttonsViewWithFrame(QRect(), 0, {confirm});
        bar->setObjectName(QStringLiteral("consumptionButtons"));
        // The consumption is only laid out: confirming does nothing.
        bar->setActionBlock([](qint64, const QNGeneralButtonsModel &) {});
        m_bottomBtnView = bar;
    }
    return m_bottomBtnView;
}

void ECCustomerConsumptionViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setWindowTitle(QStringLiteral("消费"));
    QNTableView *table = tableView();
    table->setTableHeaderView(headView());
    table->setTableHeaderViewHeight(ECCustomerConsumptionContentView::kHeight);
    table->setSeparatorColor(Qt::transparent);
    bottomBtnView()->addSuperView(this);
    table->reloadData();
    layoutTable();
}

void ECCustomerConsumptionViewController::tableViewDidTriggerHeaderRefresh()
{
    // Nothing to load: the pull ends at once.
    tableViewDidFinishTriggerHeader(true, false, false);
}

void ECCustomerConsumptionViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutTable();
}

void ECCustomerConsumptionViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // The header's field asks for the focus once it is in the window, so its keypad shows.
    if (!m_focused && m_headView) {
        // Never cleared again, so coming back from the coupon page does not pull the focus to the
        // amount field a second time.
        m_focused = true;
        m_headView->inputTF()->setFocus();
    }
}

// Runs on each resize as well as at the end of viewDidLoad, so a bar not made yet counts as height
// 0. A page 600 high with a bar of 64 leaves the table 536; qMax stops a page shorter than the bar
// from giving a negative height.
void ECCustomerConsumptionViewController::layoutTable()
{
    QNTableView *table = tableView();
    if (table->parentWidget() != this)
        return;
    const int foot = m_bottomBtnView ? int(m_bottomBtnView->viewHeight()) : 0;
    table->setGeometry(0, 0, width(), qMax(0, height() - foot));
    if (m_bottomBtnView && m_bottomBtnView->bgView())
        m_bottomBtnView->bgView()->raise();
}

QNTableViewCell *ECCustomerConsumptionViewController::tableViewCellForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const int section = indexPath.section;
    // This check also covers the write to m_cells below. A section outside the array gets a bare
    // cell of style 0 that is not recorded.
    if (section < 0 || section >= int(std::size(kConsumptionRows)))
        return new ECCustomerConsumptionCell(0);
    // A new row each time, as the page keeps no state of its own.
    const ConsumptionRow &row = kConsumptionRows[section];
    auto *cell = new ECCustomerConsumptionCell(row.style);
    cell->setObjectName(QStringLiteral("consumptionRow%1").arg(section));
    cell->setTitle(QString::fromUtf8(row.title));
    cell->setSubTitle(QString::fromUtf8(row.subTitle));
    cell->setPlaceholder(QString::fromUtf8(row.placeholder));
    if (row.dotWord)
        cell->setKeyboardHasDotWord(QString::fromUtf8(row.dotWord));
    m_cells[section] = cell;
    return cell;
}

// The identifier set on a new strip must be the one asked for here, or no strip would be found for
// reuse. The background is set once, when the strip is made.
QWidget *ECCustomerConsumptionViewController::tableViewViewForHeaderInSection(QNTableView *tableView, int)
{
    QWidget *strip = tableView->dequeueReusableHeaderFooterViewWithIdentifier(kConsumptionHeaderId);
    if (!strip) {
        strip = new QWidget;
        QNTableView::setHeaderFooterReuseIdentifier(strip, kConsumptionHeaderId);
        ECCustomerKeypadStyle::setBackground(strip, ECCustomerKeypadStyle::theme(ECCustomerKeypadStyle::kAssistSexId));
    }
    return strip;
}

// Sections 1 to 3 do nothing on a tap. The coupon page gets this page's store, so both work for
// the same one.
void ECCustomerConsumptionViewController::tableViewDidSelectRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (indexPath.section == 0) {
        QNFilterViewController *list = QNFilterViewController::filterViewControllerWithSlideDirection(
            1, 1, false, QNEdgeInsets(), {QStringLiteral("不使用会员优惠"), QStringLiteral("使用会员优惠")}, 0,
            [](qint64, const QString &) {}, [] {});
        list->show();
    } else if (indexPath.section == 4) {
        ECSelectCouponsViewController::open(this, {m_store});
    }
}

ECCustomerConsumptionViewController *ECCustomerConsumptionViewController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCustomerConsumptionViewController>(from, args, animated);
}

ECCustomerConsumptionViewController::Args ECCustomerConsumptionViewController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    if (taken)
        taken->clear();
    return {ECStoreContext::current()};
}

// An empty store keeps the default-constructed m_store, which is what open gives when called
// without args.
void ECCustomerConsumptionViewController::setArgs(const Args &args)
{
    if (args.store)
        m_store = *args.store;
}

#include "moc_ECCustomerConsumptionViewController.cpp"
