/*
 * Spreads a list of models over pages of selectable tiles and keeps the scroll container, the
 * arrows and m_currentIndex in step. setDataList stores the list and works out a height; upUI then
 * drops the old pages and builds new ones through addOnePageView. Arrow taps and
 * turnToPageWithIndex scroll the container, whose didScroll comes back to scrollViewDidScroll,
 * which derives the page from the offset and sets both arrows. Tile taps arrive in
 * statisticsBusinessBtnView, which moves the selection and tells the delegate.
 */
#include "ECStatisticsItemsPageView.h"

#include "ECStatisticsFlowStyle.h"
#include "ECStatisticsPagingScrollView.h"
#include "QNImageAsset.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QPushButton>
#include <QTransform>

namespace Style = ECStatisticsFlowStyle;

ECStatisticsItemsPageView::ECStatisticsItemsPageView(QWidget *parent) : ECStatisticsItemsPageView(QRect(), parent) {}

// The container takes this view's bounds here and again in resetFrames; a resize alone moves
// neither it nor the arrows, so upUI has to follow a change of frame.
ECStatisticsItemsPageView::ECStatisticsItemsPageView(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    setGeometry(frame);
    m_scrollow = new ECStatisticsPagingScrollView(this);
    m_scrollow->setGeometry(rect());
    connect(m_scrollow, &ECStatisticsPagingScrollView::didScroll, this, [this] { scrollViewDidScroll(); });
    addPageControllerBtns();
}

void ECStatisticsItemsPageView::addPageControllerBtns()
{
    const QImage arrow = QNImageAsset::imageNamed(QN_PICTURE("ECStatistics_ PageArrow"));
    m_leftBtn = new QPushButton(this);
    m_rightBtn = new QPushButton(this);
    // pageControllAction tells the two arrows apart by this property, not by pointer.
    m_leftBtn->setProperty("tag", kLeftBtnTag);
    m_rightBtn->setProperty("tag", kRightBtnTag);
    m_leftBtn->setObjectName(QStringLiteral("ecPagerLeftArrow"));
    m_rightBtn->setObjectName(QStringLiteral("ecPagerRightArrow"));
    m_rightBtn->setIcon(QIcon(QPixmap::fromImage(arrow)));
    // One picture serves both arrows: it points right as loaded, and half a turn makes the left
    // one.
    m_leftBtn->setIcon(QIcon(QPixmap::fromImage(arrow.transformed(QTransform().rotate(180)))));
    for (QPushButton *button : {m_leftBtn, m_rightBtn}) {
        button->setFlat(true);
        button->setFocusPolicy(Qt::NoFocus);
        button->setIconSize(QSize(Style::kPageArrowSide / 2, Style::kPageArrowSide / 2));
        button->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
        // Zero size keeps the arrows out of sight until resetFrames places them.
        button->setGeometry(0, 0, 0, 0);
        connect(button, &QPushButton::clicked, this, [this, button] { pageControllAction(button); });
    }
}

// Nothing is rebuilt here: the tiles on show still belong to the former list until upUI runs.
void ECStatisticsItemsPageView::setDataList(const QList<ECStatisticsPassengerFlowModelPtr> &dataList)
{
    m_dataList = dataList;
    if (dataList.isEmpty())
        m_height = 0;
    else if (dataList.size() <= 2)
        m_height = Style::kPagerHeightOneRow;
    else
        m_height = Style::kPagerHeightTwoRows;
}

double ECStatisticsItemsPageView::pageWidth() const
{
    return QWidget::width();
}

// Deleting the pages deletes their tiles too, so m_btnList has to be emptied along with them or it
// would hold dangling pointers.
void ECStatisticsItemsPageView::resetFrames()
{
    const int w = QWidget::width();
    // Qualified because the plain height() of this class is the computed pager height, not the
    // widget's actual one.
    const int h = QWidget::height();
    m_scrollow->setGeometry(rect());
    m_scrollow->removeAllSubviews();
    m_btnList.clear();
    const int y = (h - Style::kPageArrowSide) / 2;
    m_leftBtn->setGeometry(0, y, Style::kPageArrowSide, Style::kPageArrowSide);
    m_rightBtn->setGeometry(w - Style::kPageArrowSide, y, Style::kPageArrowSide, Style::kPageArrowSide);
}

void ECStatisticsItemsPageView::upUI()
{
    resetFrames();
    // Set after resetFrames, since resizing the container can clamp its offset and write
    // m_currentIndex through didScroll.
    m_currentIndex = 0;
    m_scrollow->setContentOffset(QPointF(0, 0), false);
    if (m_dataList.isEmpty())
        return;
    const int n = int(m_dataList.size());
    // Rounds up: with four tiles to a page, 5 items give 1 + 1 = 2 pages and 8 items give 2 + 0 =
    // 2.
    const int pages = n / Style::kTilesPerPage + (n % Style::kTilesPerPage ? 1 : 0);
    m_scrollow->setContentSize(QSizeF(pages * pageWidth(), m_height));
    m_totalPage = pages;
    // mid() cuts the last slice short, so 5 items give slices of 4 and 1. Ascending order keeps
    // m_btnList index-aligned with m_dataList, which selectedBtn relies on.
    for (int i = 0; i < pages; ++i)
        addOnePageView(i, m_dataList.mid(qsizetype(i) * Style::kTilesPerPage, Style::kTilesPerPage));
    // Comes after the scroll to 0, which may already have set the arrows through didScroll using
    // the former page count.
    m_leftBtn->setVisible(false);
    m_rightBtn->setVisible(pages > 1);
    m_leftBtn->raise();
    m_rightBtn->raise();
}

void ECStatisticsItemsPageView::addOnePageView(int page, const QList<ECStatisticsPassengerFlowModelPtr> &array)
{
    if (page == 0)
        m_btnList.clear();
    const int w = int(pageWidth());
    auto *pageView = new QWidget;
    pageView->setGeometry(page * w, 0, w, int(m_height));
    const int tileWidth = (w - Style::kTileGap) / 2;
    for (int k = 0; k < array.size(); ++k) {
        // Fills row by row: k = 0 and 1 make the upper row, k = 2 and 3 the lower, so k = 3 lands
        // in column 1, row 1.
        const QRect frame((k % 2) * (tileWidth + Style::kTileGap), (k / 2) * (Style::kTileHeight + Style::kTileGap),
                          tileWidth, Style::kTileHeight);
        auto *tile = new ECStatisticsBusinessBtn(frame, pageView);
        tile->setDelegate(this);
        tile->setModel(array.at(k));
        m_btnList.append(tile);
    }
    // Hands the page to the container, which owns it from here on; the tiles are already inside,
    // so they get watched for drags as well.
    m_scrollow->addSubview(pageView);
}

void ECStatisticsItemsPageView::pageControllAction(QPushButton *sender)
{
    // A null sender gives tag 0, which matches neither arrow and ends in the plain return.
    const int tag = sender ? sender->property("tag").toInt() : 0;
    if (tag == kRightBtnTag) {
        // The last page has no page after it, whatever the arrow's visibility.
        if (m_currentIndex < m_totalPage - 1) {
            ++m_currentIndex;
            if (m_currentIndex == m_totalPage - 1)
                m_rightBtn->setVisible(false);
        }
    } else if (tag == kLeftBtnTag) {
        if (m_currentIndex > 0) {
            --m_currentIndex;
            m_leftBtn->setVisible(m_currentIndex != 0);
        }
    } else {
        return;
    }
    // The opposite arrow is not touched above; it comes back through didScroll as the slide moves
    // the offset.
    m_scrollow->setContentOffset(QPointF(m_currentIndex * pageWidth(), 0), true);
}

void ECStatisticsItemsPageView::upPageBtns(int page)
{
    m_leftBtn->setVisible(page != 0);
    m_rightBtn->setVisible(page != m_totalPage - 1);
}

void ECStatisticsItemsPageView::scrollViewDidScroll()
{
    const double w = pageWidth();
    // Truncates rather than rounds: at a page width of 300, offset 299 is still page 0 and 300 is
    // page 1. The width test avoids dividing by zero before the view has a size.
    m_currentIndex = w > 0 ? int(m_scrollow->contentOffset().x() / w) : 0;
    upPageBtns(m_currentIndex);
}

void ECStatisticsItemsPageView::turnToPageWithIndex(int position)
{
    int page = 0;
    // Turns a 1-based position into a 0-based page. With four per page, 4 stays on page 0, 5 gives
    // 5 / 4 = 1, and 8, an exact multiple, gives 8 / 4 - 1 = 1.
    if (position > Style::kTilesPerPage)
        page = position % Style::kTilesPerPage ? position / Style::kTilesPerPage : position / Style::kTilesPerPage - 1;
    // A position past the last layout opens its last page.
    page = qBound(0, page, qMax(0, m_totalPage - 1));
    m_currentIndex = page;
    m_scrollow->setContentOffset(QPointF(page * pageWidth(), 0), true);
    // Set directly as well, because a scroll to the offset already shown emits no didScroll.
    if (m_totalPage <= 1) {
        m_leftBtn->setVisible(false);
        m_rightBtn->setVisible(false);
    } else {
        m_leftBtn->setVisible(page != 0);
        m_rightBtn->setVisible(page != m_totalPage - 1);
    }
}

void ECStatisticsItemsPageView::selectedBtn(qsizetype index)
{
    if (index < 0 || index >= m_btnList.size())
        return;
    // Adds a mark without clearing others, so single selection holds only if no other tile is
    // selected at the time, as after upUI.
    m_btnList.at(index)->setShowSelect(true);
}

ECStatisticsBusinessBtn *ECStatisticsItemsPageView::selectedTile() const
{
    for (ECStatisticsBusinessBtn *tile : m_btnList) {
        if (tile->showSelect())
            return tile;
    }
    return nullptr;
}

void ECStatisticsItemsPageView::statisticsBusinessBtnView(ECStatisticsBusinessBtn *btn)
{
    // A tap on the tile already selected stops here, so the delegate is not told twice about the
    // same choice.
    if (!btn || btn->showSelect())
        return;
    // The former selection may sit on another page, so the tiles of all pages are cleared before
    // the new mark is set.
    for (QWidget *pageView : m_scrollow->pageViews()) {
        for (auto *tile : pageView->findChildren<ECStatisticsBusinessBtn *>(QString(), Qt::FindDirectChildrenOnly))
            tile->setShowSelect(false);
    }
    btn->setShowSelect(true);
    if (m_delegate)
        m_delegate->statisticsBusinessPageView(btn->model());
}

#include "moc_ECStatisticsItemsPageView.cpp"
