/*
 * Runs the carousel on a paging strip that calls back for its item count, its page contents, taps
 * and the end of a swipe. Data enters through updateWithDataArray, which stores the padded
 * positions at once and leaves reload, scroll and badge to a queued call. Timer steps and finished
 * swipes both derive the position from the strip's offset divided by the carousel's width, then
 * update strip, badge and scroll callback.
 */
#include "PZIcycleImageView.h"

#include "PZIcycleImageCell.h"
#include "PZIcyclePaging.h"
#include "PZImageView.h"
#include "PZPagingCollectionView.h"
#include "PZTagLabel.h"
#include "QNDispatch.h"
#include "QNLog.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UILabel_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QTimer>

#include <cmath>

PZIcycleImageView::PZIcycleImageView(const QRectF &frame, QWidget *parent)
    : QWidget(parent)
    , m_frame(frame)
{
    setObjectName(QStringLiteral("PZIcycleImageView"));
    m_pageIndexLabel = new PZTagLabel;
    setGeometry(frame.toRect());
    m_pageIndexLabel->setAlignment(Qt::AlignCenter);

    m_contentCollection = new PZPagingCollectionView(this);
    m_contentCollection->setGeometry(rect());
    m_contentCollection->numberOfItems = [this] { return numberOfItems(); };
    m_contentCollection->configureCell = [this](PZIcycleImageCell *cell, int position) { cellForItem(cell, position); };
    m_contentCollection->didSelectItem = [this](int position) { didSelectItem(position); };
    m_contentCollection->didEndDecelerating = [this] { scrollViewDidEndDecelerating(); };
    // size() is the whole-number geometry, not the fractional frame, so a page starts out as wide
    // as the width() that offsets are divided by.
    m_contentCollection->setItemSize(QSizeF(size()));
    UIView_PZ::setBackgroundColor(m_contentCollection, QBrush(Qt::white));

    // Joins after the strip and is raised above it, and stays hidden until updatePageIndex has a
    // page to show.
    m_pageIndexLabel->setParent(this);
    m_pageIndexLabel->raise();
    m_pageIndexLabel->hide();
    UIView_PZ::setCornerRadius(this, 8, UIRectCorner::allCorners);
}

PZIcycleImageView::PZIcycleImageView(const QRectF &frame, const QVariantList &dataArray, QWidget *parent)
    : PZIcycleImageView(frame, parent)
{
    updateWithDataArray(dataArray);
}

PZIcycleImageView::~PZIcycleImageView()
{
    // The strip outlives this body briefly (children go last); it must not call back in.
    m_contentCollection->numberOfItems = nullptr;
    m_contentCollection->configureCell = nullptr;
    m_contentCollection->didSelectItem = nullptr;
    m_contentCollection->didEndDecelerating = nullptr;
    if (m_timer) {
        m_timer->stop();
        delete m_timer;
        m_timer = nullptr;
    }
    QNLog(QStringLiteral("PZIcycleImageView = deinit timer = (null)"));
}

void PZIcycleImageView::updateWithDataArray(const QVariantList &dataArray)
{
    m_dataArray = PZIcyclePaging::positions(dataArray);
    const bool hasItems = !dataArray.isEmpty();
    // The queued call reads m_dataArray when it runs, so after two quick updates both calls load
    // the newer positions.
    QNDispatch::async(this, [this, hasItems] {
        m_contentCollection->reloadData();
        m_contentCollection->scrollToItem(1, false);
        if (hasItems)
            updatePageIndex(1);
        else
            m_pageIndexLabel->hide();
    });
}

void PZIcycleImageView::updatePageIndex(int pageIndex)
{
    // Two positions are copies: 7 positions give n = 5, and a pageIndex of 6 is then clamped to 5.
    const int n = numberOfItems() - 2;
    if (n <= 0) {
        // "1/0" would say nothing useful: an empty carousel shows no badge.
        m_pageIndexLabel->hide();
        return;
    }
    const int page = std::clamp(pageIndex, 1, n);
    m_pageIndexLabel->update(PZIcyclePaging::badgeText(page, n), QColor(Qt::white), UIFont_PZ::barndFont(PZFontSize::size11),
                             UIColor_PZ::shexA(PZUIComponentsStyle::kCycleImagePageBadgeColor, 0.8));
    // Measured only after update() has set text and font, since the text width decides the badge's
    // frame.
    const double textWidth = UILabel_PZ::titleSize(m_pageIndexLabel).width();
    m_pageIndexLabel->setFrame(PZIcyclePaging::badgeFrame(QSizeF(size()), textWidth));
    UIView_PZ::setCornerRadius(m_pageIndexLabel, 4, UIRectCorner::allCorners);
    m_pageIndexLabel->show();
    m_pageIndexLabel->raise();
}

void PZIcycleImageView::setAutoLoop(bool autoLoop)
{
    m_autoLoop = autoLoop;
    if (!autoLoop) {
        // Off stops the advance; turning it on again starts a new timer with an immediate step.
        delete m_timer;
        m_timer = nullptr;
        return;
    }
    // Setting true again keeps the running timer and takes no extra step.
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(loopIntervalMs);
    m_timer->setSingleShot(false);
    connect(m_timer, &QTimer::timeout, this, &PZIcycleImageView::loopTick);
    m_timer->start();
    // The timer first fires after a full interval, so the immediate step needs this direct call.
    loopTick();
}

// The position is read from the offset, not counted, so a tick continues from wherever a swipe
// left the strip. With five items, width 300 and offset 600, p is 2: the strip animates to 3, the
// badge shows 3 and the callback gets 2, the position being left. During a drag the tick is
// skipped but the timer runs on.
void PZIcycleImageView::loopTick()
{
    const int count = numberOfItems();
    // A step needs a width to divide by and at least one real item between the copies.
    if (width() <= 0 || count < 3 || m_contentCollection->isDragging())
        return;
    const int p = int(m_contentCollection->contentOffsetX() / width());
    QNLog(QStringLiteral("index = %1").arg(p));
    if (p + 1 >= count) {
        // Left on the trailing copy: show the first item it stands for.
        m_contentCollection->scrollToItem(1, false);
        updatePageIndex(1);
        if (m_scrollActionBlock)
            m_scrollActionBlock(p);
        return;
    }
    m_contentCollection->scrollToItem(p + 1, true);
    if (p == count - 2)
        m_contentCollection->scrollToItem(0, false);
    updatePageIndex(p + 1);
    if (m_scrollActionBlock)
        m_scrollActionBlock(p);
}

void PZIcycleImageView::cellForItem(PZIcycleImageCell *cell, int position)
{
    if (!cell || position < 0 || position >= m_dataArray.size())
        return;
    const QVariant &item = m_dataArray.at(position);
    // Types are compared exactly, without QVariant's conversions, so a QUrl or QPixmap item
    // matches neither branch. A text item needs m_loadImageBlock; without one the reused cell
    // keeps its earlier image.
    if (item.metaType() == QMetaType::fromType<QImage>()) {
        cell->imageView()->setImage(item.value<QImage>());
    } else if (item.metaType() == QMetaType::fromType<QString>()) {
        if (m_loadImageBlock)
            m_loadImageBlock(cell->imageView(), item.toString());
    }
}

void PZIcycleImageView::didSelectItem(int position)
{
    // Taps report a page number, whereas m_scrollActionBlock receives raw strip positions.
    if (m_tapActionBlock)
        m_tapActionBlock(PZIcyclePaging::pageNumber(position, numberOfItems()));
}

void PZIcycleImageView::scrollViewDidEndDecelerating()
{
    if (width() <= 0 || numberOfItems() < 2)
        return;
    const int count = numberOfItems();
    const int n = count - 2;
    // With 7 positions, ending on 0 jumps to 5 and ending on 6 jumps to 1. p keeps the position
    // where the swipe ended, so the callback still gets 0 or 6.
    const int p = int(m_contentCollection->contentOffsetX() / width());
    if (p == 0)
        m_contentCollection->scrollToItem(n, false);
    else if (p > n)
        m_contentCollection->scrollToItem(1, false);
    updatePageIndex(PZIcyclePaging::pageNumber(p, count));
    if (m_scrollActionBlock)
        m_scrollActionBlock(p);
}

#include "moc_PZIcycleImageView.cpp"
