/*
 * Lists the goods that can be added for one cart activity and keeps the tip text in step with that
 * activity's state. The view model holds the activity rule, the search text and the rows; the
 * table callbacks read from it. An add runs from a row's stepper through addGoodsAtRow to the
 * shared goods service, and the answer starts a new activity query that refreshes the tip. The
 * same class also serves as the search page's result area; that mode must be chosen before
 * loading, because viewDidLoad builds the title, search button and tip by it. Late answers reach
 * the page through a QPointer.
 */
#include "ECOBShoppingCartCollectBillsViewController.h"

#include "QNRoundedBox.h"

#include "ECOpenBillBaseSearchViewController.h"
#include "QNPageOpen.h"

#include "ECGoodsStepper.h"
#include "ECOpenBillGoodsSingleton.h"
#include "ECOpenBillSingleGoodsCell.h"
#include "ECOpenBillStyle.h"
#include "PZIphoneAdaptation.h"
#include "QNNavigationViewController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"
#include "ECOpenBillCartStyle.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QShowEvent>

namespace {
using ECOpenBillCartStyle::kCollectBillsTipFill;
using ECOpenBillCartStyle::kCollectBillsBackBorder;
constexpr const char *kCollectBillsTipTextId = "kMain_one";
constexpr const char *kCollectBillsBackTextId = "kMain_three";
constexpr int kCollectBillsHeaderGap = 10;
constexpr int kCollectBillsButtonInset = 15;
constexpr int kCollectBillsButtonTop = 10;
constexpr int kCollectBillsButtonHeight = 40;
} // namespace

ECOBShoppingCartCollectBillsViewController *ECOBShoppingCartCollectBillsViewController::open(QWidget *from,
                                                                                             const Args &args,
                                                                                             bool animated)
{
    return qnOpenPage<ECOBShoppingCartCollectBillsViewController>(from, args, animated);
}

void ECOBShoppingCartCollectBillsViewController::setArgs(const Args &args)
{
    // Must be in place before viewDidLoad, which copies the rule's text into the tip, and before
    // the first activity query, which sends its id and type.
    viewModel()->activityRule = args.activityRule;
}

ECOBShoppingCartCollectBillsViewController::ECOBShoppingCartCollectBillsViewController(QWidget *parent)
    : QNBaseGeneralTableController(0, parent)
{
}

ECOBShoppingCartCollectBillsViewController::~ECOBShoppingCartCollectBillsViewController() = default;

ECOBShoppingCartCollectBillsViewModel *ECOBShoppingCartCollectBillsViewController::viewModel()
{
    // Created on first use, because setArgs and openSearch write the rule before the page has
    // loaded. Later calls return the same object, which the page owns.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECOBShoppingCartCollectBillsViewModel>(this);
    return m_viewModel.get();
}

void ECOBShoppingCartCollectBillsViewController::tableHeaderBeginRefreshing()
{
    // Stops a load started through the virtual call. handleSearchResult gets past this guard by
    // naming the base class version explicitly.
    if (m_isSearchResultViewController)
        return;
    QNBaseGeneralTableController::tableHeaderBeginRefreshing();
}

void ECOBShoppingCartCollectBillsViewController::viewDidLoad()
{
    QNBaseGeneralTableController::viewDidLoad();
    if (!m_isSearchResultViewController) {
        setWindowTitle(QStringLiteral("凑单"));
        QPointer<ECOBShoppingCartCollectBillsViewController> self(this);
        QNNavigationViewController::setRightBarButtonItem(
            this, UIBarButtonItem_Extension::itemWithImageName(QStringLiteral("ECSendCoupons_search"),
                                                               QStringLiteral("ECSendCoupons_search"),
                                                               [self](QAbstractButton *) {
                                                                   // The button's callback holds the page weakly, so a
                                                                   // tap delivered after the page is gone does nothing.
                                                                   if (self)
                                                                       self->openSearch();
                                                               }));
        m_tipLabel = new QLabel(this);
        m_tipLabel->setObjectName(QStringLiteral("tipLabel"));
        m_tipLabel->setAlignment(Qt::AlignCenter);
        m_tipLabel->setFont(ECOpenBillStyle::systemFont(13));
        ECOpenBillStyle::setBackground(m_tipLabel, ECOpenBillStyle::hex(kCollectBillsTipFill));
        ECOpenBillStyle::setTextColor(m_tipLabel, ECOpenBillStyle::theme(kCollectBillsTipTextId));
        // Opening text from the rule handed in; the activity query started by showEvent replaces
        // it once it answers.
        m_tipLabel->setText(viewModel()->activityRule.ruleContent);
        m_tipLabel->show();
    }
    buildBottomBar();
    auto *spacer = new QWidget;
    spacer->resize(width(), kCollectBillsHeaderGap);
    tableView()->setTableHeaderView(spacer);
    // Earlier resize events were skipped while the view was not loaded, so the first layout has to
    // be done here, after the views exist.
    placeViews();
}

void ECOBShoppingCartCollectBillsViewController::buildBottomBar()
{
    m_bottomView = new QWidget(this);
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    ECOpenBillStyle::setBackground(m_bottomView, ECOpenBillStyle::hex(ECOpenBillStyle::White));
    m_backButton = new QPushButton(QStringLiteral("返回购物车"), m_bottomView);
    m_backButton->setObjectName(QStringLiteral("backToCartButton"));
    m_backButton->setFont(ECOpenBillStyle::systemFont(19));
    m_backButton->setCursor(Qt::PointingHandCursor);
    const QColor text = ECOpenBillStyle::theme(kCollectBillsBackTextId);
    const QColor border = ECOpenBillStyle::hex(kCollectBillsBackBorder);
    // The radius of 20 is half the button's height of 40, which gives round ends. The style sheet
    // turns the border off because the 0.5 wide outline comes from QNRoundedBox.
    m_backButton->setStyleSheet(
        QStringLiteral("QPushButton { color: %1; background: transparent; border: none; border-radius: 20px; }")
            .arg(text.name()));
    QNRoundedBox::apply(m_backButton, {20, QColor(), 0.5, border, false});
    connect(m_backButton, &QPushButton::clicked, this, [this] { handleClickBottomBackToShoppingCartAction(); });
    m_bottomView->show();
    m_backButton->show();
}

void ECOBShoppingCartCollectBillsViewController::placeViews()
{
    // The search copy has no tip, so its table starts at the top edge.
    const int tipHeight = m_tipLabel ? kTipHeight : 0;
    if (m_tipLabel)
        m_tipLabel->setGeometry(0, 0, width(), kTipHeight);
    // The bar grows by the home indicator's height where there is one. For a page of 375 by 812
    // with a tip, the bar is 60 + 34 = 94 high and starts at 718, and the table takes 812 - 35 -
    // 94 = 683 from y = 35.
    const int barHeight = kBottomBarHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicatorHeight : 0);
    if (m_bottomView) {
        m_bottomView->setGeometry(0, height() - barHeight, width(), barHeight);
        m_backButton->setGeometry(kCollectBillsButtonInset, kCollectBillsButtonTop,
                                  qMax(0, width() - 2 * kCollectBillsButtonInset), kCollectBillsButtonHeight);
        m_bottomView->raise();
    }
    QNTableView *table = tableView();
    // These coordinates are the page's own, so the table is placed here only while it is a direct
    // child of the page.
    if (table && table->parentWidget() == this)
        table->setGeometry(0, tipHeight, width(), qMax(0, height() - tipHeight - barHeight));
}

void ECOBShoppingCartCollectBillsViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseGeneralTableController::resizeEvent(event);
    // A resize can arrive before viewDidLoad has created the views that placeViews arranges.
    if (isViewLoaded())
        placeViews();
}

void ECOBShoppingCartCollectBillsViewController::showEvent(QShowEvent *event)
{
    QNBaseGeneralTableController::showEvent(event);
    // Back from the search or another page the activity may have changed: show its state now.
    if (!event->spontaneous() && !m_isSearchResultViewController)
        fetchLatestActivityInfoWithCompletionBlock(nullptr);
}

void ECOBShoppingCartCollectBillsViewController::openSearch()
{
    auto *result = new ECOBShoppingCartCollectBillsViewController;
    // Set before the copy is handed to the search page, so that its loading already sees the mode.
    result->setIsSearchResultViewController(true);
    result->viewModel()->activityRule = viewModel()->activityRule;
    QWidget *pushed = ECOpenBillBaseSearchViewController::open(this, {result});
    // The search page adopts the copy when it loads; until then it goes with that page, and
    // without a search page nobody holds it.
    if (!pushed) {
        delete result;
    } else if (!result->parent()) {
        result->setParent(pushed);
        result->hide();
    }
}

void ECOBShoppingCartCollectBillsViewController::handleSearchResult(const QVariant &result)
{
    ECOBShoppingCartCollectBillsViewModel *vm = viewModel();
    // A map without "searchText" yields an empty text and so ends in the clearing branch below.
    if (result.typeId() == QMetaType::QVariantMap)
        vm->searchKey = result.toMap().value(QStringLiteral("searchText")).toString();
    else
        vm->searchKey = result.toString();
    // Text made of spaces alone counts as empty, but the key itself is stored untrimmed.
    if (!vm->searchKey.trimmed().isEmpty()) {
        // A new search while a page still loads must load too: the header ignores a second
        // start, so the request goes out directly and the older answer is dropped.
        QNRefreshHeader *header = tableView()->refreshHeader();
        if (header && header->isRefreshing())
            loadData(true);
        else
            QNBaseGeneralTableController::tableHeaderBeginRefreshing();
        return;
    }
    // A blank search sends no request. The rows go before the reload so the table does not keep
    // showing the previous matches, and the header's refresh is then ended by hand.
    vm->dataList().clear();
    tableView()->reloadData();
    tableViewDidFinishTriggerHeader(true, true, false);
}

void ECOBShoppingCartCollectBillsViewController::handleSearchResult(const ECOpenBillSearchQuery &query)
{
    // Wrapping the text in a QVariant picks the other overload, so both entry points follow the
    // same rules for blank text and for a load in progress.
    handleSearchResult(QVariant(query.searchText));
}

void ECOBShoppingCartCollectBillsViewController::fetchLatestActivityInfoWithCompletionBlock(
    std::function<void(bool valid)> completion)
{
    const ECOpenBillShoppingCartActivityRuleModel &rule = viewModel()->activityRule;
    QPointer<ECOBShoppingCartCollectBillsViewController> self(this);
    ECOpenBillGoodsSingleton::shareInstance()->queryShoppingCartActivityInfoWithRequestVC(
        this, rule.activityId, rule.activityType,
        [self, completion](bool valid, const QString &invalidReason, const QString &fullSendInfo) {
            // With the page gone the completion is dropped too, so callers cannot count on it for
            // cleanup.
            if (!self)
                return;
            // The same text feeds the tip and the pop-up. An invalid activity without a reason
            // empties the tip and shows no pop-up.
            const QString text = valid ? fullSendInfo : invalidReason;
            if (self->m_tipLabel)
                self->m_tipLabel->setText(text);
            if (!valid && !text.isEmpty())
                QNSVP::showSVPWithType(1, text, 2, true, nullptr);
            if (completion)
                completion(valid);
        },
        [] {});
}

void ECOBShoppingCartCollectBillsViewController::handleClickBottomBackToShoppingCartAction()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> stack = nav->viewControllers();
    // Starts just below the top page and walks down, so the nearest cart page wins. With home,
    // cart and this page on the stack, i starts at 3 - 2 = 1 and finds the cart. A stack of one
    // gives -1 and the loop is skipped, which needs the signed index.
    for (qsizetype i = stack.size() - 2; i >= 0; --i) {
        QWidget *page = stack.at(i);
        // Compares the exact class name, which spares this file the cart page's header; a subclass
        // of the cart page would not match.
        if (page && QLatin1String(page->metaObject()->className()) == QLatin1String(CartPageName)) {
            nav->popToViewController(page, true);
            return;
        }
    }
}

QNTableViewCell *ECOBShoppingCartCollectBillsViewController::tableViewCellForRowAtIndexPath(
    QNTableView *table, const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECOpenBillSingleGoodsCell>(table);
    const qsizetype row = indexPath.row;
    // The activity is written onto the goods while the row is drawn; addGoodsAtRow does not set
    // it. A row without goods leaves the cell without a model.
    if (const std::shared_ptr<ECSelectedGoodsModel> goods = viewModel()->goodsAt(row)) {
        // Adding from this page carries the activity.
        goods->activityType = viewModel()->activityRule.activityType;
        goods->activityId = viewModel()->activityRule.activityId;
        cell->setSearchKeyWord(viewModel()->searchKey);
        cell->setBaseModel(goods);
    }
    QPointer<ECOBShoppingCartCollectBillsViewController> self(this);
    // Set again for the row being drawn, so a reused cell does not add the goods of the row it
    // showed before. The stepper's values are ignored: the change serves as a request to add.
    cell->stepper()->setStepperValueWillChangeBlock([self, row](ECGoodsStepper *, qint64, qint64) {
        if (self)
            self->addGoodsAtRow(row);
    });
    return cell;
}

double ECOBShoppingCartCollectBillsViewController::tableViewHeightForRowAtIndexPath(QNTableView *,
                                                                                   const QNIndexPath &)
{
    return kRowHeight;
}

void ECOBShoppingCartCollectBillsViewController::addGoodsAtRow(qsizetype row)
{
    // The row is looked up at the time of the tap, and may hold nothing if the list was cleared
    // since the cell was drawn.
    const std::shared_ptr<ECSelectedGoodsModel> goods = viewModel()->goodsAt(row);
    if (!goods)
        return;
    showLoading();
    QPointer<ECOBShoppingCartCollectBillsViewController> self(this);
    ECOpenBillGoodsSingleton::shareInstance()->queryGoodsSkuThenAddToShoppingCartWithGoodsModel(
        goods, this, [self](bool added) {
            if (!self)
                return;
            // Ends the loading state before the activity query starts, so the page is not held up
            // by that second request.
            self->hideLoading();
            QPointer<ECOBShoppingCartCollectBillsViewController> page(self);
            // The activity is asked again even when the add failed. The success toast waits for
            // that answer and needs both flags: an add that went through while the activity became
            // invalid shows the invalid reason instead.
            self->fetchLatestActivityInfoWithCompletionBlock([page, added](bool valid) {
                if (page && added && valid)
                    page->makeToastWithMessage(QStringLiteral("添加成功"));
            });
        });
}

#include "moc_ECOBShoppingCartCollectBillsViewController.cpp"
