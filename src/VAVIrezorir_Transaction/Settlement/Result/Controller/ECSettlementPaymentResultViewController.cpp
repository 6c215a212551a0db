/*
 * Shows how a payment ended, and lets the status in the view model's payInfo decide the table's
 * rows, the two bar buttons and what they do. viewDidLoad settles the business line, builds the
 * bar and calls changeBottomButtonTitle, which also starts the automatic receipt and the loading
 * of the sale's details. While a payment is waiting, a manual query runs the same step again with
 * the new status. The buttons then lead out through the navigation stack: on to the next sale,
 * back to the payment page, or to the root. The payment data must be set before viewDidLoad reads
 * it.
 */
#include "ECSettlementPaymentResultViewController.h"

#include "QNRoundedBox.h"

#include "ECCollectionDataViewModel.h"
#include "ECCartSession.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillMainContainer.h"
#include "ECPrinterManager.h"
#include "ECSettlementResultErrorCell.h"
#include "ECSettlementResultInfoCell.h"
#include "ECSettlementResultOherCell.h"
#include "ECSettlementResultStatusIconCell.h"
#include "ECSettlementResultStyle.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"

#include <QMetaMethod>
#include <QPointer>
#include <QPushButton>

namespace ResultStyle = ECSettlementResultStyle;

namespace {

// Looks a method up by its normalized signature, parentheses included, among those Qt's
// meta-object knows: signals, slots and Q_INVOKABLE methods, inherited ones too. Lets the page
// call others without knowing their class. A null object answers false.
bool ecResultAnswers(QObject *object, const char *signature)
{
    return object && object->metaObject()->indexOfMethod(signature) >= 0;
}

QPushButton *ecResultBarButton(QWidget *parent, bool filled)
{
    auto *button = new QPushButton(parent);
    button->setFont(ResultStyle::systemFont(16));
    button->setCursor(Qt::PointingHandCursor);
    const QColor main = ResultStyle::theme("kMain_one");
    const QColor border = filled ? main : ResultStyle::theme("kAssist_seven");
    const QColor background = filled ? main : ResultStyle::white();
    const QColor title = filled ? ResultStyle::white() : ResultStyle::hex(ResultStyle::kBlackHex);
    button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;border-radius:%3px;}")
                              .arg(background.name(), title.name())
                              .arg(ResultStyle::kButtonRadius));
    // The outline is drawn by QNRoundedBox, as the style sheet turns the button's own border off.
    // Both use the same radius, so fill and outline follow one curve.
    QNRoundedBox::apply(button, {double(ResultStyle::kButtonRadius), QColor(), 0.5, border, false});
    return button;
}
} // namespace

ECSettlementPaymentResultViewController *ECSettlementPaymentResultViewController::open(QWidget *from, const Args &args,
                                                                                       bool animated)
{
    return qnOpenPage<ECSettlementPaymentResultViewController>(from, args, animated);
}

void ECSettlementPaymentResultViewController::setArgs(const Args &args)
{
    viewModel()->setPayInfo(args.payInfo);
    viewModel()->bizLineType = args.bizLineType;
    // A missing session leaves the current one in place, and cartSession then searches for one
    // itself.
    if (args.cartSession)
        setCartSession(args.cartSession);
}

// Installs the opener for this page's Args type, so that a page can be opened through QNPageEntry
// with the arguments alone. Has to run before such an opening is tried.
void ECSettlementPaymentResultViewController::registerEntry()
{
    QNPageEntry<Args>::install([](QWidget *from, const Args &args, bool animated) -> QWidget * {
        return open(from, args, animated);
    });
}

ECSettlementPaymentResultViewController::ECSettlementPaymentResultViewController(QWidget *parent)
    : QNBaseTableViewController(0, parent)
{
}

ECSettlementPaymentResultViewController::~ECSettlementPaymentResultViewController() = default;

ECSettlementResultViewModel *ECSettlementPaymentResultViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSettlementResultViewModel>(this);
    return m_viewModel.get();
}

ECPrinterManager *ECSettlementPaymentResultViewController::printerMgr()
{
    if (!m_printerMgr)
        m_printerMgr = QNBaseViewModel::viewModelWithVC<ECPrinterManager>(this);
    return m_printerMgr.get();
}

// Tries three sources in order: the session handed over, the first billing container from the
// bottom of the navigation stack, then the running session. The result can be null, so callers
// test it.
std::shared_ptr<ECCartSession> ECSettlementPaymentResultViewController::cartSession() const
{
    if (m_cartSession)
        return m_cartSession;
    // The billing container below owns the session of the sale it started.
    if (QNNavigationViewController *nav =
            QNNavigationViewController::navigationControllerOf(const_cast<ECSettlementPaymentResultViewController *>(this))) {
        for (QWidget *page : nav->viewControllers()) {
            if (auto *container = qobject_cast<ECOpenBillMainContainer *>(page))
                return container->cartSession();
        }
    }
    // Opened outside a billing (a test, a route): the running session, if there is one.
    return ECOpenBillGoodsSingleton::hasInstance() ? ECOpenBillGoodsSingleton::runningSession() : nullptr;
}

bool ECSettlementPaymentResultViewController::cartIsVirtualGoods() const
{
    const std::shared_ptr<ECCartSession> session = cartSession();
    return session && session->isVirtualGoods;
}

void ECSettlementPaymentResultViewController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    QList<const QObject *> stack;
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this)) {
        for (QWidget *page : nav->viewControllers())
            stack.append(page);
    }
    ECSettlementResultViewModel *model = viewModel();
    // The model gets the page stack before isAsConsumeResult is read below; keep this order.
    model->fetchSourceWithVc(stack);
    // The sale's own business line when the opener did not name it: a consume sale is line 3,
    // a counter sale the line of the cart it came from.
    if (model->bizLineType == 0 && model->isAsConsumeResult) {
        model->bizLineType = 3;
    } else if (model->bizLineType == 0) {
        const std::shared_ptr<ECCartSession> session = cartSession();
        model->bizLineType = session ? session->bizLineType().toLongLong() : 6;
    }

    setWindowTitle(QStringLiteral("结算"));
    // Swiping back would leave a finished sale half-way; only the bar's buttons leave.
    QNNavigationViewController::setInteractivePopDisabled(this, true);

    QNTableView *table = tableView();
    QPalette pal = table->viewport()->palette();
    pal.setColor(QPalette::Window, ResultStyle::white());
    table->viewport()->setPalette(pal);
    table->setTableFooterView(nullptr);
    table->setTableFooterViewHeight(0);
    table->setRowHeight(ResultStyle::kEstimatedRowHeight);

    // The bar and its buttons have to exist before layoutBottomBar can place them and
    // changeBottomButtonTitle can write on them.
    m_bottomBar = new QWidget(this);
    // Without this Qt would not paint the palette's white, and the page behind would show through
    // the bar.
    m_bottomBar->setAutoFillBackground(true);
    QPalette barPal = m_bottomBar->palette();
    barPal.setColor(QPalette::Window, ResultStyle::white());
    m_bottomBar->setPalette(barPal);
    m_leftBtn = ecResultBarButton(m_bottomBar, false);
    m_rightBtn = ecResultBarButton(m_bottomBar, true);
    connect(m_leftBtn, &QPushButton::clicked, this, &ECSettlementPaymentResultViewController::handleLeftAction);
    connect(m_rightBtn, &QPushButton::clicked, this, &ECSettlementPaymentResultViewController::handleRightAction);
    layoutBottomBar();
    // A child added to a visible page stays hidden until shown. If the page is not visible yet,
    // the bar appears together with it.
    if (isVisible())
        m_bottomBar->show();
    // Does more than set titles: on a succeeded payment it also starts the automatic print, and it
    // asks for the sale's details.
    changeBottomButtonTitle();

    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(
        QString::fromLatin1(kPageName), QVariantMap{{QStringLiteral("customerid"), model->payInfo().ecBizWid}});
}

void ECSettlementPaymentResultViewController::addSubTableview()
{
    QNTableView *table = tableView();
    table->setParent(this);
    // Needed after setParent, which hides a widget in Qt.
    table->show();
}

int ECSettlementPaymentResultViewController::bottomBarHeight() const
{
    return hasBottomSafeArea() ? ResultStyle::kBarHeight + ResultStyle::kBarHomeIndicator : ResultStyle::kBarHeight;
}

void ECSettlementPaymentResultViewController::layoutBottomBar()
{
    const int barSpace = bottomBarHeight();
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - barSpace));
    // A resize can arrive before viewDidLoad has made the bar; the table is sized all the same.
    if (!m_bottomBar)
        return;
    // The bar is placed at the top of the reserved space and is kBarHeight high. With a bottom
    // safe area the extra strip below it stays free.
    m_bottomBar->setGeometry(0, height() - barSpace, width(), ResultStyle::kBarHeight);
    // The buttons share what the two sides and the gap leave. With a width of 375, sides of 16 and
    // a gap of 11, each is 166 wide; the right one starts at 193 and ends at 359, 16 short of the
    // edge.
    const int buttonWidth = (width() - 2 * ResultStyle::kButtonSide - ResultStyle::kButtonGap) / 2;
    m_leftBtn->setGeometry(ResultStyle::kButtonSide, ResultStyle::kButtonTop, buttonWidth, ResultStyle::kButtonHeight);
    m_rightBtn->setGeometry(ResultStyle::kButtonSide + buttonWidth + ResultStyle::kButtonGap, ResultStyle::kButtonTop, buttonWidth, ResultStyle::kButtonHeight);
}

void ECSettlementPaymentResultViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    layoutBottomBar();
}

// Runs once on loading and again after a successful manual query. A payment that goes from waiting
// to succeeded therefore prints its receipt at that moment, without a tap.
void ECSettlementPaymentResultViewController::changeBottomButtonTitle()
{
    const QString goOn = viewModel()->isAsConsumeResult ? QStringLiteral("继续消费") : QStringLiteral("继续开单");
    switch (viewModel()->payInfo().payResultStatus) {
    case ECSettlementPayResultModel::Succeeded:
        m_leftBtn->setText(QStringLiteral("打印小票"));
        m_rightBtn->setText(goOn);
        printReceipt(true);
        break;
    case ECSettlementPayResultModel::Waiting:
        m_leftBtn->setText(goOn);
        m_rightBtn->setText(QStringLiteral("手动查询"));
        break;
    // Covers the failed payment and a status that matches none of the constants above.
    default:
        m_leftBtn->setText(QStringLiteral("返回"));
        m_rightBtn->setText(QStringLiteral("重新收款"));
        break;
    }
    requestFinishInfo();
}

// A failed payment shows no info rows, so nothing is fetched for it. Otherwise the table is
// reloaded whether or not the query succeeded, because the callback ignores its result flag.
void ECSettlementPaymentResultViewController::requestFinishInfo()
{
    if (viewModel()->payInfo().payResultStatus == ECSettlementPayResultModel::Failed)
        return;
    QPointer<ECSettlementPaymentResultViewController> self(this);
    viewModel()->queryFinishInfo([self](bool) {
        if (self)
            self->tableView()->reloadData();
    });
}

// The cases must stay in step with the titles set in changeBottomButtonTitle: the same button
// prints, goes on to the next sale or returns to the root, depending on the status at the time of
// the tap.
void ECSettlementPaymentResultViewController::handleLeftAction()
{
    switch (viewModel()->payInfo().payResultStatus) {
    case ECSettlementPayResultModel::Succeeded:
        printReceipt(false);
        break;
    case ECSettlementPayResultModel::Waiting:
        handleGoOnOpeningBillAction();
        break;
    case ECSettlementPayResultModel::Failed:
        hanleBackAction();
        break;
    default:
        break;
    }
}

// Counterpart of handleLeftAction, bound to the right-hand titles: next sale, manual query or
// another attempt at payment.
void ECSettlementPaymentResultViewController::handleRightAction()
{
    switch (viewModel()->payInfo().payResultStatus) {
    case ECSettlementPayResultModel::Succeeded:
        handleGoOnOpeningBillAction();
        break;
    case ECSettlementPayResultModel::Waiting:
        mannualQueryPaymentStatus();
        break;
    case ECSettlementPayResultModel::Failed:
        handleRepaymentAction();
        break;
    default:
        break;
    }
}

// isAutoPrint is true when the page itself prints after a success and false when the user taps the
// print button. The receipt type follows the kind of sale, and the order is named by its parent
// order number.
void ECSettlementPaymentResultViewController::printReceipt(bool isAutoPrint)
{
    const qint64 receiptType =
        viewModel()->isAsConsumeResult ? ECPrinterManager::Consume : ECPrinterManager::CounterBill;
    printerMgr()->autoPrintFunction(isAutoPrint, QString::number(viewModel()->payInfo().parentOrderNo), receiptType,
                                    this);
}

// The loading indicator stays until the callback runs, and the QPointer covers a page closed in
// the meantime. A failed query shows the server's message if there is one and leaves the page as
// it was.
void ECSettlementPaymentResultViewController::mannualQueryPaymentStatus()
{
    showLoading();
    QPointer<ECSettlementPaymentResultViewController> self(this);
    viewModel()->queryPaymentStatusInfoWithComplete([self](bool ok) {
        if (!self)
            return;
        self->hideLoading();
        if (!ok) {
            const QString message = self->viewModel()->lastServerMessage;
            if (!message.isEmpty())
                QNSVP::showSVPWithType(1, message, 2.0, true, {});
            return;
        }
        // The buttons and the row counts both depend on the status, so both are brought up to
        // date. The reload here shows the new status without waiting for the details that
        // changeBottomButtonTitle has just asked for.
        self->changeBottomButtonTitle();
        self->tableView()->reloadData();
    });
}

// Cuts the stack back to its two lowest pages and restarts the sale there. From root, billing
// container, settlement and result, the first two remain.
void ECSettlementPaymentResultViewController::handleGoOnOpeningBillAction()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    if (pages.size() < 2)
        return;
    // The page opened from the root (billing container or consume home) starts the next sale.
    QPointer<QWidget> second = pages.at(1);
    // This page is normally among those removed and may be destroyed by the call, so the code
    // after it works with locals and does not touch members.
    nav->setViewControllers(pages.mid(0, 2), false);
    if (!second)
        return;
    // The page itself is asked first. If it has no such method, the first descendant that has one
    // is used, and the return keeps a second one from restarting as well.
    if (ecResultAnswers(second, "reStartOperation()")) {
        QMetaObject::invokeMethod(second, "reStartOperation", Qt::DirectConnection);
        return;
    }
    for (QWidget *child : second->findChildren<QWidget *>()) {
        if (ecResultAnswers(child, "reStartOperation()")) {
            QMetaObject::invokeMethod(child, "reStartOperation", Qt::DirectConnection);
            return;
        }
    }
}

// Returns to the page below for another attempt at payment. That page is told to update its
// payment methods before the pop, so the update has been called by the time it comes into view.
void ECSettlementPaymentResultViewController::handleRepaymentAction()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    const qsizetype index = pages.indexOf(this);
    // False when this page is the lowest of the stack or not in it directly; then there is no page
    // below to tell.
    if (index >= 1) {
        QWidget *below = pages.at(index - 1);
        if (ecResultAnswers(below, "updatePaymentMethodList()"))
            QMetaObject::invokeMethod(below, "updatePaymentMethodList", Qt::DirectConnection);
    }
    nav->popViewControllerAnimated(true);
}

void ECSettlementPaymentResultViewController::hanleBackAction()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popToRootViewControllerAnimated(true);
}

// The navigation bar's back goes to the root too, not one page down, so the user does not land on
// the settlement page of this sale again.
void ECSettlementPaymentResultViewController::navBackAction(QNNavigationViewController *nav, bool)
{
    if (nav)
        nav->popToRootViewControllerAnimated(true);
}

// Empties the cart but keeps its customer, then returns to the billing container. When the stack
// holds no such container, nothing happens.
void ECSettlementPaymentResultViewController::handleClickOpenBillAction(QWidget *cell)
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(cell ? cell : this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    // Leaves out the root and the topmost page: with four pages, indexes 1 and 2 are looked at.
    for (qsizetype i = 1; i + 1 < pages.size(); ++i) {
        QWidget *page = pages.at(i);
        if (auto *container = qobject_cast<ECOpenBillMainContainer *>(page)) {
            // Cleared before the pop, so the container comes back into view with the cart already
            // empty.
            container->cartSession()->clearCartKeepingCustomer();
            nav->popToViewController(page, true);
            return;
        }
    }
}

int ECSettlementPaymentResultViewController::numberOfSectionsInTableView(QNTableView *) { return 4; }

// The status decides which sections have rows. A succeeded sale of virtual goods with 5 details
// gives 1, 5, 0 and 1 rows; a failed payment gives 1, 0, 1 and 1; an unknown status leaves just
// the status row.
int ECSettlementPaymentResultViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const qint64 status = viewModel()->payInfo().payResultStatus;
    const bool settled = status == ECSettlementPayResultModel::Succeeded || status == ECSettlementPayResultModel::Waiting;
    const bool failed = status == ECSettlementPayResultModel::Failed;
    switch (section) {
    case StatusSection:
        return 1;
    case InfoSection:
        return settled ? int(viewModel()->dataSource.size()) : 0;
    case FailureSection:
        return failed ? 1 : 0;
    case OtherSection:
        return failed || (settled && cartIsVirtualGoods()) ? 1 : 0;
    default:
        return 0;
    }
}

QNTableViewCell *ECSettlementPaymentResultViewController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                      const QNIndexPath &indexPath)
{
    switch (indexPath.section) {
    case StatusSection: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementResultStatusIconCell>(tableView);
        // Set before changeUIWithStatus, in the same order as in the height callback, so that the
        // cell and its measured height come from the same state.
        cell->isVirtualGoods = cartIsVirtualGoods();
        cell->changeUIWithStatus(viewModel()->payInfo().payResultStatus);
        return cell;
    }
    case InfoSection: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementResultInfoCell>(tableView);
        cell->setRowModel(viewModel()->dataSource.value(indexPath.row));
        return cell;
    }
    case FailureSection: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementResultErrorCell>(tableView);
        cell->setErrorReason(viewModel()->payInfo().failReason);
        return cell;
    }
    default: {
        auto *cell = QNBaseTableViewCell::cellFromTableView<ECSettlementResultOherCell>(tableView);
        QPointer<ECSettlementPaymentResultViewController> self(this);
        // Assigned on each request for the cell, so a reused one calls this page. The QPointer
        // keeps a tap from reaching a page that no longer exists.
        cell->onOpenBill = [self](ECSettlementResultOherCell *tapped) {
            if (self)
                self->handleClickOpenBillAction(tapped);
        };
        return cell;
    }
    }
}

// Heights that depend on content are measured on a temporary cell filled like the real one. A new
// input given to the status or error cell in tableViewCellForRowAtIndexPath must be given to the
// probe too, or row and content no longer match.
double ECSettlementPaymentResultViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    switch (indexPath.section) {
    case StatusSection: {
        ECSettlementResultStatusIconCell probe;
        probe.isVirtualGoods = cartIsVirtualGoods();
        probe.changeUIWithStatus(viewModel()->payInfo().payResultStatus);
        return probe.preferredHeight();
    }
    case InfoSection:
        return ResultStyle::kInfoRowHeight;
    case FailureSection: {
        ECSettlementResultErrorCell probe;
        probe.setErrorReason(viewModel()->payInfo().failReason);
        // The height is asked for at the page's width, since the failure reason can be of any
        // length.
        return probe.preferredHeight(width());
    }
    default:
        return ResultStyle::kEstimatedRowHeight + 20;
    }
}

#include "moc_ECSettlementPaymentResultViewController.cpp"
