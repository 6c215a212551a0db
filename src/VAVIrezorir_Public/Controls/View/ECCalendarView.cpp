/*
 * Lets the user pick a date range on a grid whose frames are computed from the month list and the
 * scroll offset. The grid keeps widgets only for visible items, moving them between live maps and
 * free lists, and fills them from the months and range held by the view. A tap travels from the
 * cell to didSelectItem, which changes the range, redraws through reloadData and reports a
 * completed range. Scrolling to a day needs a visible grid with a size, so an early request waits
 * in m_pendingScroll until a resize or show event can carry it out.
 */
#include "ECCalendarView.h"

#include "ECCalendarCollectionHeader.h"
#include "ECCalendarCollectionViewCell.h"
#include "ECCalendarWeekHeaderView.h"
#include "ECControlsStyle.h"
#include "PZAnimationClock.h"
#include "QNClock.h"
#include "UIScreen_PZ.h"

#include <QAbstractScrollArea>
#include <QHash>
#include <QPropertyAnimation>
#include <QScrollBar>

#include <cmath>

// The month grid: sections of a pinned header, rows of seven square cells and a bottom inset.
// Frames are computed, not laid out by widgets, so only what is visible needs a widget.
class ECCalendarGridArea : public QAbstractScrollArea
{
public:
    explicit ECCalendarGridArea(ECCalendarView *owner) : QAbstractScrollArea(owner), m_owner(owner)
    {
        setFrameShape(QFrame::NoFrame);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        viewport()->setAutoFillBackground(true);
        QPalette p = viewport()->palette();
        p.setColor(QPalette::Window, ECControlsStyle::hex(ECControlsStyle::kWhiteHex));
        viewport()->setPalette(p);
    }

    // Whole-pixel cells keep the columns even, and sideInset splits the remainder between both
    // sides. A viewport 335 wide gives cells of 47, which use 329, and an inset of 3.
    double side() const { return std::floor(viewport()->width() / 7.0); }
    double sideInset() const { return (viewport()->width() - 7 * side()) / 2; }
    int rowsOf(int section) const
    {
        // Adding 6 before dividing rounds up to full weeks: 35 items make 5 rows, 36 make 6, and
        // an empty month makes none.
        return int((m_owner->m_dataSource.at(section).itemList.size() + 6) / 7);
    }
    double sectionHeight(int section) const
    {
        return ECControlsStyle::kMonthHeaderHeight + rowsOf(section) * side() + ECControlsStyle::kMonthBottomInset;
    }
    double sectionTop(int section) const
    {
        double y = 0;
        for (int s = 0; s < section; ++s)
            y += sectionHeight(s);
        return y;
    }
    // The frame is in content coordinates, not viewport ones. Item 9 falls in column 2 of row 1,
    // since 9 % 7 is 2 and 9 / 7 is 1.
    QRectF itemFrame(int section, int item) const
    {
        const double top = sectionTop(section) + ECControlsStyle::kMonthHeaderHeight;
        return QRectF(sideInset() + (item % 7) * side(), top + (item / 7) * side(), side(), side());
    }
    double contentHeight() const
    {
        double y = 0;
        for (int s = 0; s < m_owner->m_dataSource.size(); ++s)
            y += sectionHeight(s);
        return y;
    }

    // Must run before layoutVisible whenever the size or the months change, because setRange may
    // clamp the scroll value that the layout reads. Content shorter than the viewport gives a
    // range of 0 to 0.
    void updateRange()
    {
        const int max = qMax(0, int(std::ceil(contentHeight())) - viewport()->height());
        verticalScrollBar()->setRange(0, max);
        verticalScrollBar()->setPageStep(viewport()->height());
        verticalScrollBar()->setSingleStep(int(side() > 0 ? side() : 20));
    }

    // Brings the widgets in line with the current scroll value: first collects what is visible,
    // then keeps the widgets already showing it, frees the others and fills the gaps from the free
    // lists. New widgets are made only when a free list is empty.
    void layoutVisible()
    {
        if (side() <= 0)
            return;
        const double top = verticalScrollBar()->value();
        const double bottom = top + viewport()->height();
        QHash<quint64, ECCalendarCollectionViewCell *> keep;
        QList<QPair<quint64, QRectF>> wanted;
        QHash<int, ECCalendarCollectionHeader *> keepHeaders;
        QList<int> wantedHeaders;
        double y = 0;
        for (int s = 0; s < m_owner->m_dataSource.size(); ++s) {
            const double h = sectionHeight(s);
            // Both comparisons are strict, so a month that merely touches the viewport's edge gets
            // no widgets.
            if (y + h > top && y < bottom) {
                wantedHeaders.append(s);
                const int items = int(m_owner->m_dataSource.at(s).itemList.size());
                for (int i = 0; i < items; ++i) {
                    const QRectF frame = itemFrame(s, i);
                    if (frame.bottom() > top && frame.top() < bottom)
                        wanted.append({key(s, i), frame});
                }
            }
            y += h;
        }
        // Cells still wanted are taken out of m_cells first. What remains there has scrolled away
        // and must reach the free list before the next loop looks for cells to reuse.
        for (const auto &entry : std::as_const(wanted)) {
            if (auto *cell = m_cells.take(entry.first))
                keep.insert(entry.first, cell);
        }
        for (ECCalendarCollectionViewCell *cell : std::as_const(m_cells)) {
            cell->hide();
            m_freeCells.append(cell);
        }
        m_cells = keep;
        for (const auto &entry : std::as_const(wanted)) {
            ECCalendarCollectionViewCell *cell = m_cells.value(entry.first);
            if (!cell) {
                cell = m_freeCells.isEmpty() ? makeCell() : m_freeCells.takeLast();
                m_cells.insert(entry.first, cell);
            }
            const int s = int(entry.first >> 32);
            const int i = int(entry.first & 0xffffffffu);
            // Kept cells are configured again too, which is how a changed range reaches days that
            // are already on screen.
            cell->configItemModel(m_owner->m_dataSource.at(s).itemList.at(i), m_owner->m_startDate, m_owner->m_endDate);
            cell->setGeometry(entry.second.translated(0, -top).toAlignedRect());
            cell->show();
        }
        for (int s : std::as_const(wantedHeaders)) {
            if (auto *header = m_headers.take(s))
                keepHeaders.insert(s, header);
        }
        for (ECCalendarCollectionHeader *header : std::as_const(m_headers)) {
            header->hide();
            m_freeHeaders.append(header);
        }
        m_headers = keepHeaders;
        for (int s : std::as_const(wantedHeaders)) {
            ECCalendarCollectionHeader *header = m_headers.value(s);
            if (!header) {
                header = m_freeHeaders.isEmpty() ? new ECCalendarCollectionHeader(viewport()) : m_freeHeaders.takeLast();
                m_headers.insert(s, header);
            }
            header->setTitle(m_owner->m_dataSource.at(s).sectionTitle);
            header->setIsHiddenSeparatorLine(s == 0);
            // Pinned to the top while its month is on screen, pushed up by the next month.
            const double sTop = sectionTop(s);
            // With a month from 292 to 584 and a header 42 high, the header's top may lie between
            // 292 and 542. At offset 300 it is pinned at viewport position 0; at offset 560 it
            // stays at 542 and so appears at -18, sliding out.
            const double pinned = qBound(sTop, top, sTop + sectionHeight(s) - ECControlsStyle::kMonthHeaderHeight);
            header->setGeometry(QRectF(0, pinned - top, viewport()->width(), ECControlsStyle::kMonthHeaderHeight)
                                    .toAlignedRect());
            header->show();
            // Cells share the viewport with the headers, and one created later would be stacked
            // above them, so the header is raised to cover the days scrolling beneath it.
            header->raise();
        }
    }

    // Searches live cells only. Freed cells still hold their last day but have left m_cells, so
    // they cannot match.
    ECCalendarCollectionViewCell *visibleCell(const QDate &date) const
    {
        for (ECCalendarCollectionViewCell *cell : m_cells) {
            const auto &model = cell->itemModel();
            if (model.curDate && model.curDate->date() == date)
                return cell;
        }
        return nullptr;
    }
    ECCalendarCollectionHeader *visibleHeader(int section) const { return m_headers.value(section); }

protected:
    // The deltas are ignored because positions are computed afresh from the scroll bar's value.
    void scrollContentsBy(int, int) override { layoutVisible(); }
    void resizeEvent(QResizeEvent *event) override
    {
        QAbstractScrollArea::resizeEvent(event);
        updateRange();
        layoutVisible();
    }

private:
    // The section fills the upper 32 bits and the item the lower 32, so no two days share a key.
    // layoutVisible takes the key apart the same way.
    static quint64 key(int section, int item) { return (quint64(section) << 32) | quint32(item); }
    ECCalendarCollectionViewCell *makeCell()
    {
        auto *cell = new ECCalendarCollectionViewCell(viewport());
        cell->tapped = [this](const ECCalendarDayModel &model) { m_owner->didSelectItem(model); };
        cell->dragBegan = [this] { m_dragStart = verticalScrollBar()->value(); };
        // dy is the whole distance since the press, so it is subtracted from the offset saved at
        // the press, not from the current one. Starting at 200, a pull of 30 downwards gives 170;
        // the scroll bar clamps values outside its range.
        cell->dragMoved = [this](double dy) { verticalScrollBar()->setValue(int(m_dragStart - dy)); };
        return cell;
    }

    ECCalendarView *m_owner;
    int m_dragStart = 0;
    QHash<quint64, ECCalendarCollectionViewCell *> m_cells;
    QList<ECCalendarCollectionViewCell *> m_freeCells;
    QHash<int, ECCalendarCollectionHeader *> m_headers;
    QList<ECCalendarCollectionHeader *> m_freeHeaders;
};

ECCalendarView::ECCalendarView(QWidget *parent) : QWidget(parent)
{
    m_weekHeader = new ECCalendarWeekHeaderView(this);
    m_grid = new ECCalendarGridArea(this);
    // The months must be in place before reloadData, which measures them. The widget is not
    // visible yet, so the scroll to the current day is only noted for later.
    m_dataSource = ECCalendarHelper::readyForCalendarDataSource();
    reloadData();
    scrollToDate(QNClock::now());
}

ECCalendarView::~ECCalendarView() = default;

QAbstractScrollArea *ECCalendarView::collectionView() const { return m_grid; }

void ECCalendarView::reloadData()
{
    m_grid->updateRange();
    m_grid->layoutVisible();
}

void ECCalendarView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    // The side margin is 20 on a screen 375 wide and grows in proportion, so a width of 750 gives
    // 40.
    const double m = 20.0 * UIScreen_PZ::width() / 375.0;
    m_weekHeader->setGeometry(0, 0, width(), int(ECControlsStyle::kWeekHeaderHeight));
    m_grid->setGeometry(QRectF(m, ECControlsStyle::kWeekHeaderHeight, width() - 2 * m,
                               height() - ECControlsStyle::kWeekHeaderHeight)
                            .toAlignedRect());
    m_grid->updateRange();
    m_grid->layoutVisible();
    applyPendingScroll();
}

void ECCalendarView::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    applyPendingScroll();
}

void ECCalendarView::applyPendingScroll()
{
    if (m_pendingScroll && isVisible() && m_grid->viewport()->height() > 0) {
        // The date is copied and the request cleared before scrolling, because scrollToDate may
        // store a new request if the cells still have no size.
        const QDateTime date = *m_pendingScroll;
        m_pendingScroll.reset();
        scrollToDate(date);
    }
}

void ECCalendarView::configStartDate(const std::optional<QDateTime> &startDate,
                                     const std::optional<QDateTime> &endDate)
{
    m_startDate = startDate;
    m_endDate = endDate;
    reloadData();
    if (startDate)
        scrollToDate(*startDate);
}

void ECCalendarView::scrollToDate(const QDateTime &date)
{
    const QDate day = date.toLocalTime().date();
    for (int s = 0; s < m_dataSource.size(); ++s) {
        const auto &items = m_dataSource.at(s).itemList;
        for (int i = 0; i < items.size(); ++i) {
            // Entries without a date are skipped, and the first match ends the search.
            if (!items.at(i).curDate || items.at(i).curDate->date() != day)
                continue;
            if (!isVisible() || m_grid->viewport()->height() <= 0 || m_grid->side() <= 0) {
                // Not laid out yet: scroll once the grid has its size.
                m_pendingScroll = date;
                return;
            }
            m_grid->updateRange();
            const QRectF frame = m_grid->itemFrame(s, i);
            // Puts the middle of the cell at the middle of the viewport: a cell centred at 1000 in
            // a viewport 600 high gives 700. The bounds then keep the first and last weeks from
            // scrolling past the content.
            const int target = int(frame.center().y() - m_grid->viewport()->height() / 2.0);
            QScrollBar *bar = m_grid->verticalScrollBar();
            const int bounded = qBound(bar->minimum(), target, bar->maximum());
            const int ms = PZAnimationClock::milliseconds(0.3);
            if (ms <= 0 || !isVisible()) {
                bar->setValue(bounded);
                return;
            }
            // No start value is set, so the animation runs from the bar's current value. Each step
            // changes that value and thereby lays out the visible cells.
            auto *animation = new QPropertyAnimation(bar, "value", bar);
            animation->setDuration(ms);
            animation->setEasingCurve(PZAnimationClock::easeInOut());
            animation->setEndValue(bounded);
            animation->start(QAbstractAnimation::DeleteWhenStopped);
            return;
        }
    }
}

ECCalendarCollectionViewCell *ECCalendarView::cellForDate(const QDate &date) const { return m_grid->visibleCell(date); }

ECCalendarCollectionHeader *ECCalendarView::headerForSection(int section) const { return m_grid->visibleHeader(section); }

// Moves through three states: no range, start only, and complete. Tapping the 10th and then the
// 15th completes a range; a following tap on the 8th begins a new one with no end.
void ECCalendarView::didSelectItem(const ECCalendarDayModel &model)
{
    if (model.title.isEmpty() || !model.curDate)
        return;
    // Copied because model refers to the tapped cell's own data, which reloadData rewrites.
    const QDateTime d = *model.curDate;
    if (m_startDate && m_endDate) {
        m_startDate = d;
        m_endDate.reset();
    } else if (m_startDate) {
        // Only a later day can become the end. An earlier day, or the start day again, becomes the
        // start and the range stays open.
        if (*m_startDate < d)
            m_endDate = d;
        else
            m_startDate = d;
    } else {
        m_startDate = d;
    }
    reloadData();
    if (m_startDate && m_endDate) {
        // The end is moved to the close of its day before it is reported, and it stays stored in
        // that form.
        m_endDate = ECCalendarHelper::getEndOfDate(*m_endDate);
        if (didSelectedDateBlock)
            didSelectedDateBlock(*m_startDate, *m_endDate);
    }
}

#include "moc_ECCalendarView.cpp"
