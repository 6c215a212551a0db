/*
 * Shows tags as a table whose rows are whole lines of painted pills. ensureLayout takes the pill
 * frames from the flow layout and groups them into bands, one per table row; row heights, painting
 * and hit testing read those same frames, shifted by the band's top. New tags or a new width only
 * mark the layout as stale, and the next reader rebuilds it. For a tap, the table keeps the
 * release point, the selected row turns it into a tag index, and tapItem waits for the view
 * model's answer before it acts.
 */
#include "ECCustomerTagsView.h"

#include "ECCollectionTagsHeaderView.h"
#include "ECCustomerPickerStyle.h"
#include "ECCustomerPublicViewModel.h"
#include "QNString.h"
#include "QNTableViewCell.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace ecPickerStyle = ECCustomerPickerStyle;

// The cloud's table: it remembers where the last tap ended (rows only hear which line was
// tapped) and tells the cloud when a drag ends with the finger still moving, the moment a
// flicked list starts to decelerate. A drag held still before the finger lifts stops where it
// is and tells nothing.
class ECCustomerTagsCollectionTable : public QNTableView
{
public:
    // A finger that has not moved for this long before lifting has stopped.
    static constexpr quint64 kStillMs = 100;

    explicit ECCustomerTagsCollectionTable(ECCustomerTagsView *cloud)
        : QNTableView(QNTableView::Style::Plain, cloud), m_cloud(cloud)
    {
    }
    QPoint lastRelease() const { return m_lastRelease; }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // The press gives the starting point and time, so a release without any movement has
        // something to compare with.
        m_lastMovePos = event->position().toPoint();
        m_lastMoveAt = event->timestamp();
        QNTableView::mousePressEvent(event);
    }

    void mouseMoveEvent(QMouseEvent *event) override
    {
        // Move events at an unchanged point don't renew the time, so a finger held still counts as
        // stopped even while events arrive.
        if (const QPoint pos = event->position().toPoint(); pos != m_lastMovePos) {
            m_lastMovePos = pos;
            m_lastMoveAt = event->timestamp();
        }
        QNTableView::mouseMoveEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // Stored before the base handles the release, so that a row selection reported from there
        // finds this tap's point and not the last one's.
        m_lastRelease = event->position().toPoint();
        // By the events' own times, as the finger moved them.
        const bool moving = m_lastRelease != m_lastMovePos || event->timestamp() < m_lastMoveAt + kStillMs;
        // Handlers run by the base may delete the cloud, and this table with it as its child.
        // After that call the local pointer is checked first, before any member is touched.
        QPointer<ECCustomerTagsView> cloud(m_cloud);
        QNTableView::mouseReleaseEvent(event);
        if (cloud && cloud->m_dragging) {
            // Cleared for a still finger too, so a drag is reported at most once and a later plain
            // tap not at all.
            cloud->m_dragging = false;
            if (moving)
                cloud->dragEnded();
        }
    }

private:
    ECCustomerTagsView *m_cloud;
    QPoint m_lastRelease;
    QPoint m_lastMovePos;
    quint64 m_lastMoveAt = 0;
};

// One line of pills, painted from the cloud's frames.
class ECCustomerTagsLineCell : public QNTableViewCell
{
public:
    static constexpr const char *kReuseIdentifier = "ECCollectionTagsViewCell";

    explicit ECCustomerTagsLineCell(ECCustomerTagsView *cloud)
        : QNTableViewCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier)), m_cloud(cloud)
    {
        setShowsSeparator(false);
    }
    // The table row this cell shows, set at each reuse; -1 paints nothing.
    int band = -1;

protected:
    // Doesn't call the base, so the pills are the only thing this event paints.
    void paintEvent(QPaintEvent *) override
    {
        if (!m_cloud)
            return;
        QPainter painter(this);
        m_cloud->paintBand(&painter, band);
    }

private:
    QPointer<ECCustomerTagsView> m_cloud;
};

namespace {
const QFontMetricsF &ecTagsMeasure()
{
    // The pills are measured in the system font, whichever face they are drawn in.
    static const QFontMetricsF measure(ecPickerStyle::systemFont(ecPickerStyle::kPillFontSize));
    return measure;
}
const QString kECTagsHeaderIdentifier = QStringLiteral("ECCollectionTagsHeaderView");
} // namespace

ECCustomerTagsView::ECCustomerTagsView(QWidget *parent)
    : QWidget(parent)
    , m_layout(ECCollectionTagsFlowLayout::initWthType(ECCollectionTagsFlowLayout::Left))
{
    setObjectName(QStringLiteral("ECCustomerTagsView"));
    m_layout->minimumLineSpacing = ecPickerStyle::kCloudLineSpacing;
    // No side insets here: the table itself is already set in from the cloud's edges.
    m_layout->sectionInset = PZLayoutInsets{ecPickerStyle::kCloudInsetTop, 0, ecPickerStyle::kCloudInsetBottom, 0};
    // The layout comes without a gap, so it has to be given one before the first lines are made.
    m_layout->setBetweenOfCell(ecPickerStyle::kCloudGap);
    m_layout->setCollectionView(this);
    m_layout->setDeleagte(this);
    collectionView();
}

ECCustomerTagsView::~ECCustomerTagsView()
{
    if (m_collectionView) {
        // The table is a child and outlives this destructor's body, so it must not call back into
        // a cloud whose members are gone.
        m_collectionView->setDataSource(nullptr);
        m_collectionView->setDelegate(nullptr);
    }
}

QNTableView *ECCustomerTagsView::collectionView()
{
    if (!m_collectionView) {
        m_collectionView = new ECCustomerTagsCollectionTable(this);
        m_collectionView->setObjectName(QStringLiteral("tagsCollectionView"));
        m_collectionView->setAutoFillBackground(false);
        m_collectionView->viewport()->setAutoFillBackground(false);
        m_collectionView->setDataSource(this);
        m_collectionView->setDelegate(this);
        m_collectionView->setGeometry(ecPickerStyle::kCloudSideInset, 0, qMax(0, width() - 2 * ecPickerStyle::kCloudSideInset), height());
        // A child made after its parent is on screen stays hidden until it is shown.
        m_collectionView->show();
    }
    return m_collectionView;
}

QRectF ECCustomerTagsView::frame() const
{
    // The table's width counts once there is a table; a cloud 375 wide gives 345. ensureLayout and
    // resizeEvent compare this width with the one last laid out.
    const double w = m_collectionView ? m_collectionView->width() : width() - 2 * ecPickerStyle::kCloudSideInset;
    const double h = m_collectionView ? m_collectionView->height() : height();
    return QRectF(ecPickerStyle::kCloudSideInset, 0, qMax(0.0, w), h);
}

void ECCustomerTagsView::setTagsArr(const ECCTagsPageListModelList &tags)
{
    m_tagsArr = tags;
    // Only marks the layout; the table's rows change with reloadData.
    m_dirty = true;
}

void ECCustomerTagsView::setSearchKey(const QString &searchKey)
{
    m_searchKey = searchKey;
    // A header on display is changed at once; one made later reads m_searchKey when the table asks
    // for it.
    if (m_headerView)
        m_headerView->setHeaderTitle(QNString::isEmpty(searchKey) ? QStringLiteral("标签库") : QStringLiteral("搜索结果"));
}

void ECCustomerTagsView::reloadData()
{
    if (m_tagsArr.isEmpty())
        return;
    // Set again because records may have changed in place since setTagsArr, and a new name means a
    // new pill width.
    m_dirty = true;
    collectionView()->reloadData();
}

void ECCustomerTagsView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    collectionView()->setGeometry(ecPickerStyle::kCloudSideInset, 0, qMax(0, width() - 2 * ecPickerStyle::kCloudSideInset), height());
    // A change of height alone moves no pill, so the lines are kept.
    if (frame().width() != m_laidOutWidth) {
        m_dirty = true;
        m_collectionView->reloadData();
    }
}

QSizeF ECCustomerTagsView::sizeForItem(int index)
{
    if (index < 0 || index >= m_tagsArr.size())
        return QSizeF(0, 0);
    const ECCTagsPageListModelPtr &tag = m_tagsArr.at(index);
    const QString name = tag ? QNString::stringChange(tag->tagName) : QString();
    // A name 23.4 wide gives 24 + 30 = 54, or 79 with an arrow. After the pill's own insets the
    // title has 34 or 39, which leaves some room for a drawn face wider than the measured one.
    double width = std::ceil(ecTagsMeasure().horizontalAdvance(name)) + ecPickerStyle::kPillPadding;
    if (tag && !tag->tagAttrValues.isEmpty())
        width += ecPickerStyle::kPillArrowPadding;
    return QSizeF(width, ecPickerStyle::kPillHeight);
}

QSizeF ECCustomerTagsView::categoryLayoutSizeForItemAt(UICollectionViewLeftAlignedFlowLayout *, const PZIndexPath &indexPath)
{
    return sizeForItem(indexPath.item);
}

QSizeF ECCustomerTagsView::categoryLayoutSizeForHeaderViewIn(UICollectionViewLeftAlignedFlowLayout *, int)
{
    return QSizeF(frame().width(), ecPickerStyle::kCloudHeaderHeight);
}

QSizeF ECCustomerTagsView::categoryLayoutSizeForFooterViewIn(UICollectionViewLeftAlignedFlowLayout *, int)
{
    return QSizeF(frame().width(), ecPickerStyle::kCloudFooterHeight);
}

// Every reader of m_itemFrames or m_bands calls this first. It returns at once while neither the
// tags nor the width have changed.
void ECCustomerTagsView::ensureLayout()
{
    if (!m_dirty && frame().width() == m_laidOutWidth)
        return;
    m_dirty = false;
    m_laidOutWidth = frame().width();
    m_layout->prepareLayout();
    const QList<UICollectionViewLayoutAttributes> attributes = m_layout->layoutAttributesForElementsInRect(QRectF());
    const qsizetype count = m_tagsArr.size();
    // A fresh list, so no frame of an earlier layout remains; an item the layout doesn't report
    // keeps an empty one.
    m_itemFrames = QList<QRectF>(count);
    double headerBottom = 0;
    for (const UICollectionViewLayoutAttributes &attribute : attributes) {
        if (attribute.representedElementCategory == UICollectionViewLayoutAttributes::Category::cell) {
            if (attribute.indexPath.item >= 0 && attribute.indexPath.item < count)
                m_itemFrames[attribute.indexPath.item] = attribute.frame;
        } else if (attribute.representedElementKind == UICollectionElementKindSectionHeader) {
            headerBottom = attribute.frame.bottom();
        }
    }
    // Lines follow one another without gaps: each band runs to the next line's top, the last
    // one to its bottom inset, so the table's content is the layout's content.
    m_bands.clear();
    // Starts below the header, which the table shows by itself. With a header of 50, top inset 5,
    // line spacing 15 and two lines of pills at 55 and 100, the bands run from 50 to 100 and from
    // 100 to 145, the latter being 130 plus the bottom inset of 15.
    double start = headerBottom;
    for (int i = 0; i < count;) {
        const double top = m_itemFrames.at(i).top();
        int end = i + 1;
        // The tops can be compared exactly because the pills share one height, so the flow layout
        // gives those of a line the same top.
        while (end < count && m_itemFrames.at(end).top() == top)
            ++end;
        const double bottom = end < count ? m_itemFrames.at(end).top()
                                          : m_itemFrames.at(end - 1).bottom() + m_layout->sectionInset.bottom;
        m_bands.push_back(Band{i, end, start, bottom});
        start = bottom;
        i = end;
    }
}

void ECCustomerTagsView::paintBand(QPainter *painter, int band)
{
    ensureLayout();
    if (band < 0 || band >= int(m_bands.size()))
        return;
    const Band &line = m_bands.at(size_t(band));
    ECCollectionTagsViewCell pill;
    for (int i = line.first; i < line.end && i < m_tagsArr.size(); ++i) {
        // The frames are in the layout's coordinates and the painter's are the row's, so the
        // band's top is taken off.
        pill.setFrame(m_itemFrames.at(i).translated(0, -line.top));
        pill.setValueWithModel(m_tagsArr.at(i));
        pill.paint(painter);
    }
}

ECCollectionTagsViewCell ECCustomerTagsView::cellForItem(int index)
{
    // Unlike paintBand, this leaves the pill in the layout's coordinates. An index out of range
    // gives an unfilled pill.
    ensureLayout();
    ECCollectionTagsViewCell pill;
    if (index < 0 || index >= m_tagsArr.size())
        return pill;
    pill.setFrame(m_itemFrames.at(index));
    pill.setValueWithModel(m_tagsArr.at(index));
    return pill;
}

QRectF ECCustomerTagsView::itemFrame(int index)
{
    ensureLayout();
    return index >= 0 && index < m_itemFrames.size() ? m_itemFrames.at(index) : QRectF();
}

QRect ECCustomerTagsView::visualRectForItem(int index)
{
    ensureLayout();
    for (int b = 0; b < int(m_bands.size()); ++b) {
        const Band &line = m_bands.at(size_t(b));
        if (index < line.first || index >= line.end)
            continue;
        // The scroll comes first, as it moves the rows and the position is read from the cell
        // afterwards.
        m_collectionView->scrollToRowAtIndexPath({0, b});
        QNTableViewCell *cell = m_collectionView->cellForRowAtIndexPath({0, b});
        if (!cell)
            return {};
        const QRect inBand = m_itemFrames.at(index).translated(0, -line.top).toRect();
        // Mapped through global coordinates, so it holds however deep the cell sits in the table;
        // the result is in the viewport's coordinates.
        const QPoint topLeft = m_collectionView->viewport()->mapFromGlobal(cell->mapToGlobal(inBand.topLeft()));
        return QRect(topLeft, inBand.size());
    }
    return {};
}

int ECCustomerTagsView::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    ensureLayout();
    return int(m_bands.size());
}

QNTableViewCell *ECCustomerTagsView::tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    // The line cell declares no Q_OBJECT, so qobject_cast can't be used on it.
    auto *cell = dynamic_cast<ECCustomerTagsLineCell *>(
        tableView->dequeueReusableCellWithIdentifier(QString::fromLatin1(ECCustomerTagsLineCell::kReuseIdentifier)));
    if (!cell)
        cell = new ECCustomerTagsLineCell(this);
    // A reused cell still has its old band, and even the same band may now hold other pills, hence
    // the repaint.
    cell->band = indexPath.row;
    cell->update();
    return cell;
}

double ECCustomerTagsView::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    ensureLayout();
    if (indexPath.row < 0 || indexPath.row >= int(m_bands.size()))
        return 0;
    const Band &line = m_bands.at(size_t(indexPath.row));
    return line.bottom - line.top;
}

// Header and footer heights must equal those given to the flow layout above, or the table's
// content and the layout's would differ in length.
double ECCustomerTagsView::tableViewHeightForHeaderInSection(QNTableView *, int) { return ecPickerStyle::kCloudHeaderHeight; }

double ECCustomerTagsView::tableViewHeightForFooterInSection(QNTableView *, int) { return ecPickerStyle::kCloudFooterHeight; }

QWidget *ECCustomerTagsView::tableViewViewForHeaderInSection(QNTableView *tableView, int)
{
    auto *header = qobject_cast<ECCollectionTagsHeaderView *>(
        tableView->dequeueReusableHeaderFooterViewWithIdentifier(kECTagsHeaderIdentifier));
    if (!header) {
        header = new ECCollectionTagsHeaderView;
        QNTableView::setHeaderFooterReuseIdentifier(header, kECTagsHeaderIdentifier);
    }
    header->setHeaderTitle(QNString::isEmpty(m_searchKey) ? QStringLiteral("标签库") : QStringLiteral("搜索结果"));
    // Remembered so that setSearchKey can retitle the header without a reload.
    m_headerView = header;
    return header;
}

QWidget *ECCustomerTagsView::tableViewViewForFooterInSection(QNTableView *, int)
{
    return new QWidget;
}

void ECCustomerTagsView::tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath)
{
    QNTableViewCell *cell = tableView->cellForRowAtIndexPath(indexPath);
    if (!cell)
        return;
    // The cast holds because collectionView() creates no other kind of table. The release point is
    // in the viewport's coordinates and is brought into the cell's own.
    const QPoint release = static_cast<ECCustomerTagsCollectionTable *>(m_collectionView)->lastRelease();
    const QPoint local = cell->mapFromGlobal(tableView->viewport()->mapToGlobal(release));
    const int index = itemAt(indexPath.row, local);
    // A tap between two pills or beside them selects the row but hits no pill, and nothing
    // happens.
    if (index >= 0)
        tapItem(index);
}

int ECCustomerTagsView::itemAt(int band, const QPointF &pointInBand)
{
    ensureLayout();
    if (band < 0 || band >= int(m_bands.size()))
        return -1;
    const Band &line = m_bands.at(size_t(band));
    for (int i = line.first; i < line.end; ++i) {
        if (m_itemFrames.at(i).translated(0, -line.top).contains(pointInBand))
            return i;
    }
    return -1;
}

void ECCustomerTagsView::tapItem(int index)
{
    // value() gives a null record for an index out of range, so such a tap ends here.
    const ECCTagsPageListModelPtr tag = m_tagsArr.value(index);
    if (!tag)
        return;
    // Guards the callback, which may run after the cloud is gone.
    QPointer<ECCustomerTagsView> self(this);
    ECCustomerPublicViewModel::sharedECCustomerPublicViewModel().requestCustomerUpgradeType(
        [self, tag, index](qint64 status) {
            // The answer may come after the cloud was filled anew: the tap meant this record.
            if (!self || self->m_tagsArr.value(index) != tag)
                return;
            if (status == ECCustomerPublicViewModel::StatusTagSystem2) {
                // In this case the mark is left alone and only the sheet handler is told, by
                // index.
                if (self->m_showSheet)
                    self->m_showSheet(index);
                return;
            }
            // Changes the shared record in place. A pill's width doesn't depend on being chosen,
            // so repainting the visible rows is enough and the layout stays valid.
            tag->isSelected = !tag->isSelected;
            for (QNTableViewCell *cell : self->m_collectionView->visibleCells())
                cell->update();
            if (self->m_onClickItem)
                self->m_onClickItem(tag);
        });
}

void ECCustomerTagsView::scrollViewWillBeginDragging(QNTableView *)
{
    // Only notes the drag; the table's release handler clears the flag and decides whether
    // dragEnded is called.
    m_dragging = true;
}

void ECCustomerTagsView::dragEnded()
{
    if (m_didScroll)
        m_didScroll();
}

#include "moc_ECCustomerTagsView.cpp"
