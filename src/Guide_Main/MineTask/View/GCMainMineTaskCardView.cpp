/*
 * Lays tasks out as a strip of tiles that scrolls sideways and ends in a tile for the whole list.
 * A new non-empty list replaces the old tiles, moves the closing tile behind the last one and
 * resizes the content. Taps on either kind of tile leave through one block, told apart by its
 * flag. The scroll area and the closing tile are made on first request, but the constructor asks
 * for the scroll area at once because the layout uses its content widget directly.
 */
#include "GCMainMineTaskCardView.h"

#include "GCMainMineTaskItem.h"
#include "GCMainMoreView.h"
#include "QNScreen.h"
#include "QNSidewaysScroll.h"

#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>

#include <algorithm>

namespace {
constexpr int kTaskCardTileWidth = 215;
// A tile's width of 215 plus a gap of 10.
constexpr int kTaskCardTileStep = 225;
constexpr int kTaskCardTileHeight = 110;
constexpr int kTaskCardMoreWidth = 45;
constexpr int kTaskCardMaxTiles = 50;
} // namespace

GCMainMineTaskCardView::GCMainMineTaskCardView(QWidget *parent) : QWidget(parent)
{
    contentScrollView();
}

QScrollArea *GCMainMineTaskCardView::contentScrollView()
{
    if (!m_contentScrollView) {
        m_contentScrollView = new QScrollArea(this);
        m_contentScrollView->setFrameShape(QFrame::NoFrame);
        m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_contentScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // The content keeps the size reloadScrollView gives it; being wider than the viewport is
        // what makes the strip scroll.
        m_contentScrollView->setWidgetResizable(false);
        m_contentScrollView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
        QNSidewaysScroll::passVerticalWheel(m_contentScrollView);
        m_content = new QWidget;
        // setWidget() takes ownership of the parentless content and turns its background fill on,
        // so the fill has to be switched off after this call.
        m_contentScrollView->setWidget(m_content);
        // The scroll area fills its widget with the window colour: the card's own background
        // shows between and after the tiles.
        m_content->setAutoFillBackground(false);
        m_contentScrollView->viewport()->setAutoFillBackground(false);
        m_contentScrollView->setGeometry(0, 0, int(QNScreen::mainScreenWidth()), kTaskCardTileHeight);
    }
    return m_contentScrollView;
}

GCMainMoreView *GCMainMineTaskCardView::moreDataView()
{
    if (!m_moreDataView) {
        m_moreDataView = new GCMainMoreView(contentScrollView()->widget());
        connect(m_moreDataView, &GCMainMoreView::tapped, this, &GCMainMineTaskCardView::moreDataAction);
    }
    return m_moreDataView;
}

void GCMainMineTaskCardView::setCyclicQuestList(const QList<GCMainMineTaskCyclicQuestInfoModel> &list)
{
    m_cyclicQuestList = list;
    if (!list.isEmpty())
        reloadScrollView();
}

void GCMainMineTaskCardView::reloadScrollView()
{
    GCMainMoreView *more = moreDataView();
    // The search is by type, so the closing tile, which is also a child of the content, is kept
    // and reused.
    const QList<GCMainMineTaskItem *> old = m_content->findChildren<GCMainMineTaskItem *>(Qt::FindDirectChildrenOnly);
    for (GCMainMineTaskItem *tile : old)
        delete tile;
    // A tile and a countdown per task: the strip shows the first ones and "更多" opens the whole
    // list, so an answer of any length builds a bounded strip.
    const int n = int(std::min<qsizetype>(m_cyclicQuestList.size(), kTaskCardMaxTiles));
    QPointer<GCMainMineTaskCardView> self(this);
    for (int i = 0; i < n; ++i) {
        auto *tile = new GCMainMineTaskItem(QRect(10 + kTaskCardTileStep * i, 0, kTaskCardTileWidth, kTaskCardTileHeight),
                                            m_content);
        tile->setInfoModel(m_cyclicQuestList.at(i));
        tile->setTodoTheTaskActionBlock([self](const GCMainMineTaskCyclicQuestInfoModel &task) {
            if (self)
                self->todoTaskClick(task);
        });
        // Needed because the content may already be visible, and a child added then starts hidden.
        tile->show();
    }
    // Two tasks put tiles at 10 and 235 and this one at 460. It ends at 505, and the content is
    // 520 wide.
    more->setGeometry(10 + kTaskCardTileStep * n, 0, kTaskCardMoreWidth, kTaskCardTileHeight);
    more->show();
    // The strip ends 15 after the "更多" tile.
    m_content->resize(10 + kTaskCardTileStep * n + 60, kTaskCardTileHeight);
}

void GCMainMineTaskCardView::moreDataAction()
{
    // The block may be unset, in which case a tap does nothing.
    if (m_todoTaskActionBlock)
        m_todoTaskActionBlock(std::nullopt, true);
}

void GCMainMineTaskCardView::todoTaskClick(const GCMainMineTaskCyclicQuestInfoModel &task)
{
    if (m_todoTaskActionBlock)
        m_todoTaskActionBlock(task, false);
}

#include "moc_GCMainMineTaskCardView.cpp"
