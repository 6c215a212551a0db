/*
 * Shows a row of titles that scrolls sideways, with one of them selected. Setting the titles
 * measures them and rebuilds the row; a tap and a selection from code both end in selectItem,
 * which scrolls, reports the choice and redraws. The titles, the item widgets and the selected
 * index are matched by position, so the item list must be brought in line with the titles before
 * an item is looked up.
 */
#include "ECActivitySuitScrollTitleView.h"

#include "ECActivitySuitStyle.h"
#include "PZViewAnimation.h"

#include <QFontMetricsF>
#include <cmath>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
constexpr int kSuitTitleInset = 15;
constexpr int kSuitTitleSpacing = 10;
constexpr int kSuitLineWidth = 20;
constexpr int kSuitLineHeight = 3;
} // namespace

ECActivitySuitScrollItem::ECActivitySuitScrollItem(QWidget *parent)
    : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ECOpenBillStyle::systemFont(15));
    // Lets the mouse events through to the item, which handles the tap for its whole area.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicationLine = new QWidget(this);
    ECOpenBillStyle::setBackground(m_indicationLine, ECOpenBillStyle::theme(ECActivitySuitStyle::kMainOneId));
    m_indicationLine->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_indicationLine->hide();
}

void ECActivitySuitScrollItem::configTitle(const QString &attributeTitle, bool isSelected)
{
    m_selected = isSelected;
    m_titleLabel->setText(attributeTitle);
    ECOpenBillStyle::setTextColor(m_titleLabel, ECOpenBillStyle::theme(isSelected ? ECActivitySuitStyle::kMainOneId : ECActivitySuitStyle::kMainFourId));
    m_indicationLine->setVisible(isSelected);
}

void ECActivitySuitScrollItem::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_titleLabel->setGeometry(rect());
    m_indicationLine->setGeometry((width() - kSuitLineWidth) / 2, height() - kSuitLineHeight, kSuitLineWidth,
                                  kSuitLineHeight);
}

// Counts as a tap only if the release is still inside the item, so sliding off a title before
// letting go cancels it.
void ECActivitySuitScrollItem::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    if (rect().contains(event->position().toPoint()) && tapBlock)
        tapBlock();
}

ECActivitySuitScrollTitleView::ECActivitySuitScrollTitleView(const QRect &frame, QWidget *parent)
    : QWidget(parent)
{
    setGeometry(frame);
    ECOpenBillStyle::setBackground(this, ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex));
    m_collectionView = new QScrollArea(this);
    m_collectionView->setFrameShape(QFrame::NoFrame);
    m_collectionView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_collectionView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lowest 10 of the frame stay free below the titles: a frame 54 high gives items 44 high.
    m_collectionView->setGeometry(0, 0, frame.width(), qMax(0, frame.height() - 10));
    m_strip = new QWidget;
    ECOpenBillStyle::setBackground(m_strip, ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex));
    // The scroll area takes ownership of the strip, which is why it was created without a parent.
    m_collectionView->setWidget(m_strip);
    ECOpenBillStyle::setBackground(m_collectionView->viewport(), ECOpenBillStyle::hex(ECActivitySuitStyle::kWhiteHex));
}

void ECActivitySuitScrollTitleView::setTitleArray(const QStringList &titles)
{
    m_titleArray = titles;
    m_modelArray.clear();
    // Must be the same font as the item's label, or the measured widths no longer fit the drawn
    // titles.
    const QFontMetricsF metrics(ECOpenBillStyle::systemFont(15));
    for (const QString &title : titles) {
        ECActivitySuitTitleModel model;
        model.title = title;
        model.attributeTitle = title;
        model.width = metrics.horizontalAdvance(title) + 1;
        m_modelArray.append(model);
    }
    // The selected index is not reset, so with new titles the one at the same position is
    // highlighted.
    reloadData();
}

void ECActivitySuitScrollTitleView::reloadData()
{
    const int itemHeight = m_collectionView->height();
    // Items are removed and added only at the end, so the index held by each remaining tap
    // callback still matches its position.
    while (m_items.size() > m_modelArray.size())
        delete m_items.takeLast();
    while (m_items.size() < m_modelArray.size()) {
        auto *item = new ECActivitySuitScrollItem(m_strip);
        const qint64 index = m_items.size();
        item->tapBlock = [this, index] { selectItem(index); };
        m_items.append(item);
    }
    int x = kSuitTitleInset;
    for (qsizetype i = 0; i < m_modelArray.size(); ++i) {
        const ECActivitySuitTitleModel &model = m_modelArray.at(i);
        ECActivitySuitScrollItem *item = m_items.at(i);
        const int w = int(std::ceil(model.width));
        item->setGeometry(x, 0, w, itemHeight);
        item->configTitle(model.attributeTitle, m_selectedIndexPath && *m_selectedIndexPath == i);
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        item->show();
        x += w + kSuitTitleSpacing;
    }
    // Takes back the spacing after the last title and adds the right inset. Widths of 31.2 and 46
    // are placed as 32 at x 15 and 46 at x 57; x ends at 113, and the strip is 113 - 10 + 15 = 118
    // wide.
    const int contentWidth = m_modelArray.isEmpty() ? 0 : x - kSuitTitleSpacing + kSuitTitleInset;
    m_strip->resize(qMax(contentWidth, 0), itemHeight);
}

void ECActivitySuitScrollTitleView::manualSelectItem(qint64 index)
{
    selectItem(index);
}

// Ignores an index outside the titles, and also the one already selected, so the callback runs
// only when the selection changes. It runs for selections made from code as well as for taps.
void ECActivitySuitScrollTitleView::selectItem(qint64 index)
{
    if (index < 0 || index >= m_modelArray.size())
        return;
    if (m_selectedIndexPath && *m_selectedIndexPath == index)
        return;
    // Set before the callback, so a call from there for the same index returns at once.
    m_selectedIndexPath = index;
    // The chosen title glides to the horizontal centre (as far as the strip lets it).
    const QRect itemRect = m_items.at(index)->geometry();
    // Half the viewport is taken from the title's centre: a centre at 300 in a viewport 375 wide
    // gives 300 - 187 = 113.
    PZViewAnimation::scrollTo(m_collectionView,
                              QPoint(itemRect.center().x() - m_collectionView->viewport()->width() / 2,
                                     m_collectionView->verticalScrollBar()->value()));
    if (didClickItemBlock)
        didClickItemBlock(index, m_modelArray.at(index).title);
    reloadData();
}

#include "moc_ECActivitySuitScrollTitleView.cpp"
