/*
 * Lays the group titles out in a hand-sized row inside a scroll area and keeps the choice in the
 * group records. A tap goes from ECMNavGroupRow through onTapIndex to didSelectItemAtIndex, which
 * updates the isSelected flags, has reloadData rebuild the cells from them, starts the scroll and
 * raises the callback last. A drag stays within the row and moves the scroll bar directly. The row
 * reads the view's m_cells through a pointer, and reloadData deletes and replaces those cells, so
 * a pointer got from cellAt holds only until the next reload.
 */
#include "ECMNavGroupView.h"

#include "ECContentMaterialHomeStyle.h"
#include "QNLine.h"
#include "ECMGoodsNavTitleCell.h"
#include "ECScreenAdapt.h"
#include "PZViewAnimation.h"
#include "QNImageAsset.h"

#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace CMHome = ECContentMaterialHomeStyle;

namespace {
// A press and release further apart than this is a drag of the row, not a tap.
constexpr int kNavTapSlop = 6;

// The row's content: turns a tap into the index of the cell under it and a horizontal drag
// into scrolling, as a finger on the phone's row does.
class ECMNavGroupRow : public QWidget
{
public:
    explicit ECMNavGroupRow(QScrollArea *area)
        : QWidget(area)
        , m_area(area)
    {
        setObjectName(QStringLiteral("navGroupRow"));
    }

    std::function<void(int index)> onTapIndex;
    QList<ECMGoodsNavTitleCell *> *cells = nullptr;

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        m_pressed = event->button() == Qt::LeftButton;
        // Global coordinates are needed because the row itself moves while it is dragged;
        // positions local to it would shift with every scroll step.
        m_pressGlobal = event->globalPosition().toPoint();
        m_pressScroll = m_area->horizontalScrollBar()->value();
        m_dragging = false;
    }
    void mouseMoveEvent(QMouseEvent *event) override
    {
        if (!m_pressed)
            return;
        const int dx = event->globalPosition().toPoint().x() - m_pressGlobal.x();
        // Once set, the drag mark lasts until the next press, so returning to the starting point
        // does not turn the gesture back into a tap. A distance of 6 is still a tap, 7 is a drag.
        if (std::abs(dx) > kNavTapSlop)
            m_dragging = true;
        // The offset is taken from the scroll value at the press, not added step by step: pressed
        // at scroll 100 and moved 30 to the left, dx is -30 and the bar goes to 130. The bar
        // itself clamps the value at both ends.
        if (m_dragging)
            m_area->horizontalScrollBar()->setValue(m_pressScroll - dx);
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        if (!m_pressed || event->button() != Qt::LeftButton)
            return;
        m_pressed = false;
        if (m_dragging || !cells || !onTapIndex)
            return;
        const QPoint at = event->position().toPoint();
        for (int i = 0; i < cells->size(); ++i) {
            if (cells->at(i)->geometry().contains(at)) {
                onTapIndex(i);
                // The handler may have deleted and rebuilt the cells by now, so the loop must not
                // go on to another one.
                return;
            }
        }
    }

private:
    QScrollArea *m_area;
    bool m_pressed = false;
    bool m_dragging = false;
    QPoint m_pressGlobal;
    int m_pressScroll = 0;
};
} // namespace

ECMNavGroupView::ECMNavGroupView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("ECMNavGroupView"));
    // The geometry has to be set before createSubViews, which reads width() and height() to place
    // everything.
    setGeometry(frame);
    CMHome::setBackground(this, CMHome::panelBackground());
    createSubViews();
}

ECMNavGroupView::~ECMNavGroupView() = default;

void ECMNavGroupView::createSubViews()
{
    const int w = width();
    const int h = height();
    m_collectionView = new QScrollArea(this);
    m_collectionView->setObjectName(QStringLiteral("navGroupCollectionView"));
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // reloadData sizes the row from its titles; a resizable widget would have its size managed by
    // the scroll area instead.
    m_collectionView->setWidgetResizable(false);
    m_collectionView->setGeometry(0, 0, qMax(0, w - CMHome::kNavSwitchReserve), h);
    CMHome::setBackground(m_collectionView->viewport(), CMHome::panelBackground());
    auto *row = new ECMNavGroupRow(m_collectionView);
    row->cells = &m_cells;
    QPointer<ECMNavGroupView> guard(this);
    row->onTapIndex = [guard](int index) {
        if (guard)
            guard->didSelectItemAtIndex(index);
    };
    CMHome::setBackground(row, CMHome::panelBackground());
    m_row = row;
    m_collectionView->setWidget(m_row);

    m_switchButton = new QPushButton(this);
    m_switchButton->setObjectName(QStringLiteral("navGroupSwitchButton"));
    m_switchButton->setFlat(true);
    m_switchButton->setIcon(QPixmap::fromImage(
        QNImageAsset::imageNamed(QN_PICTURE("EC_ob_more"), QSize(CMHome::kNavSwitchSize, CMHome::kNavSwitchSize))));
    m_switchButton->setIconSize(QSize(CMHome::kNavSwitchSize, CMHome::kNavSwitchSize));
    m_switchButton->setStyleSheet(QStringLiteral("QPushButton { border: none; background: transparent; }"));
    // kNavSwitchRight runs from the view's right edge to the button's left edge. In a view 375
    // wide the titles end at 325 and the button spans 339 to 361, leaving 14 beside it.
    m_switchButton->setGeometry(w - CMHome::kNavSwitchRight, (h - CMHome::kNavSwitchSize) / 2, CMHome::kNavSwitchSize,
                                CMHome::kNavSwitchSize);
    connect(m_switchButton, &QPushButton::clicked, this, &ECMNavGroupView::didClickSwitchButtonAction);

    // Half a point along the bottom edge: one device pixel.
    auto *line = new QNLineView(CMHome::navLine(), this);
    line->setEdge(Qt::BottomEdge);
    line->setObjectName(QStringLiteral("navGroupLine"));
    line->setGeometry(0, h - 1, w, 1);
    m_lineView = line;
    reloadData();
}

// Only redraws the row: no group is chosen, centred or reported. Calling manualSelectItem
// afterwards with the chosen group's index centres it without raising didSelectItemBlock.
void ECMNavGroupView::setTitleArray(const GroupList &titleArray)
{
    m_titleArray = titleArray;
    reloadData();
}

// value() yields null for an index outside the list, where at() would assert.
ECMGoodsNavTitleCell *ECMNavGroupView::cellAt(int index) const { return m_cells.value(index); }

void ECMNavGroupView::reloadData()
{
    qDeleteAll(m_cells);
    m_cells.clear();
    const int h = m_collectionView->height();
    const double inset = ECRatioValue(CMHome::kNavItemInset);
    const double spacing = ECRatioValue(CMHome::kNavItemSpacing);
    double x = inset;
    for (int i = 0; i < m_titleArray.size(); ++i) {
        const ECMGroupClassifyModelPtr &group = m_titleArray.at(i);
        if (!group)
            continue;
        // The styled title follows the group's current choice; its width is the item's.
        group->manualSettingAttributeString();
        auto *cell = new ECMGoodsNavTitleCell(m_row);
        // Both edges are rounded from the exact running position, so rounding errors do not add up
        // along the row. With inset 15, spacing 20 and text widths 30.4 and 40.3, the cells span
        // 15 to 45 and 65 to 106.
        const int left = int(std::lround(x));
        const int right = int(std::lround(x + group->textWidth));
        cell->setGeometry(left, 0, qMax(1, right - left), h);
        cell->setModel(group);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        cell->show();
        m_cells.append(cell);
        x += group->textWidth + spacing;
    }
    // The loop leaves one spacing too many after the last cell; it is swapped for the closing
    // inset. In the example above x ends at 125.7, which gives 120.7 and a row 121 wide, unless
    // the scroll area is wider.
    const double contentWidth = m_cells.isEmpty() ? 0 : x - spacing + inset;
    m_row->resize(qMax(m_collectionView->width(), int(std::ceil(contentWidth))), h);
}

void ECMNavGroupView::manualSelectItem(qint64 index) { didSelectItemAtIndex(index); }

void ECMNavGroupView::didSelectItemAtIndex(qint64 index)
{
    if (index < 0 || index >= m_titleArray.size())
        return;
    for (qint64 i = 0; i < m_titleArray.size(); ++i) {
        const ECMGroupClassifyModelPtr &group = m_titleArray.at(i);
        if (!group)
            continue;
        // The group already chosen: it is only brought to the centre.
        if (i == index && group->isSelected) {
            scrollItemToCentre(index);
            return;
        }
        group->isSelected = i == index;
    }
    // Centred on the new widths: the chosen title is drawn bold and wider.
    reloadData();
    scrollItemToCentre(index);
    if (didSelectItemBlock)
        didSelectItemBlock(index, m_titleArray);
}

void ECMNavGroupView::scrollItemToCentre(qint64 index)
{
    ECMGoodsNavTitleCell *cell = cellAt(int(index));
    if (!cell)
        return;
    QScrollBar *bar = m_collectionView->horizontalScrollBar();
    const int maxScroll = qMax(0, m_row->width() - m_collectionView->viewport()->width());
    // The range is set here because the scroll area may not yet have taken up the row's new width,
    // and setValue would clamp the target to the old range.
    bar->setRange(0, maxScroll);
    // With a row of 600 and a viewport of 325 the limit is 275: a cell centred at 400 scrolls to
    // 238, one at 100 stops at 0 and one at 580 stops at 275.
    const int target = qBound(0, cell->geometry().center().x() - m_collectionView->viewport()->width() / 2, maxScroll);
    const int from = bar->value();
    if (target == from)
        return;
    // The animation outlives this call, so each step checks that the bar still exists.
    QPointer<QScrollBar> guard(bar);
    PZViewAnimation::animate(this, CMHome::kNavScrollSeconds, [guard, from, target](double t) {
        if (guard)
            guard->setValue(int(std::lround(from + (target - from) * t)));
    });
}

void ECMNavGroupView::didClickSwitchButtonAction()
{
    if (didSelectSwitchButtonBlock)
        didSelectSwitchButtonBlock();
}

#include "moc_ECMNavGroupView.cpp"
