#include "QNTableView.h"

#include "PZAnimationClock.h"
#include "PZViewAnimation.h"
#include "QNBaseStyle.h"
#include "QNMarkupLabel.h"
#include "QNRefreshControl.h"
#include "QNTableViewCell.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <QPointer>
#include <QPropertyAnimation>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace {
constexpr int kDragStartDistance = 4;
int px(double v) { return int(std::lround(v)); }

// Every layout places the rows in view, the bars and the refresh controls again, mostly where
// they already are. Qt still does a round of geometry work for a widget set where it stands,
// and forgets which of the viewport's children cover it, so a widget placed before (moved and
// resized) is left alone when nothing changed.
void qntvPlace(QWidget *widget, const QRect &rect)
{
    if (widget->geometry() == rect && widget->testAttribute(Qt::WA_Moved) && widget->testAttribute(Qt::WA_Resized))
        return;
    widget->setGeometry(rect);
}

// The table's vertical bar as a phone shows it: a thin opaque bar at the strip's right edge,
// its length the share of the content in view and its place the offset, over the page's own
// background. The platform bar repaints its whole groove, a gradient as tall as the table, on
// every change of range or offset; that one strip cost more than the rows a page of answers
// adds. Range, offset, wheel and drag stay the scroll bar's.
class QntvScrollIndicator : public QScrollBar
{
public:
    explicit QntvScrollIndicator(QWidget *parent = nullptr)
        : QScrollBar(Qt::Vertical, parent)
        , m_colour(QLatin1Char('#') + QLatin1String(QNBaseStyle::kScrollIndicatorHex))
    {
    }

    // The indicator's rectangle in the bar; empty when there is nothing to scroll.
    QRect indicatorRect() const
    {
        const int span = maximum() - minimum();
        const int track = height() - 2 * QNBaseStyle::kScrollIndicatorMargin;
        if (span <= 0 || track <= 0)
            return {};
        const double shown = double(pageStep()) / double(span + pageStep());
        const int length = std::clamp(int(std::lround(track * shown)), std::min(track, QNBaseStyle::kScrollIndicatorMinLength), track);
        const double at = double(std::clamp(value(), minimum(), maximum()) - minimum()) / double(span);
        const int top = QNBaseStyle::kScrollIndicatorMargin + int(std::lround((track - length) * at));
        const int w = std::min(QNBaseStyle::kScrollIndicatorWidth, width());
        return {width() - QNBaseStyle::kScrollIndicatorMargin - w, top, w, length};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QRect bar = indicatorRect();
        if (bar.isEmpty())
            return;
        // Opaque and without antialiasing: a plain fill, however long the bar.
        QPainter painter(this);
        painter.fillRect(bar, m_colour);
    }

    // A change of range, offset or page step repaints where the indicator was and where it is
    // now, and nothing when it stays put: the rest of the strip is the page showing through and
    // does not change. The slider's own handling repaints the whole strip, and the page under
    // it, each time a page of rows makes the list longer.
    void sliderChange(SliderChange) override
    {
        const QRect now = indicatorRect();
        if (now == m_shown)
            return;
        update(m_shown);
        update(now);
        m_shown = now;
    }

    void resizeEvent(QResizeEvent *event) override
    {
        // A resized bar is painted whole.
        QScrollBar::resizeEvent(event);
        m_shown = indicatorRect();
        update();
    }

private:
    QColor m_colour;
    // Where the indicator is drawn (or will be at the next paint).
    QRect m_shown;
};
} // namespace

double QNTableView::rowTop(const Section &sec, int row) const
{
    return row == 0 ? 0 : m_rowBottoms[size_t(sec.firstRow + row - 1)];
}

QNTableView::QNTableView(Style style, QWidget *parent)
    : QAbstractScrollArea(parent)
    , m_style(style)
    , m_rowHeight(QNBaseStyle::kDefaultRowHeight)
    , m_separatorColor(QNBaseStyle::color(QNBaseStyle::kSeparatorColorId))
{
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBar(new QntvScrollIndicator);
    verticalScrollBar()->setSingleStep(20);

    m_emptyView = new QWidget(viewport());
    m_emptyView->setObjectName(QStringLiteral("emptyDataSetView"));
    m_emptyView->setAttribute(Qt::WA_TransparentForMouseEvents);
    auto *layout = new QVBoxLayout(m_emptyView);
    layout->addStretch(1);
    m_emptyImage = new QLabel(m_emptyView);
    m_emptyImage->setTextFormat(Qt::PlainText);
    m_emptyImage->setObjectName(QStringLiteral("emptyImage"));
    m_emptyImage->setAlignment(Qt::AlignCenter);
    layout->addWidget(m_emptyImage);
    m_emptyText = makeEmptyText(false);
    layout->addWidget(m_emptyText);
    layout->addStretch(1);
    m_emptyView->hide();
    if (parent)
        watchAncestors();
}

QNTableView::~QNTableView()
{
    // Cells and section views are children of the viewport and go with it.
    for (const QPointer<QWidget> &ancestor : std::as_const(m_ancestors)) {
        if (ancestor)
            ancestor->removeEventFilter(this);
    }
}

void QNTableView::watchAncestors()
{
    // An ancestor that stays in the chain keeps its filter: this runs inside its own event
    // delivery when it is the one reparented.
    QList<QPointer<QWidget>> chain;
    m_clipped = false;
    for (QWidget *w = parentWidget(); w; w = w->parentWidget()) {
        chain.append(w);
        // Only another table's viewport clips: pages that stack tables at full height in a plain
        // scroll area reach their rows by widget (ensureWidgetVisible) and keep them all.
        const auto *area = qobject_cast<QAbstractScrollArea *>(w->parentWidget());
        if (area && area->viewport() == w) {
            m_clipped = qobject_cast<const QNTableView *>(area) != nullptr;
            break;
        }
    }
    for (const QPointer<QWidget> &ancestor : std::as_const(m_ancestors)) {
        if (ancestor && !chain.contains(ancestor))
            ancestor->removeEventFilter(this);
    }
    for (const QPointer<QWidget> &ancestor : std::as_const(chain)) {
        if (!m_ancestors.contains(ancestor))
            ancestor->installEventFilter(this);
    }
    m_ancestors = chain;
}

void QNTableView::visibleBand(double &top, double &bottom) const
{
    QRect band = viewport()->rect();
    if (m_clipped) {
        // Each ancestor's rect, in the viewport's coordinates, clips what can be seen of it.
        QPoint offset = viewport()->pos() + pos();
        for (const QPointer<QWidget> &ancestor : m_ancestors) {
            if (!ancestor)
                break;
            band &= ancestor->rect().translated(-offset);
            offset += ancestor->pos();
        }
    }
    top = band.isEmpty() ? 0 : band.top();
    bottom = band.isEmpty() ? 0 : band.bottom() + 1;
}

bool QNTableView::event(QEvent *event)
{
    switch (event->type()) {
    case QEvent::ParentChange:
        watchAncestors();
        layoutVisible();
        break;
    case QEvent::Move:
    case QEvent::Show:
        if (m_clipped)
            layoutVisible();
        break;
    default:
        break;
    }
    return QAbstractScrollArea::event(event);
}

bool QNTableView::eventFilter(QObject *watched, QEvent *event)
{
    // The ancestors' other events (paints, input) pass untouched and unsearched.
    const QEvent::Type type = event->type();
    const bool placing = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show;
    if ((type == QEvent::ParentChange || (placing && m_clipped)) && watched->isWidgetType()
        && m_ancestors.contains(static_cast<QWidget *>(watched))) {
        if (type == QEvent::ParentChange)
            watchAncestors();
        layoutVisible();
        return false;
    }
    return QAbstractScrollArea::eventFilter(watched, event);
}

QLabel *QNTableView::makeEmptyText(bool markup)
{
    // Plain text by default; the source's own markup goes through the markup label only.
    QLabel *label = markup ? new QNMarkupLabel(QNMarkup::composedRules(), m_emptyView) : new QLabel(m_emptyView);
    if (!markup)
        label->setTextFormat(Qt::PlainText);
    label->setObjectName(QStringLiteral("emptyText"));
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font = label->font();
    font.setPixelSize(QNBaseStyle::kEmptyTextPixelSize);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QNBaseStyle::color(QNBaseStyle::kEmptyTextColorId));
    label->setPalette(palette);
    return label;
}

void QNTableView::setTableHeaderView(QWidget *view)
{
    if (m_tableHeaderView && m_tableHeaderView != view)
        m_tableHeaderView->deleteLater();
    m_tableHeaderView = view;
    if (view) {
        // A new parent hides the view first: the same header set again (each answer's refill)
        // keeps its place, so it and the rows under it are not hidden and repainted whole.
        if (view->parentWidget() != viewport())
            view->setParent(viewport());
        m_tableHeaderHeight = view->height();
        view->show();
    } else {
        m_tableHeaderHeight = 0;
    }
    computeLayout();
}

void QNTableView::setTableHeaderViewHeight(double height)
{
    m_tableHeaderHeight = height;
    updateScrollRange();
    layoutVisible();
}

void QNTableView::setTableFooterView(QWidget *view)
{
    if (m_tableFooterView && m_tableFooterView != view)
        m_tableFooterView->deleteLater();
    m_tableFooterView = view;
    if (view) {
        if (view->parentWidget() != viewport())
            view->setParent(viewport());
        m_tableFooterHeight = view->height();
        view->show();
    } else {
        m_tableFooterHeight = 0;
    }
    computeLayout();
}

void QNTableView::setTableFooterViewHeight(double height)
{
    m_tableFooterHeight = height;
    updateScrollRange();
    layoutVisible();
}

int QNTableView::numberOfRowsInSection(int section) const
{
    if (section < 0 || section >= int(m_sections.size()))
        return 0;
    return m_sections[size_t(section)].rowCount;
}

int QNTableView::totalRows() const { return m_totalRows; }

QNTableViewCell *QNTableView::cellForRowAtIndexPath(const QNIndexPath &indexPath) const
{
    return m_visibleCells.value(indexPath);
}

int QNTableView::cellCount() const
{
    int n = int(m_visibleCells.size());
    for (const auto &pool : m_reusePool)
        n += int(pool.size());
    return n;
}

int QNTableView::headerFooterViewCount() const
{
    int n = int(m_headerViews.size() + m_footerViews.size());
    for (const auto &pool : m_sectionViewPool)
        n += int(pool.size());
    return n;
}

QRectF QNTableView::rectForRowAtIndexPath(const QNIndexPath &ip) const
{
    if (ip.section < 0 || ip.section >= int(m_sections.size()))
        return {};
    if (ip.row < 0 || ip.row >= m_sections[size_t(ip.section)].rowCount)
        return {};
    measureForReader(ip.section);
    const Section &s = m_sections[size_t(ip.section)];
    const double top = rowTop(s, ip.row);
    return QRectF(0, m_tableHeaderHeight + s.y + s.headerHeight + top, viewport()->width(), rowBottom(s, ip.row) - top);
}

double QNTableView::contentHeight() const
{
    measureForReader(int(m_sections.size()) - 1);
    return laidOutHeight();
}

double QNTableView::laidOutHeight() const
{
    const bool footer = m_refreshFooter && !m_refreshFooter->isRefreshHidden();
    return refreshFooterY() + (footer ? QNBaseStyle::kRefreshFooterHeight : 0);
}

double QNTableView::refreshFooterY() const
{
    const double sections = m_sections.empty() ? 0 : m_sections.back().y + m_sections.back().height();
    return m_tableHeaderHeight + sections + m_tableFooterHeight;
}

double QNTableView::topInset() const
{
    return m_refreshHeader && !m_refreshHeader->isRefreshHidden() && m_refreshHeader->isRefreshing()
               ? QNBaseStyle::kRefreshHeaderHeight
               : 0;
}

int QNTableView::contentOffsetY() const { return verticalScrollBar()->value(); }

void QNTableView::setContentOffsetY(int y, bool animated, int durationMs)
{
    if (!animated) {
        verticalScrollBar()->setValue(y);
        return;
    }
    PZViewAnimation::scrollTo(this, QPoint(horizontalScrollBar()->value(), y), durationMs / 1000.0);
}

void QNTableView::scrollToRowAtIndexPath(const QNIndexPath &indexPath)
{
    const QRectF rect = rectForRowAtIndexPath(indexPath);
    if (!rect.isNull())
        verticalScrollBar()->setValue(px(rect.y()));
}

void QNTableView::reloadData()
{
    // Visible cells go to the pool first, so reloading hands the same widgets out again; a cell
    // that still shows its row stays (refilling every cell in view is what a reload costs).
    // They stay on screen meanwhile: a cell hidden and shown again is laid out and repainted
    // whole for nothing; only those no row takes again leave the screen afterwards.
    // A data source that asks for a row's own cell gets back the one that showed it.
    refillVisibleCells([this](const QNIndexPath &indexPath, QNTableViewCell *cell) {
        return m_dataSource && m_dataSource->tableViewKeepsCellForRowAtIndexPath(this, cell, indexPath);
    });
    reloadEmptyDataSet();
}

void QNTableView::refillVisibleCells(const std::function<bool(const QNIndexPath &, QNTableViewCell *)> &keeps)
{
    // The cells in view that are not kept go back to the pool and are handed out again by the
    // layout; a data source that asks for a row's own cell gets back the one that showed it.
    const QMap<QNIndexPath, QNTableViewCell *> cells = std::exchange(m_visibleCells, {});
    for (auto it = cells.cbegin(); it != cells.cend(); ++it) {
        if (keeps(it.key(), it.value())) {
            m_visibleCells.insert(it.key(), it.value());
        } else {
            m_reusePool[it.value()->reuseIdentifier()].append(it.value());
            m_shownBeforeReload.insert(it.key(), it.value());
        }
    }
    recycleSectionViews();
    computeLayout();
    m_shownBeforeReload.clear();
    for (const auto &pool : std::as_const(m_reusePool)) {
        for (QNTableViewCell *cell : pool)
            cell->hide();
    }
}

void QNTableView::reloadRowsAtIndexPaths(const QList<QNIndexPath> &indexPaths, RowAnimation animation)
{
    refillVisibleCells([&indexPaths](const QNIndexPath &indexPath, QNTableViewCell *) { return !indexPaths.contains(indexPath); });
    if (animation == RowAnimation::Fade) {
        for (const QNIndexPath &indexPath : indexPaths)
            fadeInRowAtIndexPath(indexPath);
    }
}

void QNTableView::reloadSection(int section, RowAnimation animation)
{
    QList<QNIndexPath> rows;
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it)
        if (it.key().section == section)
            rows << it.key();
    reloadRowsAtIndexPaths(rows, animation);
}

void QNTableView::deleteRowsAtIndexPaths(const QList<QNIndexPath> &indexPaths, RowAnimation animation)
{
    QList<QLabel *> slides;
    if (animation != RowAnimation::None && PZAnimationClock::milliseconds(kRowSlideSeconds) > 0) {
        for (const QNIndexPath &indexPath : indexPaths) {
            QNTableViewCell *cell = m_visibleCells.value(indexPath);
            if (!cell || !cell->isVisible())
                continue;
            // A picture, so the cell itself can go back to the pool and show another row.
            auto *slide = new QLabel(viewport());
            slide->setObjectName(QStringLiteral("qn_table_deleted_row"));
            slide->setAttribute(Qt::WA_TransparentForMouseEvents);
            slide->setPixmap(cell->grab());
            slide->setGeometry(cell->geometry());
            slides << slide;
        }
    }
    reloadData();
    for (QLabel *slide : std::as_const(slides)) {
        slide->show();
        slide->raise();
        if (animation == RowAnimation::Fade) {
            // The row's picture fades out where the row was.
            PZViewAnimation::fade(slide, 1.0, 0.0, kRowSlideSeconds, [slide] { slide->deleteLater(); });
            continue;
        }
        const QPoint from = slide->pos();
        const int width = slide->width();
        PZViewAnimation::animate(
            slide, kRowSlideSeconds, [slide, from, width](double p) { slide->move(from.x() - qRound(p * width), from.y()); },
            [slide] { slide->deleteLater(); });
    }
}

void QNTableView::endUpdates()
{
    recycleSectionViews();
    computeLayout();
}

void QNTableView::insertSections(int first, int count)
{
    if (count == 0)
        return;
    const int before = int(m_sections.size());
    if (!m_dataSource || count < 0 || first < 0 || first > before
        || m_dataSource->numberOfSectionsInTableView(this) != before + count) {
        reloadData();
        return;
    }
    // Cells and views of the sections that move down follow them.
    QMap<QNIndexPath, QNTableViewCell *> cells;
    for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
        QNIndexPath ip = it.key();
        if (ip.section >= first)
            ip.section += count;
        cells.insert(ip, it.value());
    }
    m_visibleCells = cells;
    auto shiftViews = [&](QMap<int, QWidget *> &views) {
        QMap<int, QWidget *> moved;
        for (auto it = views.cbegin(); it != views.cend(); ++it)
            moved.insert(it.key() >= first ? it.key() + count : it.key(), it.value());
        views = moved;
    };
    shiftViews(m_headerViews);
    shiftViews(m_footerViews);

    std::vector<Section> added(static_cast<size_t>(count));
    std::vector<double> addedRows;
    const double top = first == 0 ? 0 : m_sections[size_t(first - 1)].y + m_sections[size_t(first - 1)].height();
    const int rowsAt = first < before ? m_sections[size_t(first)].firstRow : int(m_rowBottoms.size());
    double y = top;
    // Sections added after rows still estimated are estimated too (measured as they are met).
    const bool estimated = m_estimatedRowHeight > 0 && first >= m_measuredSections;
    if (!estimated && m_measuredSections >= first)
        m_measuredSections += count;
    for (int i = 0; i < count; ++i) {
        Section &sec = added[size_t(i)];
        measureSection(first + i, sec, addedRows, estimated);
        sec.firstRow += rowsAt;
        sec.y = y;
        y += sec.height();
        m_totalRows += sec.rowCount;
    }
    for (size_t s = size_t(first); s < m_sections.size(); ++s) {
        m_sections[s].y += y - top;
        m_sections[s].firstRow += int(addedRows.size());
    }
    m_rowBottoms.insert(m_rowBottoms.begin() + rowsAt, addedRows.begin(), addedRows.end());
    m_sections.insert(m_sections.begin() + first, std::make_move_iterator(added.begin()),
                      std::make_move_iterator(added.end()));
    updateScrollRange();
    layoutVisible();
    reloadEmptyDataSet();
}

void QNTableView::insertRows(int section, int first, int count)
{
    if (count == 0)
        return;
    const int sections = int(m_sections.size());
    if (!m_dataSource || count < 0 || section < 0 || section >= sections
        || m_dataSource->numberOfSectionsInTableView(this) != sections) {
        reloadData();
        return;
    }
    Section &sec = m_sections[size_t(section)];
    if (first < 0 || first > sec.rowCount
        || m_dataSource->tableViewNumberOfRowsInSection(this, section) != sec.rowCount + count) {
        reloadData();
        return;
    }
    // Cells in view below the new rows follow their rows down; rows added below every row in
    // view (a next page) move none.
    if (const auto below = std::as_const(m_visibleCells).lowerBound(QNIndexPath{section, first});
        below != m_visibleCells.cend() && below.key().section == section) {
        QMap<QNIndexPath, QNTableViewCell *> cells;
        for (auto it = m_visibleCells.cbegin(); it != m_visibleCells.cend(); ++it) {
            QNIndexPath ip = it.key();
            if (ip.section == section && ip.row >= first)
                ip.row += count;
            cells.insert(ip, it.value());
        }
        m_visibleCells = cells;
    }

    const double top = rowTop(sec, first);
    std::vector<double> added;
    added.reserve(size_t(count));
    double ry = top;
    const bool estimated = section >= m_measuredSections;
    for (int r = first; r < first + count; ++r) {
        ry += estimated ? m_estimatedRowHeight : delegateRowHeight(section, r);
        added.push_back(ry);
    }
    const double grown = ry - top;
    const auto at = m_rowBottoms.begin() + sec.firstRow + first;
    const auto after = m_rowBottoms.begin() + sec.firstRow + sec.rowCount;
    for (auto it = at; it != after; ++it)
        *it += grown;
    m_rowBottoms.insert(at, added.begin(), added.end());
    sec.rowCount += count;
    sec.rowsHeight += grown;
    m_totalRows += count;
    for (size_t s = size_t(section) + 1; s < m_sections.size(); ++s) {
        m_sections[s].y += grown;
        m_sections[s].firstRow += count;
    }
    updateScrollRange();
    layoutVisible();
    reloadEmptyDataSet();
}

void QNTableView::setHeaderFooterReuseIdentifier(QWidget *view, const QString &identifier)
{
    if (view)
        view->setProperty("qnReuseIdentifier", identifier);
}

QWidget *QNTableView::dequeueReusableHeaderFooterViewWithIdentifier(const QString &identifier)
{
    auto it = m_sectionViewPool.find(identifier);
    if (it == m_sectionViewPool.end() || it->isEmpty())
        return nullptr;
    return it->takeLast();
}

void QNTableView::recycleSectionView(QWidget *view)
{
    const QString identifier = view->property("qnReuseIdentifier").toString();
    if (identifier.isEmpty()) {
        // Gone from the screen now, not when the deletion comes round: it would still be drawn
        // over the rows that scrolled under it.
        view->hide();
        view->deleteLater();
        return;
    }
    view->hide();
    m_sectionViewPool[identifier].append(view);
}

void QNTableView::recycleSectionViews()
{
    for (auto *view : std::as_const(m_headerViews))
        recycleSectionView(view);
    for (auto *view : std::as_const(m_footerViews))
        recycleSectionView(view);
    m_headerViews.clear();
    m_footerViews.clear();
}

QNTableViewCell *QNTableView::dequeueReusableCellWithIdentifier(const QString &identifier)
{
    auto it = m_reusePool.find(identifier);
    if (it == m_reusePool.end() || it->isEmpty())
        return nullptr;
    QNTableViewCell *cell = it->takeLast();
    cell->prepareForReuse();
    return cell;
}

QNTableViewCell *QNTableView::dequeueReusableCellWithIdentifier(const QString &identifier, const QNIndexPath &indexPath)
{
    if (QNTableViewCell *before = m_shownBeforeReload.value(indexPath)) {
        auto it = m_reusePool.find(identifier);
        if (it != m_reusePool.end() && it->removeOne(before)) {
            before->prepareForReuse();
            return before;
        }
    }
    return dequeueReusableCellWithIdentifier(identifier);
}

void QNTableView::enqueue(QNTableViewCell *cell)
{
    cell->hide();
    m_reusePool[cell->reuseIdentifier()].append(cell);
}

void QNTableView::computeLayout()
{
    m_sections.clear();
    m_rowBottoms.clear();
    m_totalRows = 0;
    const int sectionCount = m_dataSource ? std::max(0, m_dataSource->numberOfSectionsInTableView(this)) : 0;
    m_sections.resize(size_t(sectionCount));
    double y = 0;
    const double limit = m_estimatedRowHeight > 0 ? measureLimit() : std::numeric_limits<double>::infinity();
    m_measuredSections = sectionCount;
    // A move seen while the sections are half measured waits for the layout below.
    m_measuring = true;
    for (int s = 0; s < sectionCount; ++s) {
        Section &sec = m_sections[size_t(s)];
        if (m_measuredSections == sectionCount && y >= limit)
            m_measuredSections = s;
        measureSection(s, sec, m_rowBottoms, s >= m_measuredSections);
        sec.y = y;
        y += sec.height();
        m_totalRows += sec.rowCount;
    }
    m_measuring = false;
    updateScrollRange();
    layoutVisible();
}

double QNTableView::delegateRowHeight(int section, int row)
{
    const double h = m_delegate ? m_delegate->tableViewHeightForRowAtIndexPath(this, {section, row}) : -1;
    return h >= 0 ? h : m_rowHeight; // negative or NaN: the table's
}

double QNTableView::measureLimit() const
{
    double bandTop = 0;
    double bandBottom = 0;
    visibleBand(bandTop, bandBottom);
    const double top = topInset() - verticalScrollBar()->value() + m_overscroll;
    return bandBottom - top - m_tableHeaderHeight;
}

bool QNTableView::measureAhead(int throughSection, double limit)
{
    const int count = int(m_sections.size());
    int s = m_measuredSections;
    double grown = 0;
    for (; s < count && (s <= throughSection || m_sections[size_t(s)].y + grown < limit); ++s) {
        Section &sec = m_sections[size_t(s)];
        sec.y += grown;
        double ry = 0;
        for (int r = 0; r < sec.rowCount; ++r) {
            ry += delegateRowHeight(s, r);
            m_rowBottoms[size_t(sec.firstRow + r)] = ry;
        }
        grown += ry - sec.rowsHeight;
        sec.rowsHeight = ry;
    }
    const bool measured = s > m_measuredSections;
    m_measuredSections = s;
    for (; s < count && grown != 0; ++s)
        m_sections[size_t(s)].y += grown;
    return measured;
}

void QNTableView::measureForReader(int throughSection) const
{
    // Measuring only settles what the estimate stood for: the layout shown does not move (the
    // sections measured lie below the view), only the scroll range follows.
    auto *self = const_cast<QNTableView *>(this);
    if (throughSection < m_measuredSections || m_measuring)
        return;
    self->m_measuring = true;
    const bool measured = self->measureAhead(throughSection, -std::numeric_limits<double>::infinity());
    if (measured)
        self->updateScrollRange();
    self->m_measuring = false;
}

void QNTableView::measureSection(int s, Section &sec, std::vector<double> &bottoms, bool estimated)
{
    sec.headerHeight = m_delegate ? std::max(0.0, m_delegate->tableViewHeightForHeaderInSection(this, s)) : 0;
    sec.footerHeight = m_delegate ? std::max(0.0, m_delegate->tableViewHeightForFooterInSection(this, s)) : 0;
    const int rows = std::max(0, m_dataSource->tableViewNumberOfRowsInSection(this, s));
    sec.firstRow = int(bottoms.size());
    sec.rowCount = rows;
    double ry = 0;
    for (int r = 0; r < rows; ++r) {
        ry += estimated ? m_estimatedRowHeight : delegateRowHeight(s, r);
        bottoms.push_back(ry);
    }
    sec.rowsHeight = ry;
}

int QNTableView::firstSectionBelow(double contentY) const
{
    const auto it = std::partition_point(m_sections.begin(), m_sections.end(),
                                         [contentY](const Section &sec) { return sec.y + sec.height() <= contentY; });
    return int(it - m_sections.begin());
}

void QNTableView::updateScrollRange()
{
    const double total = topInset() + laidOutHeight();
    // Rounded as rows are placed: a list whose measured heights add up to a fraction of a point
    // more than its view shows everything and does not scroll (nor take the wheel from its page).
    const int max = std::max(0, px(total) - viewport()->height());
    verticalScrollBar()->setRange(0, max);
    verticalScrollBar()->setPageStep(viewport()->height());
}

void QNTableView::placeSectionViews(int section, double screenY, double bandTop, double bandBottom)
{
    const Section &sec = m_sections[size_t(section)];
    auto place = [&](QMap<int, QWidget *> &views, double height, double y, bool header) {
        // Only a header or footer that is itself in view exists.
        if (height <= 0 || y + height <= bandTop || y >= bandBottom) {
            if (QWidget *view = views.take(section))
                recycleSectionView(view);
            return;
        }
        QWidget *view = views.value(section);
        if (!view && m_delegate) {
            view = header ? m_delegate->tableViewViewForHeaderInSection(this, section)
                          : m_delegate->tableViewViewForFooterInSection(this, section);
            if (!view)
                return;
            // A view handed out of the pool without dequeue must not stay there too.
            const QString identifier = view->property("qnReuseIdentifier").toString();
            if (!identifier.isEmpty())
                m_sectionViewPool[identifier].removeAll(view);
            if (view->parentWidget() != viewport())
                view->setParent(viewport());
            views.insert(section, view);
        }
        if (!view)
            return;
        qntvPlace(view, QRect(0, px(y), viewport()->width(), px(y + height) - px(y)));
        view->show();
        view->raise();
    };
    place(m_headerViews, sec.headerHeight, screenY, true);
    const double rows = sec.height() - sec.headerHeight - sec.footerHeight;
    place(m_footerViews, sec.footerHeight, screenY + sec.headerHeight + rows, false);
}

void QNTableView::layoutVisible()
{
    if (m_measuring)
        return;
    if (m_measuredSections < int(m_sections.size())) {
        // The rows coming near the view are measured before they are placed; the range that
        // follows may move the offset, which lays out again only once this is done.
        m_measuring = true;
        if (measureAhead(-1, measureLimit()))
            updateScrollRange();
        m_measuring = false;
    }
    const double top = topInset() - verticalScrollBar()->value() + m_overscroll;
    double bandTop = 0;
    double bandBottom = 0;
    visibleBand(bandTop, bandBottom);
    const double vpH = viewport()->height();
    const int width = viewport()->width();

    if (m_tableHeaderView)
        qntvPlace(m_tableHeaderView, QRect(0, px(top), width, px(top + m_tableHeaderHeight) - px(top)));

    QList<QPair<QNIndexPath, QRect>> wanted;
    // About as many rows as were in view before.
    wanted.reserve(m_visibleCells.size() + 2);
    // Only the sections in view are visited: a long list costs a search, not a walk.
    const int firstVisible = firstSectionBelow(bandTop - (top + m_tableHeaderHeight));
    int endVisible = firstVisible;
    while (endVisible < int(m_sections.size()) && top + m_tableHeaderHeight + m_sections[size_t(endVisible)].y < bandBottom)
        ++endVisible;
    auto dropOutside = [&](QMap<int, QWidget *> &views) {
        for (auto it = views.begin(); it != views.end();) {
            if (it.key() < firstVisible || it.key() >= endVisible) {
                recycleSectionView(it.value());
                it = views.erase(it);
            } else {
                ++it;
            }
        }
    };
    dropOutside(m_headerViews);
    dropOutside(m_footerViews);
    for (int s = firstVisible; s < endVisible; ++s) {
        const Section &sec = m_sections[size_t(s)];
        const double sy = top + m_tableHeaderHeight + sec.y;
        placeSectionViews(s, sy, bandTop, bandBottom);
        if (sec.rowCount == 0)
            continue;
        const double base = sy + sec.headerHeight;
        // First row whose bottom lies below the viewport's top.
        const auto rowsBegin = m_rowBottoms.begin() + sec.firstRow;
        const auto rowsEnd = rowsBegin + sec.rowCount;
        int r = int(std::upper_bound(rowsBegin, rowsEnd, bandTop - base) - rowsBegin);
        for (; r < sec.rowCount && base + rowTop(sec, r) < bandBottom; ++r) {
            const double y = base + rowTop(sec, r);
            const double bottom = base + rowBottom(sec, r);
            if (bottom <= bandTop)
                continue;
            wanted.append({QNIndexPath{s, r}, QRect(0, px(y), width, px(bottom) - px(y))});
        }
    }

    // Rows that left the view free their cells before new rows ask for one. The rows wanted
    // come in order, so a row is looked up among them by halving.
    const auto isWanted = [&wanted](const QNIndexPath &indexPath) {
        const auto at = std::lower_bound(wanted.cbegin(), wanted.cend(), indexPath,
                                         [](const QPair<QNIndexPath, QRect> &w, const QNIndexPath &ip) { return w.first < ip; });
        return at != wanted.cend() && at->first == indexPath;
    };
    for (auto it = m_visibleCells.begin(); it != m_visibleCells.end();) {
        if (!isWanted(it.key())) {
            enqueue(it.value());
            it = m_visibleCells.erase(it);
        } else {
            ++it;
        }
    }
    for (const auto &[indexPath, rect] : std::as_const(wanted)) {
        QNTableViewCell *cell = m_visibleCells.value(indexPath);
        if (!cell && m_dataSource) {
            cell = m_dataSource->tableViewCellForRowAtIndexPath(this, indexPath);
            if (!cell)
                continue;
            // A cell handed out of the pool without dequeue must not stay there too.
            for (auto &pool : m_reusePool)
                pool.removeAll(cell);
            if (cell->parentWidget() != viewport())
                cell->setParent(viewport());
            m_visibleCells.insert(indexPath, cell);
        }
        if (!cell)
            continue;
        cell->takeTableSeparatorColor(m_separatorColor);
        qntvPlace(cell, rect);
        cell->show();
    }
    for (auto *view : std::as_const(m_headerViews))
        view->raise();

    if (m_tableFooterView) {
        const double fy = top + refreshFooterY() - m_tableFooterHeight;
        qntvPlace(m_tableFooterView, QRect(0, px(fy), width, px(fy + m_tableFooterHeight) - px(fy)));
    }
    if (m_refreshHeader) {
        const double hy = top - QNBaseStyle::kRefreshHeaderHeight;
        qntvPlace(m_refreshHeader, QRect(0, px(hy), width, QNBaseStyle::kRefreshHeaderHeight));
        m_refreshHeader->setVisible(!m_refreshHeader->isRefreshHidden() && hy + QNBaseStyle::kRefreshHeaderHeight > 0);
    }
    if (m_refreshFooter) {
        const double fy = top + refreshFooterY();
        qntvPlace(m_refreshFooter, QRect(0, px(fy), width, QNBaseStyle::kRefreshFooterHeight));
        m_refreshFooter->setVisible(!m_refreshFooter->isRefreshHidden() && fy < vpH);
    }
    qntvPlace(m_emptyView, viewport()->rect());
    m_emptyView->raise();
}

void QNTableView::setRefreshHeader(QNRefreshHeader *header)
{
    delete m_refreshHeader;
    m_refreshHeader = header;
    if (header) {
        header->setParent(viewport());
        connect(header, &QNRefreshHeader::stateChanged, this, [this] {
            updateScrollRange();
            if (m_refreshHeader && m_refreshHeader->isRefreshing())
                verticalScrollBar()->setValue(0);
            layoutVisible();
        });
    }
    updateScrollRange();
    layoutVisible();
}

void QNTableView::setRefreshFooter(QNRefreshFooter *footer)
{
    delete m_refreshFooter;
    m_refreshFooter = footer;
    if (footer) {
        footer->setParent(viewport());
        connect(footer, &QNRefreshFooter::stateChanged, this, [this] {
            updateScrollRange();
            layoutVisible();
        });
    }
    updateScrollRange();
    layoutVisible();
}

bool QNTableView::isEmptyDataSetVisible() const { return !m_emptyView->isHidden(); }

void QNTableView::reloadEmptyDataSet()
{
    const bool show = m_emptySource && totalRows() == 0;
    if (!show) {
        m_emptyView->hide();
        return;
    }
    if (m_emptyView->isHidden() && m_emptyDelegate)
        m_emptyDelegate->emptyDataSetWillAppear(this);
    const QPixmap image = m_emptySource->imageForEmptyDataSet(this);
    m_emptyImage->setPixmap(image);
    m_emptyImage->setVisible(!image.isNull());
    const bool markup = m_emptySource->descriptionIsMarkupForEmptyDataSet(this);
    if (markup != (qobject_cast<QNMarkupLabel *>(m_emptyText) != nullptr)) {
        QLabel *replacement = makeEmptyText(markup);
        delete m_emptyView->layout()->replaceWidget(m_emptyText, replacement);
        delete m_emptyText;
        m_emptyText = replacement;
        m_emptyText->show();
    }
    m_emptyText->setText(m_emptySource->descriptionForEmptyDataSet(this));
    // Shifting the centre by `offset` = growing the margin on the opposite side by twice that.
    const int offset = px(m_emptySource->verticalOffsetForEmptyDataSet(this));
    m_emptyView->layout()->setContentsMargins(8, std::max(0, 2 * offset), 8, std::max(0, -2 * offset));
    m_emptyView->setGeometry(viewport()->rect());
    m_emptyView->show();
    m_emptyView->raise();
}

void QNTableView::scrollContentsBy(int, int)
{
    layoutVisible();
    Q_EMIT contentOffsetChanged(verticalScrollBar()->value());
}

void QNTableView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    updateScrollRange();
    layoutVisible();
}

std::optional<QNIndexPath> QNTableView::indexPathAt(const QPoint &pos) const
{
    const double contentY = pos.y() - (topInset() - verticalScrollBar()->value() + m_overscroll) - m_tableHeaderHeight;
    for (int s = firstSectionBelow(contentY); s < int(m_sections.size()) && m_sections[size_t(s)].y <= contentY; ++s) {
        const Section &sec = m_sections[size_t(s)];
        const double y = contentY - sec.y - sec.headerHeight;
        for (int r = 0; r < sec.rowCount; ++r) {
            if (y >= rowTop(sec, r) && y < rowBottom(sec, r))
                return QNIndexPath{s, r};
        }
    }
    return std::nullopt;
}

void QNTableView::mousePressEvent(QMouseEvent *event)
{
    if (event->button() != Qt::LeftButton) {
        QAbstractScrollArea::mousePressEvent(event);
        return;
    }
    m_pressed = true;
    m_dragging = false;
    m_pressPos = event->position().toPoint();
    m_pressOffset = verticalScrollBar()->value();
    const auto touched = indexPathAt(m_pressPos);
    setTouchedCell(touched ? cellForRowAtIndexPath(*touched) : nullptr);
    event->accept();
}

void QNTableView::setTouchedCell(QNTableViewCell *cell)
{
    if (m_touchedCell == cell)
        return;
    if (m_touchedCell)
        m_touchedCell->setHighlighted(false);
    m_touchedCell = cell;
    if (cell)
        cell->setHighlighted(true);
}

void QNTableView::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    const QPoint pos = event->position().toPoint();
    if (!m_dragging) {
        if ((pos - m_pressPos).manhattanLength() < kDragStartDistance)
            return;
        if (isEmptyDataSetVisible() && !(m_emptyDelegate && m_emptyDelegate->emptyDataSetShouldAllowScroll(this)))
            return;
        m_dragging = true;
        setTouchedCell(nullptr);
        if (m_keyboardDismissOnDrag) {
            if (QWidget *focus = QApplication::focusWidget(); focus && window()->isAncestorOf(focus))
                focus->clearFocus();
        }
        if (m_delegate)
            m_delegate->scrollViewWillBeginDragging(this);
    }
    QScrollBar *bar = verticalScrollBar();
    const int desired = m_pressOffset - (pos.y() - m_pressPos.y());
    if (desired < bar->minimum()) {
        m_overscroll = bar->minimum() - desired;
        bar->setValue(bar->minimum());
    } else if (desired > bar->maximum()) {
        m_overscroll = bar->maximum() - desired;
        bar->setValue(bar->maximum());
    } else {
        m_overscroll = 0;
        bar->setValue(desired);
    }
    if (m_refreshHeader && !m_refreshHeader->isRefreshHidden())
        m_refreshHeader->setPulling(m_overscroll >= QNBaseStyle::kRefreshHeaderHeight);
    layoutVisible();
    event->accept();
}

void QNTableView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed)
        return;
    m_pressed = false;
    // Let go of the row before the tap's answer, which may reload or leave the table.
    setTouchedCell(nullptr);
    if (!m_dragging) {
        if (const auto indexPath = indexPathAt(event->position().toPoint()); indexPath && m_delegate)
            m_delegate->tableViewDidSelectRowAtIndexPath(this, *indexPath);
        return;
    }
    endDrag();
    event->accept();
}

void QNTableView::endDrag()
{
    m_dragging = false;
    const double overscroll = m_overscroll;
    m_overscroll = 0;
    if (m_refreshHeader && !m_refreshHeader->isRefreshHidden()) {
        m_refreshHeader->setPulling(false);
        if (overscroll >= QNBaseStyle::kRefreshHeaderHeight)
            m_refreshHeader->beginRefreshing();
    }
    if (overscroll <= -QNBaseStyle::kRefreshFooterHeight && m_refreshFooter && !m_refreshFooter->isRefreshHidden())
        m_refreshFooter->beginRefreshing();
    updateScrollRange();
    layoutVisible();
}

void QNTableView::wheelEvent(QWheelEvent *event)
{
    QAbstractScrollArea::wheelEvent(event);
    QScrollBar *bar = verticalScrollBar();
    // Wheeling down at the end is the desktop's "pull up past the end".
    if (event->angleDelta().y() < 0 && bar->value() == bar->maximum() && m_refreshFooter &&
        !m_refreshFooter->isRefreshHidden())
        m_refreshFooter->beginRefreshing();
}


void QNTableView::fadeInRowAtIndexPath(const QNIndexPath &indexPath) const
{
    QNTableViewCell *cell = cellForRowAtIndexPath(indexPath);
    const int ms = PZAnimationClock::milliseconds(0.25);
    if (!cell || ms <= 0 || cell->graphicsEffect())
        return;
    auto *fade = new QGraphicsOpacityEffect(cell);
    fade->setOpacity(0);
    cell->setGraphicsEffect(fade);
    auto *in = new QPropertyAnimation(fade, "opacity", fade);
    in->setDuration(ms);
    in->setEasingCurve(PZAnimationClock::easeInOut());
    in->setStartValue(0.0);
    in->setEndValue(1.0);
    QPointer<QNTableViewCell> faded(cell);
    QObject::connect(in, &QAbstractAnimation::finished, cell, [faded] {
        // Off after this signal: removing the effect deletes it and this animation.
        QMetaObject::invokeMethod(
            faded,
            [faded] {
                if (faded)
                    faded->setGraphicsEffect(nullptr);
            },
            Qt::QueuedConnection);
    });
    in->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNTableView::setSeparatorColor(const QColor &color)
{
    m_separatorColor = color;
    for (QNTableViewCell *cell : std::as_const(m_visibleCells))
        cell->takeTableSeparatorColor(color);
}

#include "moc_QNTableView.cpp"
