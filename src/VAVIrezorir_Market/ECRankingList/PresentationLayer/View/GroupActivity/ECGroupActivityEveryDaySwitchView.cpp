/*
 * Keeps a sideways row of day cells in step with the given kind and reports the chosen day. A new
 * kind fills m_dataSource, reloadData matches the cells to it, and a single-shot timer then makes
 * the default choice. Taps and the timer both end in collectionViewDidSelectItemAtIndexPath, so
 * marking, scrolling and reporting happen in one place. Cells and days correspond by index, which
 * needs reloadData to run after each change of m_dataSource.
 */
#include "ECGroupActivityEveryDaySwitchView.h"

#include "ECGroupActivityEveryDayCell.h"
#include "ECGroupActivityStyle.h"
#include "PZViewAnimation.h"

#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kEveryDayItemWidth = 65;
constexpr int kEveryDayItemHeight = 40;
constexpr int kEveryDaySpacing = 10;
} // namespace

ECGroupActivityEveryDaySwitchView::ECGroupActivityEveryDaySwitchView(QWidget *parent) : QWidget(parent)
{
    m_contentView = new QScrollArea(this);
    m_contentView->setFrameShape(QFrame::NoFrame);
    m_contentView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The row keeps the size layoutCells gives it; a resizable widget would be sized by the scroll
    // area instead.
    m_contentView->setWidgetResizable(false);
    m_contentView->viewport()->setAutoFillBackground(false);
    m_contentView->setStyleSheet(QStringLiteral("QScrollArea { background: transparent; }"));
    // Created without a parent because setWidget takes ownership.
    m_row = new QWidget;
    m_contentView->setWidget(m_row);
    // The row is clear, over the date switch's ground: a scroll area fills its widget's
    // background, so that is turned off after the widget is set.
    m_row->setAutoFillBackground(false);
    m_defaultChoice.setSingleShot(true);
    m_defaultChoice.setInterval(ECGroupActivityStyle::kDefaultDayDelayMs);
    connect(&m_defaultChoice, &QTimer::timeout, this, [this] {
        // Checked when the timer fires, not when it starts, since the kind may have been replaced
        // by null during the delay.
        if (m_leaderBoardModel && !m_dataSource.isEmpty())
            collectionViewDidSelectItemAtIndexPath(defaultPosition(*m_leaderBoardModel));
    });
}

// Status 3 of the kind gives the last day and status 1 the first. Otherwise the search runs from
// the end: day statuses 3, 2, 2, 1 give position 2. An empty kind gives -1, which the selecting
// method ignores.
int ECGroupActivityEveryDaySwitchView::defaultPosition(const ECActivityLeaderBoardModel &kind)
{
    const int count = int(kind.subList.size());
    if (count == 0)
        return -1;
    if (kind.status == 3)
        return count - 1;
    if (kind.status == 1)
        return 0;
    for (int i = count - 1; i >= 0; --i) {
        if (kind.subList.at(i)->status == 2)
            return i;
    }
    return count - 1;
}

void ECGroupActivityEveryDaySwitchView::setLeaderBoardModel(const ECActivityLeaderBoardModelPtr &kind)
{
    m_leaderBoardModel = kind;
    if (!kind || kind->subList.isEmpty())
        return;
    m_dataSource = kind->subList;
    // The cells must match the new days before the timer can choose one of them.
    reloadData();
    // Restarting drops a default choice still pending for an earlier kind.
    m_defaultChoice.start();
}

void ECGroupActivityEveryDaySwitchView::collectionViewDidSelectItemAtIndexPath(int position)
{
    if (position < 0 || position >= m_dataSource.size())
        return;
    // Every mark is rewritten, so exactly one day is selected. The marks live in the day models,
    // where the cells read them.
    for (int i = 0; i < m_dataSource.size(); ++i)
        m_dataSource.at(i)->isSelected = i == position;
    // The chosen day centred as far as the row allows, never before its start or past its end.
    const int centre = position * (kEveryDayItemWidth + kEveryDaySpacing) + kEveryDayItemWidth / 2;
    // With a viewport 300 wide and eight days the row is 590 wide and the bar's maximum is 290.
    // Position 4 has its centre at 332 and scrolls to 182; position 0 would give -118 and stays at
    // 0; position 7 would give 407 and stops at 290.
    QScrollBar *bar = m_contentView->horizontalScrollBar();
    PZViewAnimation::scrollTo(m_contentView, QPoint(qBound(0, centre - m_contentView->viewport()->width() / 2, bar->maximum()),
                                                    m_contentView->verticalScrollBar()->value()));
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setCellModel(m_dataSource.at(i));
    // Reported last, so the receiver finds the marks and cells already updated.
    if (selectItemCallBackBlock)
        selectItemCallBackBlock(m_dataSource.at(position));
}

ECGroupActivityEveryDayCell *ECGroupActivityEveryDaySwitchView::cellAt(int position) const
{
    return position >= 0 && position < m_cells.size() ? m_cells.at(position) : nullptr;
}

void ECGroupActivityEveryDaySwitchView::reloadData()
{
    // The days of one contest are few: the row keeps one cell per day and reuses them.
    while (m_cells.size() > m_dataSource.size())
        delete m_cells.takeLast();
    while (m_cells.size() < m_dataSource.size()) {
        auto *cell = new ECGroupActivityEveryDayCell(m_row);
        const int position = int(m_cells.size());
        // The captured position stays right because cells are added and removed only at the end of
        // the list.
        cell->tapped = [this, position] { collectionViewDidSelectItemAtIndexPath(position); };
        m_cells.append(cell);
        cell->show();
    }
    for (int i = 0; i < m_cells.size(); ++i)
        m_cells.at(i)->setCellModel(m_dataSource.at(i));
    layoutCells();
}

void ECGroupActivityEveryDaySwitchView::layoutCells()
{
    const int rowHeight = qMax(height(), kEveryDayItemHeight);
    // Three days need 3 * 75 - 10 = 215 pixels. No days would give -10, hence the lower bound of
    // 0.
    const int count = int(m_cells.size());
    // From the row's left edge, 10 between successive days.
    m_row->resize(qMax(0, count * (kEveryDayItemWidth + kEveryDaySpacing) - kEveryDaySpacing), rowHeight);
    for (int i = 0; i < count; ++i)
        m_cells.at(i)->setGeometry(i * (kEveryDayItemWidth + kEveryDaySpacing),
                                   (rowHeight - kEveryDayItemHeight) / 2, kEveryDayItemWidth, kEveryDayItemHeight);
}

void ECGroupActivityEveryDaySwitchView::resizeEvent(QResizeEvent *)
{
    m_contentView->setGeometry(rect());
    // The cells are centred in this view's height, so a new height moves them.
    layoutCells();
}

#include "moc_ECGroupActivityEveryDaySwitchView.cpp"
