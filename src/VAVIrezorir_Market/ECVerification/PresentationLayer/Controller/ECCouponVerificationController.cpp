/*
 * Shows the rows of one code and verifies it after a second confirmation. The page is filled
 * either by setArgs, with rows already checked, or by handOffParameters, with the code alone;
 * m_hasServerRows records which, and both viewDidLoad and the verify button depend on it. From the
 * button, control passes through couponVerification and verification to the view model and ends in
 * a pop or an alert. Callbacks hold the page in a QPointer, because an answer or an alert may come
 * after the page was destroyed.
 */
#include "ECCouponVerificationController.h"

#include "ECChangeRequest.h"

#include "ECCouponVerificationViewModel.h"
#include "ECVerificationHomeViewModel.h"
#include "ECVerificationStyle.h"
#include "QNAlertView.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"
#include "QNSVP.h"

#include <QPointer>

#include <memory>

ECCouponVerificationController *ECCouponVerificationController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECCouponVerificationController>(from, args, animated);
}

// Has to run before viewDidLoad: without m_hasServerRows set by then, the page starts a check of
// its own.
void ECCouponVerificationController::setArgs(const Args &args)
{
    m_rows.setSections(args.dataList);
    m_code = args.code;
    m_hasServerRows = true;
}

ECCouponVerificationController::Args ECCouponVerificationController::fromVariantMap(const QVariantMap &params,
                                                                                   QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("code", args.code);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECCouponVerificationController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    // Only the code: the rows must be the server's, so the page checks the code itself.
    m_code = args.code;
    // Makes viewDidLoad run the check, and keeps couponVerification without effect until that
    // check succeeds.
    m_hasServerRows = false;
    return taken;
}

ECCouponVerificationController::ECCouponVerificationController(QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
}

// Defined here, where both view model types are complete; the header only forward declares them,
// and unique_ptr needs the full type to delete.
ECCouponVerificationController::~ECCouponVerificationController() = default;

// Created at first use and then kept for the page's life. Retries must go through the same object,
// since it holds the busy flag and the action with its request id.
ECCouponVerificationViewModel *ECCouponVerificationController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECCouponVerificationViewModel>(this);
    return m_viewModel.get();
}

void ECCouponVerificationController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("券核销"));
    namespace S = ECVerificationStyle;
    S::setBackground(this, S::hex(S::kPageGrey));
    tableView()->setRowHeight(S::kEstimatedRow);
    // The footer must exist before placeViews(), which does nothing without it, and before
    // checkHandedCode(), which disables it.
    addFooterBtn();
    placeViews();
    if (!m_hasServerRows)
        checkHandedCode();
}

void ECCouponVerificationController::addSubTableview()
{
    // Placed above the bottom bar by placeViews().
    tableView()->setParent(this);
    tableView()->show();
}

void ECCouponVerificationController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

void ECCouponVerificationController::placeViews()
{
    // A resize can arrive before viewDidLoad has built the footer.
    if (!m_footer)
        return;
    // With a page height of 800 and a bar of 60 the table gets 740; a page lower than the bar
    // gives 0, not a negative height.
    const int bar = int(m_footer->viewHeight());
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - bar));
}

void ECCouponVerificationController::addFooterBtn()
{
    // A second call would put another bar over the first, and m_footer would lose track of the
    // first.
    if (m_footer)
        return;
    QNGeneralButtonsModel button = QNGeneralButtonsModel::model(QStringLiteral("核销"), QString(), QNGeneralButtonTypeFilled);
    m_footer = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, width(), 60), 0, {button});
    m_footer->setObjectName(QStringLiteral("couponVerificationFooter"));
    m_footer->addSuperView(this);
    QPointer<ECCouponVerificationController> self(this);
    m_footer->setActionBlock([self](qint64, const QNGeneralButtonsModel &) {
        if (self)
            self->couponVerification();
    });
}

// Does the check that a typed opening has already had. The button is off from the start and comes
// on only when the check succeeds; an empty code, for which no request is sent, or a failed check
// ends in an alert that leaves the page.
void ECCouponVerificationController::checkHandedCode()
{
    // Opened by name: nothing is shown or verified before the server has checked the code.
    if (m_footer)
        m_footer->setEnabled(false);
    if (m_code.isEmpty()) {
        QPointer<ECCouponVerificationController> self(this);
        QNAlertView::ask(
            [self](int) {
                if (self)
                    self->leave();
            },
            QString(), QStringLiteral("请输入券码"), QString(), {QStringLiteral("我知道了")});
        return;
    }
    // A member, not a local: it must live until the answer comes, and the callback reads the rows
    // back from it.
    if (!m_checkModel)
        m_checkModel = QNBaseViewModel::viewModelWithVC<ECVerificationHomeViewModel>(this);
    m_checkModel->code = m_code;
    showLoading();
    QPointer<ECCouponVerificationController> self(this);
    m_checkModel->checkConsumeCouponSuccessBlock(
        [self](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            self->m_rows.setSections(self->m_checkModel->dataSections());
            // Needed as well as the enabled button, since couponVerification tests this flag and
            // would otherwise return at once.
            self->m_hasServerRows = true;
            if (self->m_footer)
                self->m_footer->setEnabled(true);
            self->tableView()->reloadData();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNAlertView::ask(
                [self](int) {
                    if (self)
                        self->leave();
                },
                QString(), message, QString(), {QStringLiteral("我知道了")});
        });
}

// Pops this page, or waits and tries again. During a transition it hooks transitionFinished for
// one call and returns; the repeated call looks at the stack afresh, so it waits once more if
// another transition has begun by then.
void ECCouponVerificationController::leave()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // A pop asked while the push that brought the page is still running would be dropped.
    if (nav->viewTransitionInProgress() || nav->isTransitionRunning()) {
        QPointer<ECCouponVerificationController> self(this);
        // Held in shared storage because the lambda needs the handle that connect() returns only
        // after the lambda has been made. Disconnecting through it limits the hook to one run.
        auto connection = std::make_shared<QMetaObject::Connection>();
        *connection = connect(nav, &QNNavigationViewController::transitionFinished, this, [self, connection] {
            QObject::disconnect(*connection);
            // After the stack has finished its own bookkeeping of the transition.
            if (self)
                QMetaObject::invokeMethod(self, [self] { if (self) self->leave(); }, Qt::QueuedConnection);
        });
        return;
    }
    // With another page on top, the pop would remove that page instead of this one.
    if (nav->topViewController() == this)
        nav->popViewControllerAnimated(true);
}

void ECCouponVerificationController::couponVerification()
{
    // The method is public, so the disabled button alone does not keep a code without checked rows
    // from being verified.
    if (!m_hasServerRows)
        return;
    QPointer<ECCouponVerificationController> self(this);
    QNAlertView::ask(
        [self](int index) {
            // Index 1 goes on to the consume; any other index ends here with nothing sent.
            if (self && index == 1)
                self->verification();
        },
        QString(), QStringLiteral("确认要核销该笔订单?核销后将不能取消。"), QStringLiteral("取消"), {QStringLiteral("确认")});
}

void ECCouponVerificationController::verification()
{
    ECCouponVerificationViewModel *model = viewModel();
    // The view model ignores a second ask without running its blocks. Returning here also leaves
    // model->code alone while a consume is under way.
    if (model->isConsuming())
        return;
    showLoading();
    model->code = m_code;
    QPointer<ECCouponVerificationController> self(this);
    model->consumeCouponSuccessBlock(
        [self](const QString &text) {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(1, text, 2, true, nullptr);
            if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                nav->popViewControllerAnimated(true);
        },
        [self, model](const QString &message) {
            // model belongs to the page through m_viewModel, which is not replaced once made, so a
            // live self means that model is valid too.
            if (!self)
                return;
            // A lost answer is judged by the code read again: verified, the page ends as after a
            // success; not verified, the failure is told as any other.
            ECChangeRequest::recover(
                self, model->lastFailure,
                [self, model](ECChangeRequest::FoundBlock found) {
                    if (self)
                        model->rereadConsumed(std::move(found));
                },
                [self, model] {
                    self->hideLoading();
                    // The lost answer left the action open. The reread has now found the code
                    // used, so the action is closed before the page goes.
                    model->settle();
                    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
                        nav->popViewControllerAnimated(true);
                },
                [self, message](const QString &) {
                    // The loading view stays up from the consume through the reread, so each
                    // outcome hides it itself. The alert shows the consume's own message and
                    // ignores the text handed in.
                    self->hideLoading();
                    QNAlertView::ask(nullptr, QString(), message, QString(), {QStringLiteral("我知道了")});
                });
        });
}

// Sections, row counts and row heights all come from m_rows, so they agree with each other; after
// setSections() on a shown table, reloadData() must follow, as in checkHandedCode.
int ECCouponVerificationController::numberOfSectionsInTableView(QNTableView *)
{
    return m_rows.numberOfSections();
}

int ECCouponVerificationController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_rows.numberOfRows(section);
}

QNTableViewCell *ECCouponVerificationController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                              const QNIndexPath &indexPath)
{
    // m_rows is handed a block that reloads the table; if it runs after the page is gone, self is
    // null and nothing happens.
    QPointer<ECCouponVerificationController> self(this);
    return m_rows.cell(table, indexPath, [self] {
        if (self)
            self->tableView()->reloadData();
    });
}

double ECCouponVerificationController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &indexPath)
{
    return m_rows.rowHeight(table, indexPath);
}

// Header and footer sizes come from static functions, so they do not depend on the section or its
// rows.
double ECCouponVerificationController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECVerificationRowsTable::headerHeight();
}

double ECCouponVerificationController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECVerificationRowsTable::footerHeight();
}

QWidget *ECCouponVerificationController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return ECVerificationRowsTable::headerView();
}

#include "moc_ECCouponVerificationController.cpp"
