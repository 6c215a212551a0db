#include "ECNRGoodsListManagerController.h"

#include "QNPageOpen.h"
#include "ECNRGoodsFiliterController.h"
#include "ECNRGoodsListBottomOperationView.h"
#include "ECNRGoodsListController.h"
#include "ECNRGoodsListViewModel.h"
#include "ECNRGoodsManagerStyle.h"
#include "ECNRGoodsSearchHeader.h"
#include "PZAnimationClock.h"
#include "QNAlertView.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "ECNRGoodsSearchController.h"
#include "QNNavigationViewController.h"
#include "QNPageMenuView.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNTableView.h"
#include "UIBarButtonItem_Extension.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>

namespace nrManagerStyle = ECNRGoodsManagerStyle;

namespace {
const char *const kNrManagerBatchImage = "EC_Goods_Filiter_beach";

QString nrManagerCountTitle(qint64 count)
{
    return QStringLiteral("已选%1件商品").arg(count);
}
} // namespace

ECNRGoodsListManagerController::Args ECNRGoodsListManagerController::fromVariantMap(const QVariantMap &,
                                                                                    QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        taken->clear();
    return args;
}

QStringList ECNRGoodsListManagerController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsListManagerController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
}

ECNRGoodsListManagerController::ECNRGoodsListManagerController(QWidget *parent) : ECGoodsListManagerPage(parent)
{
    // The three tabs exist before the page shows.
    buildTabs();
    // Back in the foreground the batch-mode frame starts at the top (see contentFrame()).
    m_foregroundObserver = connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                                   [this](Qt::ApplicationState state) {
                                       if (state == Qt::ApplicationActive)
                                           viewModel()->isWillDisappear = true;
                                   });
}

ECNRGoodsListManagerController::~ECNRGoodsListManagerController()
{
    disconnect(m_foregroundObserver);
}

void ECNRGoodsListManagerController::buildTabs()
{
    makeTabs(3);
}

void ECNRGoodsListManagerController::setUpTab(ECNRGoodsListController &page)
{
    page.setManagerViewController(this);
}

QStringList ECNRGoodsListManagerController::pageTitles()
{
    return {QStringLiteral("全部"), QStringLiteral("上架中"), QStringLiteral("已下架")};
}

void ECNRGoodsListManagerController::viewDidLoad()
{
    QNBasePageController::viewDidLoad();
    setWindowTitle(QStringLiteral("商品管理"));
    QPointer<ECNRGoodsListManagerController> self(this);
    // 1. The search header in place of the title; a tap opens the goods search.
    m_titleViewSearch = ECNRGoodsSearchHeader::initWithFrame(QRect(0, 0, int(screenWidth()), 30));
    m_titleViewSearch->setObjectName(QStringLiteral("titleViewSearch"));
    m_titleViewSearch->actionCallback = [self](const QVariant &) {
        if (self)
            ECNRGoodsSearchController::open(self, {.store = self->store});
    };
    QNNavigationViewController::setTitleView(this, m_titleViewSearch);
    // The batch-mode title, shown in the search header's place.
    auto *title = new QLabel(this);
    title->setObjectName(QStringLiteral("batchTitleLabel"));
    // 120 wide and 30 high at the least: in the taller title bar it takes the bar's height, so its
    // centred text sits on the bar's middle as a 30-point title view centred in the bar does.
    title->setFixedWidth(nrManagerStyle::kTitleWidth);
    title->setMinimumHeight(nrManagerStyle::kTitleHeight);
    title->setAlignment(Qt::AlignCenter);
    title->setFont(nrManagerStyle::systemFont(nrManagerStyle::kTitleFontSize, true));
    title->hide();
    m_titleLabel = title;
    // 2. Batch and filter items; the initial left items are kept for when batch mode ends.
    m_initialLeftItem = QNNavigationViewController::leftBarButtonItem(this);
    m_leftItemSaved = true;
    setNormalItems();
    // 3. The bottom bar, waiting out of sight below the page.
    placeOperationBar(ECNRGoodsListBottomOperationView::xibView());
    // 4. The shown tab's selection count.
    followShownTab();
    relayoutParts();
}

// --- bar items

void ECNRGoodsListManagerController::setNormalItems()
{
    QPointer<ECNRGoodsListManagerController> self(this);
    QNBarButtonItem *filter = UIBarButtonItem_Extension::itemWithActionBlock(
        [self](QAbstractButton *) {
            if (self)
                self->filiterAction();
        },
        QNImageAsset::imageNamed(QN_PICTURE("ECOrderMagageFilter")),
        QNImageAsset::imageNamed(QN_PICTURE("ECOrderMagageFilter_height")),
        QNImageAsset::imageNamed(QN_PICTURE("ECOrderMagageFilter_height")), QNEdgeInsets{});
    filter->customView()->setObjectName(QStringLiteral("filiterButton"));
    if (auto *button = qobject_cast<QNButton *>(filter->customView()))
        button->setSelected(m_filterActive);
    QNBarButtonItem *batch = UIBarButtonItem_Extension::itemWithImageName(
        QString::fromLatin1(kNrManagerBatchImage), QString::fromLatin1(kNrManagerBatchImage), [self](QAbstractButton *) {
            if (self)
                self->managerBatchAction();
        });
    batch->customView()->setObjectName(QStringLiteral("beachButton"));
    // The batch item outermost, the filter beside it.
    setRightBarIcons({filter, batch});
    m_filiterBarButton = filter;
    m_beachBarButton = batch;
}

QNButton *ECNRGoodsListManagerController::filiterButton() const
{
    return m_filiterBarButton ? qobject_cast<QNButton *>(m_filiterBarButton->customView()) : nullptr;
}

QAbstractButton *ECNRGoodsListManagerController::beachButton() const
{
    return m_beachBarButton ? qobject_cast<QAbstractButton *>(m_beachBarButton->customView()) : nullptr;
}

QAbstractButton *ECNRGoodsListManagerController::cancleButton() const
{
    return m_cancleBarButton ? qobject_cast<QAbstractButton *>(m_cancleBarButton->customView()) : nullptr;
}

// --- filter

void ECNRGoodsListManagerController::filiterAction()
{
    if (!m_filiterController) {
        // Made once: its loaded conditions and the merchant's choices stay while the manager lives.
        auto *filter = new ECNRGoodsFiliterController(this);
        filter->hide();
        filter->viewModel()->filiterConditionList = viewModel()->filiterConditionList();
        QPointer<ECNRGoodsListManagerController> self(this);
        filter->filiterBlock = [self](bool hasCondition) {
            if (self)
                self->finishedFiliter(hasCondition);
        };
        m_filiterController = filter;
    }
    m_filiterController->presentFrom(this);
}

void ECNRGoodsListManagerController::finishedFiliter(bool hasCondition)
{
    m_filterActive = hasCondition;
    if (QNButton *button = filiterButton())
        button->setSelected(hasCondition);
    ECNRGoodsListController *shown = currentViewController();
    for (ECNRGoodsListController *page : tabPages()) {
        if (page == shown) {
            if (QNRefreshHeader *header = page->tableView()->refreshHeader())
                header->beginRefreshing();
        } else {
            page->changeFillter = true;
        }
    }
}

// --- selection count

QList<QMetaObject::Connection> ECNRGoodsListManagerController::followTab(ECNRGoodsListController &shown)
{
    return {connect(shown.viewModel(), &ECNRGoodsListViewModel::selectedGoodsCountChanged, this,
                    &ECNRGoodsListManagerController::selectedCountChanged)};
}

void ECNRGoodsListManagerController::selectedCountChanged(qint64 count)
{
    if (!viewModel()->isBatch || !bottomOperationView())
        return;
    ECNRGoodsListController *shown = currentViewController();
    if (!shown)
        return;
    setBatchTitle(count);
    bottomOperationView()->refreshType(shown->viewModel()->listType, QString::number(count),
                                       shown->viewModel()->dataList().size());
}

void ECNRGoodsListManagerController::setBatchTitle(qint64 count)
{
    if (m_titleLabel)
        m_titleLabel->setText(nrManagerCountTitle(count));
}

// --- batch mode

void ECNRGoodsListManagerController::showNormalItems()
{
    setNormalItems();
    QNNavigationViewController::setLeftBarButtonItem(this, m_initialLeftItem);
    m_titleLabel->hide();
    QNNavigationViewController::setTitleView(this, m_titleViewSearch);
}

void ECNRGoodsListManagerController::showBatchItems()
{
    if (!m_cancleBarButton) {
        QPointer<ECNRGoodsListManagerController> self(this);
        m_cancleBarButton = UIBarButtonItem_Extension::itemWithTitle(
            QStringLiteral("取消"), nrManagerStyle::theme(nrManagerStyle::kMainOneId), [self](QAbstractButton *) {
                if (self)
                    self->finishBatch();
            });
        m_cancleBarButton->setParent(this);
        m_cancleBarButton->customView()->setObjectName(QStringLiteral("cancleButton"));
    }
    QNNavigationViewController::setRightBarButtonItem(this, m_cancleBarButton);
    // The batch and filter items go with their container until batch mode ends.
    dropRightBarIcons();
    m_beachBarButton = nullptr;
    m_filiterBarButton = nullptr;
    QNNavigationViewController::setLeftBarButtonItem(this, batchLeftItem());
    setBatchTitle(0);
    QNNavigationViewController::setTitleView(this, m_titleLabel);
    m_titleLabel->show();
}

void ECNRGoodsListManagerController::selectAllChosen(const QString &count)
{
    setBatchTitle(count.toLongLong());
}

void ECNRGoodsListManagerController::askBatch(quint64 type, const QString &count)
{
    QPointer<ECNRGoodsListController> target(currentViewController());
    const QString title = type == 2 ? QStringLiteral("确认下架%1件商品？").arg(count)
                                    : QStringLiteral("确认上架%1件商品？").arg(count);
    const QString message = count.toLongLong() > kBatchLimit ? QStringLiteral("（暂只支持%1件）").arg(kBatchLimit) : QString();
    QNAlertView::ask(
        [target, type](int index) {
            if (target && index == 1)
                target->confirmBatchWithType(type);
        },
        title, message, QStringLiteral("取消"), {QStringLiteral("确认")});
}

// --- scrolling and layout

void ECNRGoodsListManagerController::isScrolloingUp(bool up)
{
    if (viewModel()->isBatch || up == m_scrollingUp)
        return;
    m_scrollingUp = up;
    // Scrolling up folds the tab menu away; scrolling back brings it.
    menuViewHeight = up ? 0 : nrManagerStyle::kTabMenuHeight;
    relayoutParts();
}

QRectF ECNRGoodsListManagerController::contentFrame() const
{
    // In page coordinates. Batch mode hides the menu and the lists take its place, down to the
    // bottom bar; the page itself does not move, so a page that was covered or came back from
    // the background (isWillDisappear) lays out the same way.
    const double menu = menuViewHeight;
    if (isBatchMode()) {
        const double bar = ECNRGoodsListBottomOperationView::barHeight();
        return QRectF(0, 0, width(), std::max(0.0, height() - bar));
    }
    return QRectF(0, menu, width(), std::max(0.0, height() - menu));
}

#include "moc_ECNRGoodsListManagerController.cpp"
