/*
 * Draws a row of selectable title or image tabs inside a horizontal scroll area, with badges and a
 * line that marks the selected tab. New content enters through replaceItems(), which stores the
 * items and queues a reload and a selection. relayoutRow() then measures the tabs into m_frames,
 * reloadData() matches m_cells to them, and configureCell() dresses each cell. m_items, m_frames
 * and m_cells are parallel lists indexed by tab, and they may differ in length until a queued
 * reload has run. Taps, layout passes and the end of a content scroll all meet in
 * didSelectItemAtIndexPath(), which updates the flags, scrolls, reloads and places the line. The
 * contentView… handlers tie the line to a separate paged scroll view: the start of a drag must be
 * reported before its scroll steps.
 */
#include "PZMenuBar.h"

#include "CALayer_PZ.h"
#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "PZMenuItemCell.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UILabel_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QVariantAnimation>

#include <algorithm>
#include <cmath>

namespace {
// The size is in pixels, not points, so the text does not change with the screen's logical DPI.
QFont menuBarBoldSystemFont(int size)
{
    QFont font(UIFont_PZ::systemFontFamily());
    font.setPixelSize(size);
    font.setBold(true);
    return font;
}
} // namespace

PZMenuBar::PZMenuBar(const QRect &frame, QWidget *parent)
    : QWidget(parent)
    , m_selectedLineBackgroundColor(UIColor_PZ::brandColor(1))
    , m_normalTitleColor(UIColor_PZ::shex(PZUIComponentsStyle::kMenuNormalTitleColor))
    , m_normalTitleFont(UIFont_PZ::barndFont(14))
    , m_selectedTitleColor(UIColor_PZ::brandColor(1))
    , m_selectedTitleFont(menuBarBoldSystemFont(14))
{
    // The widget is not visible yet, so Qt holds the resize event back until it is shown.
    // layoutSubviews() therefore does not run before m_selectedLineView exists.
    setGeometry(frame);
    // Called for its side effect: it creates m_row, the parent of the line below. As a child of
    // the row, the line scrolls along with the tabs.
    collectionView();
    m_selectedLineView = new PZImageView(m_row);
    m_selectedLineView->setGeometry(0, 0, 16, 3);
    // The line lies above the cells, so without this a press on it would not reach the tab
    // underneath.
    m_selectedLineView->setAttribute(Qt::WA_TransparentForMouseEvents);
}

PZMenuBar::PZMenuBar(const QRect &frame, PZMenuItemEqualSpace itemEqualSpace, QWidget *parent)
    : PZMenuBar(frame, parent)
{
    m_itemEqualSpace = itemEqualSpace;
    setBackgroundColor(QColor(Qt::white));
}

// The bar comes back without a parent, so the caller has to adopt or delete it. A number that
// matches no spacing mode falls back to equalSpacing.
PZMenuBar *PZMenuBar::barWithFrame(const QRect &frame, int itemEqualSpace)
{
    return new PZMenuBar(frame, PZMenuBarItem::itemEqualSpace(itemEqualSpace).value_or(PZMenuItemEqualSpace::equalSpacing));
}

// Builds the scroll area on first use and returns the same one afterwards. m_row is created in the
// same step, so it is valid as soon as this has been called once.
QScrollArea *PZMenuBar::collectionView()
{
    if (!m_collectionView) {
        m_collectionView = new QScrollArea(this);
        m_collectionView->setFrameShape(QFrame::NoFrame);
        m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // relayoutRow() sizes the row from its tabs; a resizable area would impose its own size on
        // it.
        m_collectionView->setWidgetResizable(false);
        m_collectionView->viewport()->setAutoFillBackground(false);
        m_collectionView->setAutoFillBackground(false);
        m_collectionView->setGeometry(rect());
        m_row = new QWidget;
        m_row->setAutoFillBackground(false);
        m_row->resize(std::max(1, width()), std::max(1, height()));
        // The scroll area takes ownership of the row here, and with it of the cells and the line.
        m_collectionView->setWidget(m_row);
    }
    return m_collectionView;
}

void PZMenuBar::setBackgroundColor(const std::optional<QColor> &color)
{
    UIView_PZ::setBackgroundColor(this, color ? std::optional<QBrush>(QBrush(*color)) : std::nullopt);
}

// ---- content -------------------------------------------------------------------------------

void PZMenuBar::updateWithTitleItems(const QStringList &titleItems) { updateWithTitleItems(titleItems, 0); }

void PZMenuBar::updateWithTitleItems(const QStringList &titleItems, int selected)
{
    QList<PZMenuBarItemPtr> items;
    for (const QString &title : titleItems)
        items.append(PZMenuBarItem::item(title));
    replaceItems(items, selected, !items.isEmpty());
}

void PZMenuBar::updateWithImageItems(const QList<QImage> &imageItems) { updateWithImageItems(imageItems, 0); }

void PZMenuBar::updateWithImageItems(const QList<QImage> &imageItems, int selected)
{
    QList<PZMenuBarItemPtr> items;
    for (const QImage &image : imageItems)
        items.append(PZMenuBarItem::item(image));
    // Image tabs are shown without the line, whatever their number.
    replaceItems(items, selected, false);
}

void PZMenuBar::updateWithMenuItems(const QList<PZMenuBarItemPtr> &menuItems) { updateWithMenuItems(menuItems, 0); }

// Null entries are dropped before the selection is applied, so `selected` counts in the filtered
// list: with {a, null, b}, index 1 selects b.
void PZMenuBar::updateWithMenuItems(const QList<PZMenuBarItemPtr> &menuItems, int selected)
{
    QList<PZMenuBarItemPtr> items;
    for (const PZMenuBarItemPtr &item : menuItems) {
        if (item) // a null entry would have no tab to draw
            items.append(item);
    }
    replaceItems(items, selected, !items.isEmpty());
}

// The line's visibility and the current index change at once; cells and frames follow in the next
// loop turn. An empty list stops after those two steps and leaves the present tabs in place. A
// `selected` outside the list still gets its tabs drawn, but didSelectItemAtIndex() then ignores
// it.
void PZMenuBar::replaceItems(const QList<PZMenuBarItemPtr> &items, int selected, bool lineShown)
{
    m_selectedLineView->setHidden(!lineShown);
    m_currentSelectedIndexPath = PZIndexPath{selected, 0};
    if (items.isEmpty())
        return;
    m_items = items;
    // Having the bar as context object drops the queued call if the bar is destroyed first. When
    // two updates fall in one turn, both calls work on the newer m_items and the later selection
    // wins.
    QMetaObject::invokeMethod(
        this,
        [this, selected] {
            reloadData();
            didSelectItemAtIndex(selected);
        },
        Qt::QueuedConnection);
}

// ---- selection and badges ------------------------------------------------------------------

void PZMenuBar::didSelectItemAtIndex(int index) { didSelectItemAtIndexPath(PZIndexPath{index, 0}); }

// Selects without telling the owner; only tapItemAt() does that. An index outside the list changes
// nothing. Selecting the current tab again is not a no-op: it scrolls, reloads and places the line
// afresh, which layoutSubviews() relies on.
void PZMenuBar::didSelectItemAtIndexPath(const PZIndexPath &indexPath)
{
    if (indexPath.item < 0 || indexPath.item >= m_items.size())
        return;
    // Keeps contentViewDidScrollWithScrollView() from moving the line while the owner scrolls its
    // content to the chosen page. The next drag clears it.
    m_isTapSelected = true;
    const PZMenuBarItemPtr item = m_items.at(indexPath.item);
    // Items are compared by pointer. Without this test, reselecting the same tab would set its
    // flag and then clear it again two lines later.
    if (item != m_selectedItem) {
        item->selected = true;
        if (m_selectedItem)
            m_selectedItem->selected = false;
        m_selectedItem = item;
    }
    m_currentSelectedIndexPath = PZIndexPath{indexPath.item, 0};
    // Scrolling reads m_frames, which can still describe an earlier list if a selection arrives
    // before the queued reload.
    if (m_frames.size() != m_items.size())
        relayoutRow();
    scrollToSelectedCell(m_currentSelectedIndexPath);
    reloadData();
    // Has to come last: it reads the frames and item sizes that reloadData() has just computed.
    updateSelectedLineFrame();
}

void PZMenuBar::tapItemAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    const PZIndexPath indexPath{index, 0};
    // The owner's action may destroy the bar, so the pointer is tested before the selection goes
    // on. If the action replaces the items instead, the index is checked again in
    // didSelectItemAtIndexPath().
    QPointer<PZMenuBar> self(this);
    // The owner hears first, while the flags still describe the previous selection.
    if (m_didSelectedItemAction)
        m_didSelectedItemAction(indexPath);
    if (self)
        didSelectItemAtIndexPath(indexPath);
}

// The count decides the badge's form in configureCell(): above zero it shows the number, below
// zero a plain dot, and zero hides it.
void PZMenuBar::showUnReadDotAt(int index, int unReadCount)
{
    if (index < 0 || index >= m_items.size())
        return;
    const PZMenuBarItemPtr &item = m_items.at(index);
    if (item->unReadCount == unReadCount)
        return;
    item->unReadCount = unReadCount;
    // The list may change before this runs, so reloadItemAt() checks the index once more.
    QMetaObject::invokeMethod(this, [this, index] { reloadItemAt(index); }, Qt::QueuedConnection);
}

void PZMenuBar::hiddenUnReadDotAt(int index)
{
    if (index < 0 || index >= m_items.size())
        return;
    // An absent count is read as 0 by configureCell(), which hides the badge.
    m_items.at(index)->unReadCount.reset();
    QMetaObject::invokeMethod(this, [this, index] { reloadItemAt(index); }, Qt::QueuedConnection);
}

// ---- the row -------------------------------------------------------------------------------

QSizeF PZMenuBar::sizeForItemAt(const PZIndexPath &indexPath)
{
    if (indexPath.item < 0 || indexPath.item >= m_items.size())
        return QSizeF();
    const PZMenuBarItemPtr &item = m_items.at(indexPath.item);
    // Refreshes item->size, which the lines below, configureCell() and selectedLineFrame() read.
    // Every layout pass comes through here for each tab, so those two rely on relayoutRow() having
    // run.
    item->updateItemSize(m_normalTitleFont, m_selectedTitleFont);
    if (!item->backgroundImage.isNull())
        return m_minItemSize;
    const double height = this->height() - m_contentEdgeInsets.top - m_contentEdgeInsets.bottom;
    // Here a tab is as wide as its title plus a margin on both sides: a 40-wide title with a title
    // space of 8 gives 56.
    if (m_itemEqualSpace == PZMenuItemEqualSpace::equalSpacing)
        return QSizeF(item->size.width() + 2 * m_itemTitleSpace, height);
    // Otherwise the tabs share the bar's width equally but never drop below the minimum: five tabs
    // in a 375-wide bar get 75 each, or m_minItemSize's width if that is larger.
    return QSizeF(std::max(m_minItemSize.width(), double(width()) / double(m_items.size())),
                  std::max(m_minItemSize.height(), height));
}

// This is the gap between tabs stacked in one column; columns themselves stand m_itemSpace apart.
// With equal spacing both title margins are taken off, so 20 with a title space of 8 leaves 4, and
// large margins can make it negative.
double PZMenuBar::minimumInteritemSpacing() const
{
    return m_itemEqualSpace == PZMenuItemEqualSpace::equalSpacing ? m_itemSpace - 2 * m_itemTitleSpace : m_itemSpace;
}

void PZMenuBar::relayoutRow()
{
    // A horizontal flow: tabs fill a column from the top while they fit the height, columns
    // follow each other `itemSpace` apart.
    m_frames.clear();
    const double available = height() - m_contentEdgeInsets.top - m_contentEdgeInsets.bottom;
    const double interItem = minimumInteritemSpacing();
    double columnX = m_contentEdgeInsets.left;
    double columnWidth = 0;
    double y = m_contentEdgeInsets.top;
    bool columnEmpty = true;
    for (int i = 0; i < m_items.size(); ++i) {
        const QSizeF size = sizeForItemAt(PZIndexPath{i, 0});
        // With 44 available and tabs 44 high, the second tab would need 44 + 4 + 44 = 92 at a gap
        // of 4, so it opens a new column; that is how the usual single row arises. The first tab
        // of a column is placed even if it is too tall, so each tab gets a frame.
        if (!columnEmpty && y + interItem + size.height() - m_contentEdgeInsets.top > available) {
            columnX += columnWidth + m_itemSpace;
            columnWidth = 0;
            y = m_contentEdgeInsets.top;
            columnEmpty = true;
        }
        if (!columnEmpty)
            y += interItem;
        m_frames.append(QRectF(QPointF(columnX, y), size));
        y += size.height();
        columnWidth = std::max(columnWidth, size.width());
        columnEmpty = false;
    }
    // No gap follows the last column. With a left inset of 10, widths 50 and 60 and a space of 20,
    // the columns start at 10 and 80 and the row ends at 140 plus the right inset. Rounding up
    // keeps a fractional last tab from being cut.
    const double right = m_frames.isEmpty() ? 0 : columnX + columnWidth + m_contentEdgeInsets.right;
    m_row->resize(std::max(1, int(std::ceil(right))), std::max(1, height()));
}

// Cells are reused by position: surplus ones leave from the end, missing ones are appended, and
// then all are configured again. The layout comes first because new cells take their frames from
// it.
void PZMenuBar::reloadData()
{
    relayoutRow();
    while (m_cells.size() > m_items.size()) {
        PZMenuItemCell *cell = m_cells.takeLast();
        // A tap on this very cell may be running: let it return first.
        cell->hide();
        cell->deleteLater();
    }
    for (int i = int(m_cells.size()); i < m_items.size(); ++i) {
        auto *cell = new PZMenuItemCell(m_frames.at(i), m_row);
        // The captured index stays right for the cell's whole life, because cells are only added
        // and removed at the end of the list.
        cell->tapped = [this, i] { tapItemAt(i); };
        // Dragging to the right (positive dx) lowers the offset, so the row follows the finger. It
        // also stops a running scroll animation.
        cell->dragged = [this](double dx) { setContentOffsetX(contentOffsetX() - dx); };
        cell->show();
        m_cells.append(cell);
    }
    for (int i = 0; i < m_items.size(); ++i)
        configureCell(i);
    // Cells created above are stacked over their older siblings, so the line has to be brought
    // back to the top.
    m_selectedLineView->raise();
}

// Redraws one tab in its existing frame, without a new layout. The index must be present in all
// three lists, which may not hold while a reload is still queued.
void PZMenuBar::reloadItemAt(int index)
{
    if (index >= 0 && index < m_items.size() && index < m_cells.size() && index < m_frames.size())
        configureCell(index);
}

// Expects an index valid in m_items, m_cells and m_frames, and an item already measured by the
// layout.
void PZMenuBar::configureCell(int index)
{
    const PZMenuBarItemPtr item = m_items.at(index);
    PZMenuItemCell *cell = m_cells.at(index);
    const QRectF frame = m_frames.at(index);
    cell->setGeometry(frame.toRect());
    const double cellWidth = frame.width();
    const double cellHeight = frame.height();

    if (!item->backgroundImage.isNull()) {
        // An image tab changes nothing else: the title and badge keep what they showed.
        cell->imageView()->setImage(item->backgroundImage);
        cell->imageView()->show();
    } else {
        cell->imageView()->hide();
        PZButton *button = cell->titleBtn();
        // The button spans the cell's width and is centred vertically: a title 20 high in a cell
        // of 44 starts at 12.
        button->setFrame(QRectF(0, (cellHeight - item->size.height()) / 2, cellWidth, item->size.height()));
        const bool selected = item->selected;
        button->update(item->title, selected ? m_selectedTitleColor : m_normalTitleColor,
                       selected ? m_selectedTitleFont : m_normalTitleFont);
        UIView_PZ::setBackgroundColor(cell, QBrush(selected ? m_selectedBackgroundColor : m_normalBackgroundColor));
        const double borderWidth = selected ? m_selectedBorderWidth : m_normalBorderWidth;
        // The separate corner choice (m_selectedCorners, m_normalCorners) is used only for a tab
        // without a border; with a border just the radius is passed.
        if (borderWidth > 0) {
            UIView_PZ::setBorder(cell, borderWidth, selected ? m_selectedBorderColor : m_normalBorderColor,
                                 selected ? m_selectedCornerRadius : m_normalCornerRadius);
        } else {
            UIView_PZ::setCornerRadius(cell, selected ? m_selectedCornerRadius : m_normalCornerRadius,
                                       selected ? m_selectedCorners : m_normalCorners);
        }
        if (!item->normalImage.isNull()) {
            // The button keeps one image: the selected one while selected, when there is one.
            button->setImage(selected && !item->selectedImage.isNull() ? item->selectedImage : item->normalImage);
            button->setLayout(item->imageLayout, PZMenuBarItem::spacing, 0);
        }
        button->setChecked(selected);

        PZLabel *badge = cell->unReadLabel();
        badge->setText(QString());
        const int count = item->unReadCount.value_or(0);
        if (count == 0) {
            badge->hide();
        } else if (count < 0) {
            // The dot is a 5 by 5 square in the cell's top right corner; a radius of half its side
            // makes it round.
            badge->setFrame(QRectF(cellWidth - 5, 0, 5, 5));
            badge->show();
            UIView_PZ::setCornerRadius(badge, 2.5, UIRectCorner::allCorners);
        } else {
            badge->setText(QString::number(count));
            // The text must be set before this, since the width is measured from the badge itself.
            // Text 20 wide gives 28, while text 6 wide gives 14 and is raised to 15. The badge
            // stays flush with the cell's right edge and grows to the left.
            const double w = std::max(UILabel_PZ::titleSize(badge).width() + 8, 15.0);
            badge->setFrame(QRectF(cellWidth - w, 0, w, 12));
            badge->show();
            UIView_PZ::setCornerRadius(badge, 6, UIRectCorner::allCorners);
        }
    }
    // Runs last, so whatever the owner changes on the cell is not overwritten by this pass; the
    // next reload sets the defaults again before calling it.
    if (m_cellForItemAt)
        m_cellForItemAt(PZIndexPath{index, 0}, item, cell);
}

QStringList PZMenuBar::titleItems() const
{
    QStringList titles;
    for (const PZMenuBarItemPtr &item : m_items)
        titles.append(item->title);
    return titles;
}

PZMenuItemCell *PZMenuBar::cellForItemAt(int index) const
{
    return index >= 0 && index < m_cells.size() ? m_cells.at(index) : nullptr;
}

QRectF PZMenuBar::layoutFrameAt(int index) const
{
    return index >= 0 && index < m_frames.size() ? m_frames.at(index) : QRectF();
}

// Converts a tab's frame from the row's coordinates to the bar's. The row's position becomes
// negative as it scrolls: a tab at 120 in a row at −50 is reported at 70. An unknown index gives a
// null rectangle.
QRectF PZMenuBar::itemRect(int index) const
{
    const QRectF frame = layoutFrameAt(index);
    if (frame.isNull() || !m_collectionView)
        return QRectF();
    return frame.translated(QPointF(m_collectionView->pos()) + QPointF(m_row->pos()));
}

double PZMenuBar::contentOffsetX() const
{
    return m_collectionView ? m_collectionView->horizontalScrollBar()->value() : 0;
}

void PZMenuBar::setContentOffsetX(double x)
{
    // A running animation would overwrite the new offset at its next step.
    if (m_rowScroll)
        m_rowScroll->stop();
    if (m_collectionView)
        m_collectionView->horizontalScrollBar()->setValue(int(std::lround(x)));
}

void PZMenuBar::scrollContentOffsetXAnimated(double x)
{
    if (!m_collectionView)
        return;
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    // Clamped first, so that a target beyond the end compares equal to a bar already at its limit
    // and starts no animation. Callers may thus pass offsets outside the range, such as a negative
    // one for a tab near the start.
    const int to = std::clamp(int(std::lround(x)), bar->minimum(), bar->maximum());
    const int ms = PZAnimationClock::milliseconds(PZUIComponentsStyle::kMenuBarScrollSeconds);
    if (ms <= 0 || to == bar->value()) {
        setContentOffsetX(to);
        return;
    }
    // Only one animation may drive the scroll bar; two would pull it towards different targets.
    if (m_rowScroll)
        m_rowScroll->stop();
    auto *scroll = new QVariantAnimation(this);
    scroll->setStartValue(bar->value());
    scroll->setEndValue(to);
    scroll->setDuration(ms);
    scroll->setEasingCurve(PZAnimationClock::easeInOut());
    QPointer<QScrollBar> guard(bar);
    connect(scroll, &QVariantAnimation::valueChanged, this, [guard](const QVariant &value) {
        if (guard)
            guard->setValue(value.toInt());
    });
    m_rowScroll = scroll;
    scroll->start(QAbstractAnimation::DeleteWhenStopped);
}

// A tab that is partly in view counts, one that merely touches the edge does not: at offset 100 in
// a width of 200, a tab from 290 to 340 is listed and one from 60 to 100 is not. The result is in
// ascending order, which scrollToSelectedCell() relies on for first() and last().
QList<int> PZMenuBar::indexPathsForVisibleItems() const
{
    QList<int> rows;
    if (!m_collectionView)
        return rows;
    const double left = contentOffsetX();
    const double right = left + m_collectionView->width();
    for (int i = 0; i < m_frames.size() && i < m_items.size(); ++i) {
        const QRectF &f = m_frames.at(i);
        if (f.width() > 0 && f.left() < right && f.right() > left)
            rows.append(i);
    }
    return rows;
}

// ---- line and scrolling ---------------------------------------------------------------------

QRectF PZMenuBar::selectedLineFrame(const PZIndexPath &indexPath)
{
    // The height term comes from the selected tab: without one there is no line to place.
    const int current = m_currentSelectedIndexPath.item;
    // Both indexes are checked because they may differ: during a drag this is asked for a
    // neighbour while the height comes from the current tab.
    if (indexPath.item < 0 || indexPath.item >= m_frames.size() || current < 0 || current >= m_items.size())
        return QRectF();
    const QRectF f = m_frames.at(indexPath.item);
    const double h = m_items.at(current)->size.height();
    // Centres the line under the tab: a 16-wide line for a tab at 80 that is 60 wide starts at
    // 102.
    const double x = f.x() + (f.width() - m_selectedlineSize.width()) / 2;
    // The first two terms give the bottom of the centred title: 20 + (44 − 20) / 2 = 32. With a
    // line space of 6, no top inset and a line height of 3, the line's top lies at 35.
    const double y = h + (f.height() - h) / 2 + m_selectedLineSpace + m_contentEdgeInsets.top - m_selectedlineSize.height();
    return QRectF(x, y, m_selectedlineSize.width(), m_selectedlineSize.height());
}

// The look is applied again with every placement, so a changed colour, radius or image shows from
// the next selection on. Without a valid current tab the frame is empty and the line has no area.
void PZMenuBar::updateSelectedLineFrame()
{
    m_selectedLineView->setGeometry(selectedLineFrame(m_currentSelectedIndexPath).toRect());
    CALayer_PZ::setCornerRadius(m_selectedLineView, m_selectedLineCornerRadius);
    UIView_PZ::setBackgroundColor(m_selectedLineView, QBrush(m_selectedLineBackgroundColor));
    m_selectedLineView->setImage(m_selectedLineImage);
}

// Stops at the last tab and then returns the index it was given, which
// contentViewDidScrollWithScrollView() takes as "no neighbour on this side".
PZIndexPath PZMenuBar::getNextInexPath(const PZIndexPath &currendIndexPath) const
{
    if (m_items.isEmpty()) // no row −1
        return currendIndexPath;
    return PZIndexPath{std::min<int>(currendIndexPath.item + 1, int(m_items.size()) - 1), 0};
}

PZIndexPath PZMenuBar::getPreviousInexPath(const PZIndexPath &currendIndexPath) const
{
    return PZIndexPath{std::max(currendIndexPath.item - 1, 0), 0};
}

void PZMenuBar::scrollItemToEdge(int index, bool rightEdge)
{
    if (!m_collectionView || index < 0 || index >= m_frames.size())
        return;
    const QRectF f = m_frames.at(index);
    const double viewport = m_collectionView->width();
    // For the right edge, a tab ending at 500 in a 375-wide view asks for offset 125.
    scrollContentOffsetXAnimated(rightEdge ? f.right() - viewport : f.left());
}

// Keeps a neighbour of the selected tab within reach. With tabs 2 to 6 visible, selecting 6 brings
// tab 7 to the right edge and selecting 2 brings tab 1 to the left edge; 5 and 3 do the same with
// 6 and 2. The right side is tested first and wins when few tabs are visible.
void PZMenuBar::scrollToSelectedCell(const PZIndexPath &selectedIndexPath)
{
    const QList<int> visible = indexPathsForVisibleItems();
    const int r = selectedIndexPath.item;
    const int last = visible.isEmpty() ? 0 : visible.last();
    const int first = visible.isEmpty() ? 0 : visible.first();
    if (r == last || r == last - 1)
        scrollItemToEdge(getNextInexPath(selectedIndexPath).item, true);
    else if (r == first || r == first + 1)
        scrollItemToEdge(getPreviousInexPath(selectedIndexPath).item, false);
    // A selection outside the view is centred instead. This request comes after the edge scroll
    // above and replaces it if both apply.
    if (!visible.isEmpty() && !visible.contains(r) && r >= 0 && r < m_frames.size()) {
        const QRectF f = m_frames.at(r);
        scrollContentOffsetXAnimated(f.center().x() - m_collectionView->width() / 2.0);
    }
}

// ---- linked content ------------------------------------------------------------------------

double PZMenuBar::contentAxisOffset(const QAbstractScrollArea *scrollView) const
{
    // The pointer is not tested here; the content handlers return on null before they ask.
    return m_contentScrollDirection == PZMenuContentScrollDirection::horizontal
               ? scrollView->horizontalScrollBar()->value()
               : scrollView->verticalScrollBar()->value();
}

double PZMenuBar::contentAxisSize(const QAbstractScrollArea *scrollView) const
{
    // The viewport's extent is the length of one page, and one page corresponds to one tab.
    return m_contentScrollDirection == PZMenuContentScrollDirection::horizontal ? scrollView->viewport()->width()
                                                                               : scrollView->viewport()->height();
}

// Ends the block set by the last selection and records the offset from which the drag's distance
// is measured.
void PZMenuBar::contentViewWillBeginDraggingWithScrollView(const QAbstractScrollArea *scrollView)
{
    if (!scrollView)
        return;
    m_isTapSelected = false;
    m_contentScrollStartOffset = contentAxisOffset(scrollView);
}

void PZMenuBar::contentViewDidScrollWithScrollView(const QAbstractScrollArea *scrollView)
{
    if (!scrollView || m_isTapSelected || !m_lineTransitionAnimation)
        return;
    const double page = contentAxisSize(scrollView);
    const int current = m_currentSelectedIndexPath.item;
    // An empty content area has no progress, and without a selected tab there is no line.
    if (page <= 0 || current < 0 || current >= m_items.size())
        return;
    // The sign gives the direction and p the share of a page covered: 150 of 375 is 0.4.
    const double d = contentAxisOffset(scrollView) - m_contentScrollStartOffset;
    const double p = std::abs(d) / page;
    const QRectF line = m_selectedLineView->geometry();
    const double w = m_selectedlineSize.width();
    if (d > 0) {
        const PZIndexPath next = getNextInexPath(m_currentSelectedIndexPath);
        if (next == m_currentSelectedIndexPath)
            return;
        const double nx = selectedLineFrame(next).x();
        // Forwards, the left edge stays and the line stretches towards the next one. With width
        // 16, the line at 100 and the next at 180, half a page gives 16 + 0.5 × 64 = 48, and a
        // full page gives 80, which just reaches the next position.
        m_selectedLineView->setGeometry(
            QRectF(line.x(), line.y(), w + p * (nx - line.x() - w), line.height()).toRect());
    } else {
        const PZIndexPath previous = getPreviousInexPath(m_currentSelectedIndexPath);
        if (previous == m_currentSelectedIndexPath)
            return;
        const double qx = selectedLineFrame(previous).x();
        const double cx = selectedLineFrame(m_currentSelectedIndexPath).x();
        const double e = cx - qx;
        // Backwards, the right edge stays and the left one moves. From 180 towards 100, half a
        // page puts the line at 140 with width 56, so it still ends at 196.
        m_selectedLineView->setGeometry(
            QRectF(cx - p * e, line.y(), w + p * e, m_selectedlineSize.height()).toRect());
    }
}

void PZMenuBar::contentViewDidEndDeceleratingWithScrollView(const QAbstractScrollArea *scrollView)
{
    if (!scrollView)
        return;
    const double page = contentAxisSize(scrollView);
    if (page <= 0) // no page index without a page size
        return;
    // An offset of 750 with pages of 375 selects tab 2. The selection also returns the stretched
    // line to its normal size; an index past the last tab is ignored.
    didSelectItemAtIndex(int(std::trunc(contentAxisOffset(scrollView) / page)));
}

// ---- layout ----------------------------------------------------------------------------------

void PZMenuBar::layoutSubviews()
{
    collectionView()->setGeometry(0, 0, width(), height());
    m_selectedLineView->raise();
    // Selecting the current tab again recomputes everything that depends on the bar's size: the
    // frames, the scroll position and the line. The owner's action is not called.
    didSelectItemAtIndex(m_currentSelectedIndexPath.item);
}

void PZMenuBar::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutSubviews();
}

// Laying out on show as well picks up fonts, insets or spacing changed while the bar was hidden,
// even when its size stayed the same.
void PZMenuBar::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    layoutSubviews();
}

#include "moc_PZMenuBar.cpp"
