/*
 * Loads a goods' files page by page and stacks one block per file in the header view of a table
 * without rows. The refresh header and footer both lead to loadData(), whose answer places the
 * block for index 0; each block's first report then makes blockReported() place the next one.
 * Indexes start again at 0 with every loaded page, while m_subControllers keeps the blocks of all
 * pages in stacking order. Heights come from the blocks themselves, and upScrollContentHeight()
 * must sum them before the table's extent is right. The container has to be set before
 * viewDidLoad(), where the goods id is read.
 */
#include "ECNRGoodsDetailGoodsfilesController.h"

#include "ECNRGoodsDetailGoodsfilesSubsController.h"
#include "QNRefreshControl.h"
#include "QNSVP.h"
#include "QNStyleKit.h"
#include "QNStylePalette.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QVariant>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECNRGoodsDetailGoodsfilesController::ECNRGoodsDetailGoodsfilesController(QWidget *parent) : QNBaseViewController(parent) {}

ECNRGoodsDetailGoodsfilesController::~ECNRGoodsDetailGoodsfilesController()
{
    // The blocks are not deleted here, so each could still report afterwards; without a callback
    // it can no longer call into this page.
    for (ECNRGoodsDetailGoodsfilesSubsController *block : std::as_const(m_subControllers))
        block->loadCallback = nullptr;
}

ECNRGoodsDetailGoodsfilesViewModel *ECNRGoodsDetailGoodsfilesController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECNRGoodsDetailGoodsfilesViewModel>(this);
    return m_viewModel.get();
}

QNTableView *ECNRGoodsDetailGoodsfilesController::scrollow()
{
    if (!m_scrollow) {
        m_scrollow = new QNTableView(QNTableView::Style::Plain, this);
        m_scrollow->setDataSource(this);
        m_scrollow->setDelegate(this);
        m_scrollow->setSeparatorColor(Qt::transparent);
        m_scrollow->setTableFooterViewHeight(0);
        m_scrollow->setTableHeaderView(scrollowContentView());
        // The filter sees the viewport's wheel and mouse events before the viewport handles them,
        // which eventFilter() relies on.
        m_scrollow->viewport()->installEventFilter(this);
    }
    return m_scrollow;
}

QWidget *ECNRGoodsDetailGoodsfilesController::scrollowContentView()
{
    if (!m_contentView) {
        m_contentView = new QWidget;
        m_contentView->setObjectName(QStringLiteral("scrollowContentView"));
        // Starts with no height; upScrollContentHeight() gives it one when blocks report.
        m_contentView->resize(width(), 0);
    }
    return m_contentView;
}

QLabel *ECNRGoodsDetailGoodsfilesController::emptyLabel()
{
    if (!m_emptyLabel) {
        // A child of the table itself and not of the content view, so it neither scrolls nor
        // counts towards the content height.
        m_emptyLabel = new QLabel(QStringLiteral("总店暂未配置，快去联系总店配置商品档案，助力线下导购吧"), scrollow());
        m_emptyLabel->setTextFormat(Qt::PlainText);
        m_emptyLabel->setWordWrap(true);
        m_emptyLabel->setAlignment(Qt::AlignCenter);
        m_emptyLabel->setFont(QNStyleKit::font(QNStyleKit::Family::AppDefault, 15, QNStyleKit::Pixels::Rounded,
                                               QNStyleKit::boldWeight(false)));
        QNStylePalette::setTextColor(m_emptyLabel, QNStyleKit::theme("kMain_four"));
        // Lets presses and drags pass through the label, so the list can still be pulled down
        // while the text covers it.
        m_emptyLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        // Leaves 15 on each side: a table 300 wide gives a label 270 wide. resizeEvent() repeats
        // this sum, so change both together.
        m_emptyLabel->setGeometry(15, 0, qMax(0, scrollow()->width() - 30), scrollow()->height());
    }
    return m_emptyLabel;
}

void ECNRGoodsDetailGoodsfilesController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_subControllers.clear();
    if (m_pageManage) {
        if (QObject *detail = m_pageManage->property("goodDetail").value<QObject *>())
            viewModel()->goodsId = detail->property("goodsId").toLongLong();
    }
    m_contentHeight = 0;
    QNTableView *table = scrollow();
    table->setGeometry(rect());
    table->show();
    QPointer<ECNRGoodsDetailGoodsfilesController> self(this);
    auto *header = new QNRefreshHeader([self] {
        if (self)
            self->loadData(true);
    });
    header->lastUpdatedTimeLabel()->hide();
    table->setRefreshHeader(header);
    auto *footer = new QNRefreshFooter([self] {
        if (self)
            self->loadData(false);
    });
    // Hidden until an answer says there are more files; loadData() sets it anew after each
    // success.
    footer->setRefreshHidden(true);
    table->setRefreshFooter(footer);
    // The first load starts once the view has been set up.
    QMetaObject::invokeMethod(
        this,
        [self] {
            // Looked up again because the call is queued and runs later; Qt drops it if the page
            // is destroyed first.
            if (self && self->m_scrollow && self->m_scrollow->refreshHeader())
                self->m_scrollow->refreshHeader()->beginRefreshing();
        },
        Qt::QueuedConnection);
}

void ECNRGoodsDetailGoodsfilesController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Resizes before the table exists are skipped, since viewDidLoad() sets the first geometry.
    if (m_scrollow) {
        m_scrollow->setGeometry(rect());
        // Only widths and positions change here; each block keeps its present conHeight until it
        // reports a new one.
        layoutBlocks();
        if (m_emptyLabel)
            m_emptyLabel->setGeometry(15, 0, qMax(0, m_scrollow->width() - 30), m_scrollow->height());
    }
}

void ECNRGoodsDetailGoodsfilesController::loadData(bool isRefresh)
{
    QPointer<ECNRGoodsDetailGoodsfilesController> self(this);
    viewModel()->loadGoodsFilesDatas(
        isRefresh,
        [self, isRefresh](const QJsonValue &) {
            if (!self)
                return;
            // Done before anything is placed, and with the same flag the load was started with, so
            // the control that began the load is the one that ends.
            self->endRefresh(isRefresh);
            ECNRGoodsDetailGoodsfilesViewModel *vm = self->viewModel();
            if (isRefresh) {
                // The old blocks go before the first page's are placed.
                for (ECNRGoodsDetailGoodsfilesSubsController *block : std::as_const(self->m_subControllers)) {
                    // deleteLater() keeps the block alive until control returns to the event loop.
                    // Were its callback left in place, a late report from an old block 0 would
                    // match the new block 0 and could place block 1 twice.
                    block->loadCallback = nullptr;
                    block->hide();
                    block->deleteLater();
                }
                self->m_subControllers.clear();
                // With the list already empty this brings the content height back to 0, so the
                // scroll doesn't keep the old extent.
                self->upScrollContentHeight();
                // Cleared by hand because the guarded pointer turns null only when the old block
                // is really deleted.
                self->m_lastSubView.clear();
            }
            // Only the first block is placed here; the others follow through blockReported(). An
            // empty next page changes nothing on screen, while an empty first page brings up the
            // text.
            if (!vm->loadDataList.isEmpty()) {
                if (self->m_emptyLabel)
                    self->m_emptyLabel->hide();
                self->addSubViews(self->m_lastSubView, 0);
            } else if (isRefresh) {
                self->emptyLabel()->show();
            }
            if (QNRefreshFooter *footer = self->scrollow()->refreshFooter())
                footer->setRefreshHidden(!vm->hasMore);
        },
        [self, isRefresh](const QString &message) {
            if (!self)
                return;
            // On failure the blocks already shown stay, because they are removed only in the
            // success branch.
            self->endRefresh(isRefresh);
            QNSVP::showSVPWithType(2, message, 2, true, nullptr);
        });
}

void ECNRGoodsDetailGoodsfilesController::endRefresh(bool isRefresh)
{
    if (isRefresh) {
        if (QNRefreshHeader *header = scrollow()->refreshHeader())
            header->endRefreshing();
    } else if (QNRefreshFooter *footer = scrollow()->refreshFooter()) {
        footer->endRefreshing();
    }
}

void ECNRGoodsDetailGoodsfilesController::addSubViews(QWidget *above, qint64 index)
{
    Q_UNUSED(above) // blocks are stacked in placing order, each under the one placed before
    const ECNRGoodsDetailGoodsfilesModelPtr file = viewModel()->fileAt(index);
    // Without a file at this index no block is made, so no report follows and the chain ends here.
    if (!file)
        return;
    auto *block = new ECNRGoodsDetailGoodsfilesSubsController(scrollowContentView());
    block->index = index;
    block->fileModel = file;
    QPointer<ECNRGoodsDetailGoodsfilesController> self(this);
    // Set before the view is loaded, so that even a report made during loading is heard. The index
    // is captured by value and stays that of this block.
    block->loadCallback = [self, index](bool hasHeight, float height, QWidget *view, bool reportedBefore) {
        if (self)
            self->blockReported(index, hasHeight, height, view, reportedBefore);
    };
    m_subControllers << block;
    block->setAutoFillBackground(true);
    // Gives the block its width and place before it is shown and loaded. The content height is not
    // summed anew until the block reports.
    layoutBlocks();
    block->show();
    block->loadViewIfNeeded();
    m_lastSubView = block;
}

void ECNRGoodsDetailGoodsfilesController::blockReported(qint64 index, bool hasHeight, float, QWidget *, bool reportedBefore)
{
    // A report without a height leaves the layout alone, but it still lets the next file follow,
    // so one failed file doesn't hold up the rest.
    if (hasHeight)
        upScrollContentHeight();
    // The chain reads the latest page at each report: a next page that arrived meanwhile has
    // started its own chain under the last block placed.
    if (!reportedBefore && index + 1 < viewModel()->loadDataList.size()) {
        // Blocks are appended at the end, so only the last one placed may bring in a successor.
        const bool stillLatest = !m_subControllers.isEmpty() && m_subControllers.last()->index == index;
        if (stillLatest)
            addSubViews(m_lastSubView, index + 1);
    }
}

void ECNRGoodsDetailGoodsfilesController::upScrollContentHeight()
{
    double height = 0;
    // One gap is counted per block. Heights of 100 and 50 give 170, which matches layoutBlocks():
    // the first block lies at 10 to 110, the second at 120 to 170, so the last one ends at the
    // content's bottom edge.
    for (ECNRGoodsDetailGoodsfilesSubsController *block : std::as_const(m_subControllers))
        height += double(block->conHeight) + kBlockGap;
    m_contentHeight = height;
    layoutBlocks();
}

void ECNRGoodsDetailGoodsfilesController::layoutBlocks()
{
    QWidget *content = scrollowContentView();
    // Uses the viewport's width once there is a table, otherwise the page's own.
    const int w = m_scrollow ? m_scrollow->viewport()->width() : width();
    double y = kBlockGap;
    for (ECNRGoodsDetailGoodsfilesSubsController *block : std::as_const(m_subControllers)) {
        // The fraction is cut off for placing while m_contentHeight sums the full values, so the
        // stack never reaches past the content: 100.6 is placed as 100.
        const int h = int(block->conHeight);
        // The inset is taken from both sides, so a viewport 300 wide gives blocks 290 wide; a
        // width below 10 gives 0.
        block->setGeometry(kBlockInset, int(y), qMax(0, w - 2 * kBlockInset), h);
        y += h + kBlockGap;
    }
    content->resize(w, int(m_contentHeight));
    if (m_scrollow)
        m_scrollow->setTableHeaderViewHeight(m_contentHeight);
}

void ECNRGoodsDetailGoodsfilesController::scrollViewWillBeginDragging(QNTableView *)
{
    // Tells a real drag from a plain click: the press clears the flag, the start of a drag sets
    // it, and the release acts only if it is set.
    m_dragged = true;
    handScrollToContainer();
}

bool ECNRGoodsDetailGoodsfilesController::eventFilter(QObject *watched, QEvent *event)
{
    if (m_scrollow && watched == m_scrollow->viewport()) {
        // The filter runs before the viewport has scrolled, so the hand-over is queued; done at
        // once it would pass on the offset from before the turn.
        if (event->type() == QEvent::Wheel) {
            // A wheel turn is the desktop's fling.
            QMetaObject::invokeMethod(this, [this] { handScrollToContainer(); }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::MouseButtonPress) {
            // Screen coordinates, so the measured distance stays right even if the page itself
            // moves during the drag.
            m_pressY = static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y();
            m_pressOffset = m_scrollow->contentOffsetY();
            m_dragged = false;
        } else if (event->type() == QEvent::MouseButtonRelease && m_dragged) {
            // Pressed at 300 with offset 0 and released at 380, the sum is 0 - (380 - 300) = -80,
            // a pull past the top. Pressed at 300 with offset 200 and released at 250, it is 250.
            m_dragged = false;
            // Where the content would stand had it followed the finger (negative past the top):
            // a pull at the top unfolds the detail's head, which the offset alone never shows.
            const int y = m_pressOffset - (static_cast<QMouseEvent *>(event)->globalPosition().toPoint().y() - m_pressY);
            handOffsetToContainer(y);
        }
    }
    // Nothing is swallowed: the events noted above still go the normal way, so the table scrolls
    // as usual.
    return QNBaseViewController::eventFilter(watched, event);
}

void ECNRGoodsDetailGoodsfilesController::handOffsetToContainer(double y)
{
    // For an offset worked out here, which may be negative; handScrollToContainer() passes the
    // table instead and leaves reading its offset to the container.
    if (m_pageManage)
        QMetaObject::invokeMethod(m_pageManage, "scrollViewHasScrollOffset", Qt::DirectConnection, Q_ARG(double, y));
}

void ECNRGoodsDetailGoodsfilesController::handScrollToContainer()
{
    if (m_pageManage && m_scrollow)
        QMetaObject::invokeMethod(m_pageManage, "scrollViewHasScroll", Qt::DirectConnection,
                                  Q_ARG(QWidget *, m_scrollow));
}

ECNRGoodsDetailGoodsfilesController::Args ECNRGoodsDetailGoodsfilesController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("pageManage", args.pageManage);
    // The list of consumed names is optional, and a null pointer means the caller doesn't want it.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsDetailGoodsfilesController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsDetailGoodsfilesController::setArgs(const Args &args)
{
    // An absent value keeps the present container; a present null pointer removes it, and the two
    // hand-over methods then do nothing.
    if (args.pageManage)
        setPageManage(*args.pageManage);
}

#include "moc_ECNRGoodsDetailGoodsfilesController.cpp"
