/*
 * Shows the rows loaded for one code in a table above a fixed bottom button. The type and code
 * have to be set before viewDidLoad, which reads them once for the title and the request. A
 * successful reply puts its sections into m_rows and reloads the table, whose data callbacks
 * forward to m_rows. Replies, button taps and row callbacks hold the page through a QPointer,
 * since they can run after it is destroyed.
 */
#include "ECVerificationHistoryDetailController.h"

#include "ECVerificationHistoryDetailViewModel.h"
#include "ECVerificationStyle.h"
#include "QNGeneralButtonsView.h"
#include "QNNavigationViewController.h"

#include <QPointer>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECVerificationHistoryDetailController::ECVerificationHistoryDetailController(QWidget *parent)
    : QNBaseTableViewController(1, parent)
{
}

ECVerificationHistoryDetailController::~ECVerificationHistoryDetailController() = default;

ECVerificationHistoryDetailViewModel *ECVerificationHistoryDetailController::viewModel()
{
    // Created on first use and kept, so the request and the later read of its sections work on the
    // same object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECVerificationHistoryDetailViewModel>(this);
    return m_viewModel.get();
}

void ECVerificationHistoryDetailController::viewDidLoad()
{
    QNBaseTableViewController::viewDidLoad();
    // A type other than 0 or 1 leaves the window title untouched.
    if (m_verificationType == 0)
        setWindowTitle(QStringLiteral("优惠券核销详情"));
    else if (m_verificationType == 1)
        setWindowTitle(QStringLiteral("优惠码核销详情"));
    namespace S = ECVerificationStyle;
    S::setBackground(this, S::hex(S::kPageGrey));
    tableView()->setRowHeight(S::kEstimatedRow);
    // The request below takes no code, so it must be in place first. A later setCode changes only
    // m_code and neither reaches the view model nor reloads.
    viewModel()->code = m_code;

    QNGeneralButtonsModel back = QNGeneralButtonsModel::model(QStringLiteral("返回"), QString(), QNGeneralButtonTypeNormal);
    m_footer = QNGeneralButtonsView::buttonsViewWithFrame(QRect(0, 0, width(), 60), 0, {back});
    m_footer->setObjectName(QStringLiteral("verificationDetailFooter"));
    m_footer->addSuperView(this);
    QPointer<ECVerificationHistoryDetailController> self(this);
    m_footer->setActionBlock([self](qint64, const QNGeneralButtonsModel &) {
        // A destroyed page or one outside a navigation stack gives null here, and the tap does
        // nothing.
        if (QNNavigationViewController *nav = self ? QNNavigationViewController::navigationControllerOf(self) : nullptr)
            nav->popViewControllerAnimated(true);
    });
    // Needed once the footer exists, because placeViews returns early for any resize that came
    // before it.
    placeViews();

    showLoading();
    viewModel()->requestDetailCompleteBlock([self](bool loaded) {
        if (!self)
            return;
        // Comes before the test of the result, so the loading display also ends when the request
        // failed.
        self->hideLoading();
        if (!loaded)
            return;
        // The new sections go in before the reload, because the table's callbacks read their
        // counts, cells and heights from m_rows.
        self->m_rows.setSections(self->viewModel()->dataSections());
        self->tableView()->reloadData();
    });
}

void ECVerificationHistoryDetailController::addSubTableview()
{
    // Makes the table a direct child of the page. Qt hides a widget when its parent is changed, so
    // the show call after it is needed.
    tableView()->setParent(this);
    tableView()->show();
}

void ECVerificationHistoryDetailController::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewController::resizeEvent(event);
    placeViews();
}

void ECVerificationHistoryDetailController::placeViews()
{
    if (!m_footer)
        return;
    // The table gets what the footer leaves: a page 600 high with a footer of 60 gives 540. The
    // clamp keeps the height at 0 when the page is lower than the footer.
    tableView()->setGeometry(0, 0, width(), qMax(0, height() - int(m_footer->viewHeight())));
}

int ECVerificationHistoryDetailController::numberOfSectionsInTableView(QNTableView *)
{
    return m_rows.numberOfSections();
}

int ECVerificationHistoryDetailController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return m_rows.numberOfRows(section);
}

QNTableViewCell *ECVerificationHistoryDetailController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &indexPath)
{
    QPointer<ECVerificationHistoryDetailController> self(this);
    // The callback given to the rows lets them reload the whole table, which asks for the row
    // heights again. It can run after this method has returned, hence the weak pointer.
    return m_rows.cell(table, indexPath, [self] {
        if (self)
            self->tableView()->reloadData();
    });
}

double ECVerificationHistoryDetailController::tableViewHeightForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    // Heights come from the same m_rows as the cells, so both follow the sections last set.
    return m_rows.rowHeight(table, indexPath);
}

// The section number is ignored: header height, footer height and header view are the same for
// each section.
double ECVerificationHistoryDetailController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return ECVerificationRowsTable::headerHeight();
}

double ECVerificationHistoryDetailController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return ECVerificationRowsTable::footerHeight();
}

QWidget *ECVerificationHistoryDetailController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return ECVerificationRowsTable::headerView();
}

ECVerificationHistoryDetailController *ECVerificationHistoryDetailController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECVerificationHistoryDetailController>(from, args, animated);
}

ECVerificationHistoryDetailController::Args ECVerificationHistoryDetailController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("verificationType", args.verificationType);
    map.take("code", args.code);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECVerificationHistoryDetailController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Both setters only store, so for the title and the request this must run before viewDidLoad.
void ECVerificationHistoryDetailController::setArgs(const Args &args)
{
    if (args.code)
        setCode(*args.code);
    if (args.verificationType)
        setVerificationType(*args.verificationType);
}

#include "moc_ECVerificationHistoryDetailController.cpp"
