/*
 * Runs the page that agrees to or refuses a case together with its related cases. Loading starts
 * two separate requests, one for the group's goods and one for the order's notice, and the page
 * copes with either answering first. The view model's goods list then decides the sections, the
 * rows and which buttons the bottom bar gets. Each button carries an operation code that
 * buttonAction turns into a request; a success goes through sendEvent, which informs the pages
 * below and pops this one. The arguments have to be set before the page loads, because the title
 * and both requests read them then.
 */
#include "ECRightsStatusViewController.h"

#include "ECOrderAlertNoticeView.h"
#include "ECOrderAlertNoticeViewModel.h"
#include "ECRightsDetailBottomBar.h"
#include "ECRightsGroupGoodsCell.h"
#include "ECRightsGroupTextCell.h"
#include "ECRightsOperationStyle.h"
#include "ECRightsStatusFooterView.h"
#include "ECRightsStatusHeaderView.h"
#include "PZIphoneAdaptation.h"
#include "QNHandOffMap.h"
#include "QNNavigationViewController.h"
#include "QNPlaceholderTextView.h"
#include "QNTableView.h"
#include "UIResponder_Callback.h"
#include "UIView_Extension.h"

#include <QResizeEvent>
#include <QVBoxLayout>

namespace {
namespace RsvStyle = ECRightsOperationStyle;

// Button codes of the bar.
constexpr qint64 kRsvAgreeOne = 1;
// The two "All" codes are put on a button only when the group holds at least two goods; a single
// one gets the "One" code beside the close button.
constexpr qint64 kRsvAgreeAll = 2;
constexpr qint64 kRsvRefuseOne = 3;
constexpr qint64 kRsvRefuseAll = 4;
constexpr qint64 kRsvClose = 5;
} // namespace

// Reads the declared keys out of the map and reports through taken, when given, which ones were
// consumed. A key that is absent leaves its field at the default from Args.
ECRightsStatusViewController::Args ECRightsStatusViewController::fromVariantMap(const QVariantMap &params,
                                                                              QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("rightsStatus", args.rightsStatus);
    map.take("rightsId", args.rightsId);
    map.take("orderNo", args.orderNo);
    // Read into a local first, so that rightsModel stays empty unless the map really held a model;
    // buttonAction and sendEvent both test for that.
    ECRightsModel model;
    if (map.take("rightsModel", model))
        args.rightsModel = model;
    map.take("status", args.status);
    map.take("types", args.types);
    map.take("agreeTitle", args.agreeTitle);
    map.take("statusString", args.statusString);
    map.take("refundString", args.refundString);
    // Entered by name (the mediator, a route, a push): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECRightsStatusViewController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    setArgs(fromVariantMap(params, &taken));
    return taken;
}

// Only stores the values and redraws nothing. Without a store in args the page keeps the one it
// already has. The footer copies the currency sign when it is created, so a store set after that
// does not reach it.
void ECRightsStatusViewController::setArgs(const Args &args)
{
    rightsStatus = args.rightsStatus;
    rightsId = args.rightsId;
    orderNo = args.orderNo;
    rightsModel = args.rightsModel;
    status = args.status;
    types = args.types;
    agreeTitle = args.agreeTitle;
    statusString = args.statusString;
    refundString = args.refundString;
    if (args.store)
        m_store = *args.store;
}

// The table is grouped whatever style the opener asks for.
ECRightsStatusViewController::ECRightsStatusViewController(QWidget *parent)
    : QNBaseGeneralTableController(1, parent)
{
}

ECRightsStatusViewController::~ECRightsStatusViewController() = default;

// Created on first use and kept for the page's life, so the table callbacks can ask for the goods
// before any answer has come and simply find what the model holds.
ECRightsStatusViewModel *ECRightsStatusViewController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECRightsStatusViewModel>(this);
    return m_viewModel.get();
}

ECRightsStatusHeaderView *ECRightsStatusViewController::headerView()
{
    if (!m_headerView) {
        // Kept by the page until the table takes it.
        m_headerView = new ECRightsStatusHeaderView(this);
        m_headerView->hide();
    }
    return m_headerView;
}

// Built on first request, which in this code happens on the refuse page only; reasonText relies on
// that and reads an absent footer as an empty reason.
ECRightsStatusFooterView *ECRightsStatusViewController::footerView()
{
    if (!m_footerView) {
        m_footerView = new ECRightsStatusFooterView(this);
        m_footerView->currencySign = m_store.currencySign;
        m_footerView->hide();
    }
    return m_footerView;
}

// Serves both pages: the agree page shows this view under the goods, while the refuse page leaves
// it hidden and only takes the notice text from it.
ECOrderAlertNoticeView *ECRightsStatusViewController::alertNoticeView()
{
    if (!m_alertNoticeView) {
        m_alertNoticeView = ECOrderAlertNoticeView::xibView();
        m_alertNoticeView->setParent(this);
        m_alertNoticeView->hide();
    }
    return m_alertNoticeView;
}

void ECRightsStatusViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    setUp();
    loadNoticeMessage();
}

// The refresh header is hidden because the group is queried once, from here;
// tableHeaderBeginRefreshing is empty to match.
void ECRightsStatusViewController::setUp()
{
    setWindowTitle(rightsStatus == AgreePage ? QStringLiteral("同意退款") : QStringLiteral("拒绝退款"));
    tableView()->setSeparatorColor(Qt::transparent);
    tableView()->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    hideRefreshHeader();
    requestData();
}

void ECRightsStatusViewController::requestData()
{
    showLoading();
    // The guarded pointer becomes null when the page is destroyed, so an answer that comes after
    // the user has left touches nothing.
    QPointer<ECRightsStatusViewController> self(this);
    viewModel()->queryRelatedRightsOrderWithRightsId(
        rightsId, orderNo,
        [self] {
            if (!self)
                return;
            self->m_loaded = true;
            self->refreshData();
            self->hideLoading();
        },
        [self](const QString &) {
            // Nothing to handle: the page stays empty, without a bar.
            if (self)
                self->hideLoading();
        });
}

// Runs after a successful group query. The table reloads first, then the page's own header or
// footer is put in, and the bar comes last because it depends on the number of goods.
void ECRightsStatusViewController::refreshData()
{
    tableView()->reloadData();
    // A table that has not been laid out yet has width 0; the page's width stands in for it until
    // then.
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    if (rightsStatus == AgreePage) {
        ECRightsStatusHeaderView *header = headerView();
        header->fillHeaderView(agreeTitle);
        header->resize(w, RsvStyle::kHeaderHeight);
        tableView()->setTableHeaderView(header);
        tableView()->setTableHeaderViewHeight(RsvStyle::kHeaderHeight);
        header->show();
    } else {
        showRefuseFooter();
    }
    addBottomView();
}

// Called both when the goods arrive and when the notice arrives. Whichever comes second fills in
// what was missing, as the notice is read afresh from the notice view on each call.
void ECRightsStatusViewController::showRefuseFooter()
{
    ECRightsStatusFooterView *footer = footerView();
    footer->refreshDataWithStatusStr(statusString, refundString, alertNoticeView()->notice());
    const int w = tableView()->width() > 0 ? tableView()->width() : width();
    footer->resize(w, RsvStyle::kFooterHeight);
    // The footer goes into the table once; later calls only refresh its texts and size, so the
    // reason field is not taken out and put back while someone may be typing in it.
    if (tableView()->tableFooterView() != footer) {
        tableView()->setTableFooterView(footer);
        tableView()->setTableFooterViewHeight(RsvStyle::kFooterHeight);
    }
    footer->show();
}

void ECRightsStatusViewController::loadNoticeMessage()
{
    QPointer<ECRightsStatusViewController> self(this);
    ECOrderAlertNoticeViewModel::viewAlertNoticeWidthOrderNoLong(orderNo, [self](const QString &notice) {
        if (!self)
            return;
        ECOrderAlertNoticeView *view = self->alertNoticeView();
        view->setNotice(notice);
        // Any rightsStatus other than AgreePage is handled as the refuse page, here as in the
        // title, the buttons and refreshData.
        if (self->rightsStatus != AgreePage) {
            self->showRefuseFooter();
            return;
        }
        // The notice sits under the goods in a container as tall as the notice view.
        const int w = self->tableView()->width() > 0 ? self->tableView()->width() : self->width();
        // The container is made once. Adding the view to its layout also moves the view from the
        // page to the container, which from then on is its parent.
        if (!self->m_noticeContainer) {
            self->m_noticeContainer = new QWidget(self);
            RsvStyle::paint(self->m_noticeContainer, RsvStyle::theme(RsvStyle::kGreyFill));
            auto *layout = new QVBoxLayout(self->m_noticeContainer);
            layout->setContentsMargins(0, 0, 0, 0);
            layout->addWidget(view);
        }
        const double height = view->cellHeight();
        // The widget gets at least one pixel and whole pixels only, while the table is given the
        // exact value: a height of 48.6 makes a 48 pixel container in a 48.6 footer, and 0 makes a
        // 1 pixel container in a footer of 0.
        self->m_noticeContainer->resize(w, qMax(1, int(height)));
        self->tableView()->setTableFooterView(self->m_noticeContainer);
        self->tableView()->setTableFooterViewHeight(height);
        self->m_noticeContainer->show();
        view->show();
    });
}

// Builds the bar at most once, and not at all for an empty group. One good gives cancel and
// confirm; two or more give "this one only" and "all", with codes that depend on the page.
void ECRightsStatusViewController::addBottomView()
{
    const qsizetype count = viewModel()->goodsList().size();
    if (count == 0 || m_buttonsView)
        return;
    const bool agree = rightsStatus == AgreePage;
    QList<QNGeneralButtonsModel> buttons;
    if (count == 1) {
        buttons = {QNGeneralButtonsModel::model(QStringLiteral("取消"), QString::number(kRsvClose), 0),
                   QNGeneralButtonsModel::model(QStringLiteral("确认"),
                                                QString::number(agree ? kRsvAgreeOne : kRsvRefuseOne), 1)};
    } else if (agree) {
        buttons = {QNGeneralButtonsModel::model(QStringLiteral("仅处理当前商品"), QString::number(kRsvAgreeOne), 0),
                   QNGeneralButtonsModel::model(QStringLiteral("全部处理"), QString::number(kRsvAgreeAll), 1)};
    } else {
        buttons = {QNGeneralButtonsModel::model(QStringLiteral("仅拒处理前商品"), QString::number(kRsvRefuseOne), 0),
                   QNGeneralButtonsModel::model(QStringLiteral("全部处理"), QString::number(kRsvRefuseAll), 1)};
    }
    if (!m_bottomBGView) {
        auto *holder = new QWidget(this);
        holder->setObjectName(QStringLiteral("rightsStatusBottom"));
        RsvStyle::paint(holder, RsvStyle::theme(RsvStyle::kWhite));
        m_bottomBGView = holder;
    }
    m_bottomHeight = PZIphoneAdaptation::isIPhoneX() ? RsvStyle::kBarHeightWithSafeArea : RsvStyle::kBottomHeight;
    QPointer<ECRightsStatusViewController> self(this);
    // The bar reports the position of the pressed button, and the captured copy of the list maps
    // it back to a code. On the agree page with three goods, position 1 holds "2", which is
    // kRsvAgreeAll.
    m_buttonsView = ECRightsDetailBottomBar::build(m_bottomBGView, width(), buttons, [self, buttons](qsizetype at) {
        if (self && at >= 0 && at < buttons.size())
            self->buttonAction(buttons.at(at).operationType.toLongLong());
    });
    m_bottomBGView->show();
    layoutBottom();
}

void ECRightsStatusViewController::layoutBottom()
{
    ECRightsDetailBottomBar::layout(this, tableView(), m_bottomBGView, m_buttonsView, m_bottomHeight);
}

// May run before the bar exists; the layout helper is then given null views and a bottom height of
// 0.
void ECRightsStatusViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    layoutBottom();
}

QString ECRightsStatusViewController::reasonText() const
{
    return m_footerView ? m_footerView->textView()->toPlainText() : QString();
}

// Closing is dealt with before the loading check, so the user can leave even while a request is
// running. The other codes start one request each, and a code not listed here does nothing.
void ECRightsStatusViewController::buttonAction(qint64 operationType)
{
    if (operationType == kRsvClose) {
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
            nav->popViewControllerAnimated(true);
        return;
    }
    // One operation at a time.
    if (isLoadingShown())
        return;
    QPointer<ECRightsStatusViewController> self(this);
    // Makes the success handler for a request: done(false) reports the single case, done(true) the
    // whole group. The loading state ends first, since reporting also leaves the page.
    auto done = [self](bool batch) {
        return [self, batch] {
            if (!self)
                return;
            self->hideLoading();
            if (batch)
                self->actionBatchSuccessEvent();
            else
                self->actionSuccessEvent();
        };
    };
    auto failed = [self](const QString &) {
        // The message is shown; the page keeps its input for another try.
        if (self)
            self->hideLoading();
    };
    ECRightsStatusViewModel *model = viewModel();
    switch (operationType) {
    case kRsvAgreeOne:
        showLoading();
        // Without a rightsModel the request is sent with rights type 0.
        model->agreeWithRightsId(rightsId, rightsModel ? rightsModel->rightsType : 0, done(false), failed);
        break;
    case kRsvAgreeAll:
        showLoading();
        model->batchAgreeWithRightsId(rightsId, rightsModel ? rightsModel->rightsType : 0, done(true), failed);
        break;
    case kRsvRefuseOne:
        showLoading();
        // The reason goes out exactly as typed, neither trimmed nor checked for being empty.
        model->refuseWithRightsId(rightsId, reasonText(), done(false), failed);
        break;
    case kRsvRefuseAll:
        showLoading();
        model->batchRefuseWithRightsId(rightsId, reasonText(), done(true), failed);
        break;
    default:
        break;
    }
}

// Sends the event while this page is still on the navigation stack and pops it afterwards. status,
// types and rightsModel are added only when the opener supplied them, so receivers must be ready
// for their absence.
void ECRightsStatusViewController::sendEvent(const QString &operationType)
{
    QVariantMap params{{QStringLiteral("operationType"), operationType}};
    if (status.isValid() && !status.isNull())
        params.insert(QStringLiteral("status"), status);
    if (types.isValid() && !types.isNull())
        params.insert(QStringLiteral("types"), types);
    if (rightsModel)
        params.insert(QStringLiteral("rightsModel"), QVariant::fromValue(*rightsModel));
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECRightsListViewController"), QStringLiteral("ECRightsDetailViewController")}, params);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void ECRightsStatusViewController::actionSuccessEvent()
{
    sendEvent(QStringLiteral("batchRightsHandleOne"));
}

void ECRightsStatusViewController::actionBatchSuccessEvent()
{
    sendEvent(QStringLiteral("batchRightsHandleAll"));
}

int ECRightsStatusViewController::numberOfSectionsInTableView(QNTableView *)
{
    const qsizetype n = viewModel()->goodsList().size();
    return n >= 2 ? 2 : int(n);
}

// With four goods, section 0 has two rows (the current case and the explanation) and section 1 has
// three, five rows in all. Below two goods there is no explanation, and the count is the number of
// goods itself.
int ECRightsStatusViewController::tableViewNumberOfRowsInSection(QNTableView *, int section)
{
    const qsizetype n = viewModel()->goodsList().size();
    if (n < 2)
        return int(n);
    return section == 0 ? 2 : int(n - 1);
}

QNTableViewCell *ECRightsStatusViewController::tableViewCellForRowAtIndexPath(QNTableView *table,
                                                                             const QNIndexPath &indexPath)
{
    const QList<ECRightStatusGoodsModel> &goods = viewModel()->goodsList();
    // The same test picks the row height in tableViewHeightForRowAtIndexPath; the two must change
    // together.
    if (goods.size() >= 2 && indexPath.section == 0 && indexPath.row == 1) {
        ECRightsGroupTextCell *cell = ECRightsGroupTextCell::cellFromTableView(table);
        cell->setCellTitle(viewModel()->rightsStatusModel().bizMessage);
        return cell;
    }
    // Section 0 row 0 is the current case; section 1 holds the others in order.
    const qsizetype at = indexPath.section == 0 ? 0 : indexPath.row + 1;
    ECRightsGroupGoodsCell *cell = ECRightsGroupGoodsCell::cellFromTableView(table);
    cell->currencySign = m_store.currencySign;
    // A position outside the list still returns a cell, only without goods data.
    if (at >= 0 && at < goods.size())
        cell->dataFill(goods.at(at));
    return cell;
}

double ECRightsStatusViewController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    if (viewModel()->goodsList().size() >= 2 && indexPath.section == 0 && indexPath.row == 1)
        return RsvStyle::kTextRowHeight;
    return RsvStyle::kGoodsRowHeight;
}

double ECRightsStatusViewController::tableViewHeightForHeaderInSection(QNTableView *, int)
{
    return RsvStyle::kSpacerHeight;
}

double ECRightsStatusViewController::tableViewHeightForFooterInSection(QNTableView *, int)
{
    return RsvStyle::kNoneHeight;
}

QWidget *ECRightsStatusViewController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewSpaceView();
}

QWidget *ECRightsStatusViewController::tableViewViewForFooterInSection(QNTableView *, int)
{
    return UIView_Extension::tableViewNoneSpaceView();
}

#include "moc_ECRightsStatusViewController.cpp"
