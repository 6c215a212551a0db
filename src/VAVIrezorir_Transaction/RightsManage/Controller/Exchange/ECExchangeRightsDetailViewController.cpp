/*
 * Drives the detail page of one exchange order. A view model made on first use reads the record,
 * and a successful read reloads the table and rebuilds the button bar and the footer. A tapped
 * button asks the view model to prepare the operation, which answers with a page to open or a
 * request to send; once a sent request succeeds, the record is read again and the exchange list is
 * told. Pages opened from here report back through operationCallback, which leads to the same
 * re-read or to the linked after-sale detail. The arguments have to be set before the view model
 * is first needed, because it takes the id when it is made.
 */
#include "ECExchangeRightsDetailViewController.h"

#include "ECRightsDetailViewController.h"
#include "ECExchangeRightsDetailCommonTableViewCell.h"
#include "ECExchangeRightsStyle.h"
#include "ECOrderSendGoodsSingleController.h"
#include "ECShipPageSetUp.h"
#include "QNCommonCell.h"
#include "QNGeneralButtonsView.h"
#include "QNHandOffMap.h"
#include "QNJumpVCViewModel.h"
#include "QNPageOpen.h"
#include "QNRefreshControl.h"
#include "UIResponder_Callback.h"

#include <QLabel>

namespace {
// The table's default, set in viewDidLoad; the height answered per row comes from
// tableViewHeightForRowAtIndexPath.
constexpr double kExrDetailRowHeight = 100;
constexpr double kExrDetailEmptyRowHeight = 44;
constexpr double kExrDetailNoneHeight = 0.01;
const QString kExrDetailSpaceReuse = QStringLiteral("ECExchangeRightsDetailSpaceView");
const QString kExrDetailPlainReuse = QStringLiteral("ECExchangeRightsDetailPlainCell");

// Gives a blank cell for rows this page does not draw. Its callers return it unfilled, so a reused
// one needs no resetting.
QNTableViewCell *exrDetailPlainCell(QNTableView *table)
{
    if (QNTableViewCell *reused = table->dequeueReusableCellWithIdentifier(kExrDetailPlainReuse))
        return reused;
    return new QNTableViewCell(QNTableViewCell::CellStyle::Default, kExrDetailPlainReuse);
}
} // namespace

ECExchangeRightsDetailViewController *ECExchangeRightsDetailViewController::open(QWidget *from, const Args &args,
                                                                                 bool animated)
{
    return qnOpenPage<ECExchangeRightsDetailViewController>(from, args, animated);
}

ECExchangeRightsDetailViewController::Args ECExchangeRightsDetailViewController::fromVariantMap(const QVariantMap &params,
                                                                                                QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("exchangeRightsId", args.exchangeRightsId);
    // The status is read into a typed local and copied only when the key is taken. Without it
    // args.status stays invalid, which setArgs turns into 0; a missing "indexPath" likewise ends
    // as row 0 of section 0.
    qint64 status = 0;
    if (map.take("status", status))
        args.status = status;
    QNIndexPath path;
    if (map.take("indexPath", path))
        args.indexPath = path;
    // Entered by name (a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECExchangeRightsDetailViewController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Call this before the page loads: viewDidLoad is where status and indexPath are copied to the
// view model. The id is stored first because the store line below may create the view model, which
// is built with that id.
void ECExchangeRightsDetailViewController::setArgs(const Args &args)
{
    exchangeRightsId = args.exchangeRightsId;
    status = args.status.isValid() ? args.status : QVariant(qint64(0));
    indexPath = args.indexPath.value_or(QNIndexPath{0, 0});
    if (args.store)
        viewModel()->store = *args.store;
}

ECExchangeRightsDetailViewController::ECExchangeRightsDetailViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECExchangeRightsDetailViewController::~ECExchangeRightsDetailViewController() = default;

// Creates the view model on the first call and returns the same one afterwards. exchangeRightsId
// and showOpBtns are read at that moment, so changing either later does not reach it through this
// method.
ECExchangeRightsDetailViewModel *ECExchangeRightsDetailViewController::viewModel()
{
    if (!m_viewModel) {
        m_viewModel = ECExchangeRightsDetailViewModel::initWithVC(this, exchangeRightsId);
        m_viewModel->showOpBtns = showOpBtns;
    }
    return m_viewModel.get();
}

// Starts the first read, then hands the row's status and position to the view model and builds the
// footer. The footer label has to exist before an answer is shown, since
// refreshFooterViewWithModel uses it unchecked.
void ECExchangeRightsDetailViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    requestData();
    viewModel()->status = status;
    viewModel()->indexPath = indexPath;
    setWindowTitle(QStringLiteral("换货单详情"));
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setRowHeight(kExrDetailRowHeight);
    hideRefreshHeader();

    m_footerView = new QWidget;
    m_footerView->setFixedHeight(int(ECExchangeRightsStyle::kFooterHeight));
    m_footerLabel = new QLabel(m_footerView);
    m_footerLabel->setTextFormat(Qt::PlainText);
    m_footerLabel->setWordWrap(true);
    m_footerLabel->setAlignment(Qt::AlignCenter);
    m_footerLabel->setFont(ECExchangeRightsStyle::systemFont(14));
    ECExchangeRightsStyle::setTextColor(m_footerLabel, ECExchangeRightsStyle::theme(ECExchangeRightsStyle::kAssistOneId));
    m_footerLabel->hide();
}

void ECExchangeRightsDetailViewController::requestData()
{
    showLoading();
    requestDetail(nullptr);
}

// Reads the record again without raising the loading indicator itself; after a confirmed request
// the one shown there is still up. The list is told after the page has redrawn, and a failed read
// tells it nothing.
void ECExchangeRightsDetailViewController::requestDataAgain()
{
    // Capturing the bare page pointer is sound here because requestDetail runs this step after
    // checking that the page still exists.
    requestDetail([this] {
        UIResponder_Callback::performOperationWithCallbackControllers(
            this, {QStringLiteral("ECExchangeRightsListViewController")},
            {{QStringLiteral("operationType"), QStringLiteral("listRefreshAllItem")},
             {QStringLiteral("status"), status}});
    });
}

// Shared by the first read and the re-reads. afterShown may be empty and runs once the new record
// is on screen; either outcome hides the loading indicator, and an answer arriving after the page
// is gone is dropped.
void ECExchangeRightsDetailViewController::requestDetail(std::function<void()> afterShown)
{
    QPointer<ECExchangeRightsDetailViewController> self(this);
    viewModel()->requestDetailSuccessBlock(
        [self, afterShown = std::move(afterShown)](const ECExchangeRightsDetailModel &record) {
            if (!self)
                return;
            self->hideLoading();
            self->refreshData(record);
            if (afterShown)
                afterShown();
        },
        [self](const QString &) {
            // The request service has shown the reason; the page keeps what it showed.
            if (self)
                self->hideLoading();
        });
}

void ECExchangeRightsDetailViewController::refreshData(const ECExchangeRightsDetailModel &record)
{
    // The cells draw from the view model's own record, while the bar and the footer use the one
    // passed in.
    tableView()->reloadData();
    rightsDetailDataFillWithModel(record);
    refreshFooterViewWithModel(record);
}

// Zero without a bar, which gives the table the full page height. Otherwise the button strip, plus
// the home indicator's space where the screen has a bottom safe area.
double ECExchangeRightsDetailViewController::bottomBarHeight() const
{
    if (!m_bottomBGView)
        return 0;
    return ECExchangeRightsStyle::kBarHeight + (hasBottomSafeArea() ? ECExchangeRightsStyle::kBarHomeIndicator : 0);
}

void ECExchangeRightsDetailViewController::rightsDetailDataFillWithModel(const ECExchangeRightsDetailModel &record)
{
    // The bar is made anew for each record shown.
    delete m_bottomBGView;
    const QList<ECRightsOperationModel> operations = record.operationList();
    if (operations.isEmpty()) {
        // With no operations the layout must still run, so that the table takes back the space of
        // the bar just deleted.
        layoutBottomBar();
        return;
    }
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("bottomBGView"));
    bar->setAutoFillBackground(true);
    QNStylePalette::setBackground(bar, ECExchangeRightsStyle::theme(ECExchangeRightsStyle::kMainWhiteId),
                                  {QPalette::Button});
    m_bottomBGView = bar;
    QList<QNGeneralButtonsModel> models;
    for (qsizetype i = 0; i < operations.size(); ++i) {
        // The last operation is drawn filled and the others normal: of three, indexes 0 and 1 are
        // normal and 2 is filled. The operation type travels as text and is turned back into a
        // number when tapped.
        models.append(QNGeneralButtonsModel::model(operations.at(i).name, QString::number(operations.at(i).operationType),
                                                   i == operations.size() - 1 ? QNGeneralButtonTypeFilled
                                                                              : QNGeneralButtonTypeNormal));
    }
    // The first option changes with the third button: two operations pass 0, three pass 1.
    auto *buttons = new QNGeneralButtonsView(QRect(), operations.size() > 2 ? 1 : 0, models);
    buttons->setObjectName(QStringLiteral("exchangeDetailButtonsView"));
    QPointer<ECExchangeRightsDetailViewController> self(this);
    buttons->setActionBlock([self](qint64, const QNGeneralButtonsModel &tapped) {
        if (self)
            self->buttonHandleActionWithOperationType(tapped.operationType.toLongLong());
    });
    buttons->addSuperView(bar, 1, QColor());
    m_buttonsView = buttons;
    bar->show();
    buttons->show();
    layoutBottomBar();
}

// Runs after each successful read. The label is emptied and hidden, yet the footer view is set
// again at its full height, so blank space remains below the last row.
void ECExchangeRightsDetailViewController::refreshFooterViewWithModel(const ECExchangeRightsDetailModel &)
{
    // The page shows no footer text (the refund's failure reason is the after-sale detail's).
    m_footerLabel->hide();
    m_footerLabel->clear();
    tableView()->setTableFooterView(nullptr);
    tableView()->setTableFooterView(m_footerView);
    tableView()->setTableFooterViewHeight(ECExchangeRightsStyle::kFooterHeight);
}

void ECExchangeRightsDetailViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottomBar();
}

// Splits the page between table and bar, and runs on resize and whenever the bar is rebuilt. On a
// page 600 high with a bar of 50, the table takes 0 to 550 and the bar starts at 550.
void ECExchangeRightsDetailViewController::layoutBottomBar()
{
    const int barHeight = int(bottomBarHeight());
    // The table is placed here only while it is a direct child of the page.
    if (tableView()->parentWidget() == this)
        tableView()->setGeometry(0, 0, width(), height() - barHeight);
    if (m_bottomBGView) {
        m_bottomBGView->setGeometry(0, height() - barHeight, width(), barHeight);
        m_bottomBGView->raise();
        // The buttons take the top strip of the bar, leaving any home indicator space beneath them
        // free.
        if (m_buttonsView)
            m_buttonsView->setGeometry(0, 0, width(), int(ECExchangeRightsStyle::kBarHeight));
    }
    if (m_footerLabel)
        m_footerLabel->setGeometry(ECExchangeRightsStyle::kSide, 10, width() - 2 * ECExchangeRightsStyle::kSide, 36);
}

// Works in two steps: the first view model call, given the row's position, prepares the operation
// and says how to go on; the second, given the exchange itself, sends it. Without an exchange at
// that position the tap does nothing.
void ECExchangeRightsDetailViewController::buttonHandleActionWithOperationType(qint64 type)
{
    const std::optional<ECExchangeRightsModel> exchange =
        viewModel()->exchangeRightsRowAt(ECRightsOperationViewModel::DetailLocation, indexPath);
    if (!exchange)
        return;
    QPointer<ECExchangeRightsDetailViewController> self(this);
    // A copy taken at the tap, so the page opened or the request sent concerns the exchange the
    // user acted on, even if the record is read again in between.
    const ECExchangeRightsModel shown = *exchange;
    viewModel()->exchangeOperationActionWithLocationType(
        ECRightsOperationViewModel::DetailLocation, type, indexPath,
        [self, type, shown](quint64 portType, const QString &pageName, const QVariantMap &params) {
            if (!self)
                return;
            if (portType == ECRightsOperationViewModel::PagePort) {
                self->openPage(pageName, params, shown);
                return;
            }
            // Answers other than a page or a request end here with nothing done.
            if (portType != ECRightsOperationViewModel::RequestPort)
                return;
            // This indicator stays up through a successful request and the re-read that follows;
            // requestDetail hides it whether that read succeeds or fails.
            self->showLoading();
            self->viewModel()->exchangeOperationActionWithLocationType(
                ECRightsOperationViewModel::DetailLocation, type, shown,
                [self](const QVariant &) {
                    if (self)
                        self->requestDataAgain();
                },
                [self](const QString &) {
                    // Only a failed request is told (by the request service); an answer without
                    // its "success" hides the indicator and leaves the page as it was.
                    if (self)
                        self->hideLoading();
                });
        });
}

void ECExchangeRightsDetailViewController::openPage(const QString &pageName, QVariantMap params,
                                                    const ECExchangeRightsModel &exchange)
{
    // Replaces any "status" already in the parameters with the page's own.
    params.insert(QStringLiteral("status"), status);
    if (pageName == QLatin1String(ECRightsOperationViewModel::ExchangeShipPage)) {
        // The ship page takes the exchange re-ship only from in-app callers, typed.
        ECOrderSendGoodsSingleController::Args args;
        args.rightsModel = exchange;
        args.store = viewModel()->store;
        args.orderNo = QString::number(exchange.orderNo);
        args.isExchange = params.value(QStringLiteral("isExchange"));
        args.filterType = params.value(QStringLiteral("filterType"));
        args.status = status;
        ECOrderSendGoodsSingleController::open(this, args);
        return;
    }
    QNJumpVCViewModel::viewController(this, pageName, params);
}

// "turnIntoOrders" opens the after-sale detail for the loaded record's rightsNo, in the same
// store, and does nothing before a record is loaded. Any other value, even a missing one, reads
// the record again.
void ECExchangeRightsDetailViewController::operationCallback(const QVariantMap &params)
{
    if (params.value(QStringLiteral("operationType")).toString() == QLatin1String("turnIntoOrders")) {
        const auto &record = viewModel()->rightsDetailModel;
        if (!record)
            return;
        ECRightsDetailViewController::open(this, {.rightsId = QString::number(record->rightsNo), .store = viewModel()->store});
        return;
    }
    requestDataAgain();
}

int ECExchangeRightsDetailViewController::numberOfSectionsInTableView(QNTableView *)
{
    return viewModel()->numberOfSections();
}

int ECExchangeRightsDetailViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    return viewModel()->numberOfRowsInSection(section);
}

QNTableViewCell *ECExchangeRightsDetailViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                                     const QNIndexPath &path)
{
    // Section 0 holds the summary card in row 0, which stays a blank cell until a record has been
    // read.
    if (path.section == 0) {
        if (path.row != 0 || !viewModel()->rightsDetailModel)
            return exrDetailPlainCell(table);
        auto *card = ECExchangeRightsDetailCommonTableViewCell::cellFromTableView(table);
        card->setBaseModel(viewModel()->rightsDetailModel);
        return card;
    }
    const QNCommonCellModelPtr row = viewModel()->rowAt(path);
    // Only rows of style 0 are drawn as common cells; a missing row or another style gets the
    // blank cell.
    if (!row || row->style != 0)
        return exrDetailPlainCell(table);
    QNCommonCell *cell = QNCommonCell::cellFromTableView(table);
    cell->setModel(row, path.row, viewModel()->numberOfRowsInSection(path.section));
    return cell;
}

double ECExchangeRightsDetailViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &path)
{
    // kAutomaticHeight is a marker rather than a real height, so it must be replaced before the
    // table sees it: a marked row answers 44, any other height passes unchanged.
    const double height = viewModel()->heightForRowAtIndexPath(path, {});
    // Rows of style 2 size themselves; drawn empty here, they take a plain row's height.
    return height == ECExchangeRightsDetailViewModel::kAutomaticHeight ? kExrDetailEmptyRowHeight : height;
}

double ECExchangeRightsDetailViewController::tableViewHeightForHeaderInSection(QNTableView *, int section)
{
    return viewModel()->heightForHeaderInSection(section);
}

double ECExchangeRightsDetailViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return kExrDetailNoneHeight;
}

QWidget *ECExchangeRightsDetailViewController::tableViewViewForHeaderInSection(QNTableView *table, int section)
{
    // The view model decides on the header and is handed this maker for the spacer. A reused
    // spacer is returned as it is, since its colour was set when it was created.
    return viewModel()->viewForHeaderInSection(section, [table]() -> QWidget * {
        if (QWidget *space = table->dequeueReusableHeaderFooterViewWithIdentifier(kExrDetailSpaceReuse))
            return space;
        auto *space = new QWidget;
        space->setAutoFillBackground(true);
        QNStylePalette::setBackground(space, ECExchangeRightsStyle::theme(ECExchangeRightsStyle::kAssistSexId),
                                      {QPalette::Button});
        // Marks the new spacer with the identifier the dequeue above asks for; without it the
        // spacer could not be found again for reuse.
        QNTableView::setHeaderFooterReuseIdentifier(space, kExrDetailSpaceReuse);
        return space;
    });
}

#include "moc_ECExchangeRightsDetailViewController.cpp"
