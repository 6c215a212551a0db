/*
 * Runs the row of sort choices. addSorts replaces the items, lays them out and then taps the first
 * one in code; real taps go through the same sortBtnAction, which settles the item states before
 * calling sortBlock. An item's index travels in its button's tag and its state in a property on
 * its container, so both can be read back from the widgets. sortBlock must be set before addSorts,
 * or the first choice goes unreported.
 */
#include "ECGoodsGoodsHotSellSortView.h"

#include "ECPurchaseGoodsStyle.h"
#include "QNImageAsset.h"
#include "QNSidewaysScroll.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>

#include <cmath>

namespace PGS = ECPurchaseGoodsStyle;

namespace {
constexpr int kHotSortMaxVisible = 5;
constexpr int kHotSortArrowSide = 15;
// Offset between index and tag: item 3 carries 1003. A button without the property reads as 0,
// which gives index -1000 and is turned away by sortBtnAction.
constexpr int kHotSortButtonTagBase = 1000;

QString hotSortArrowFor(int state)
{
    switch (state) {
    case 1:
        return QN_PICTURE("ECHotGoods_sortUp");
    case 2:
        return QN_PICTURE("ECHotGoods_sortDown");
    default:
        return QN_PICTURE("ECHotGoods_sortDefault");
    }
}
} // namespace

ECGoodsGoodsHotSellSortView::ECGoodsGoodsHotSellSortView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    PGS::setBackground(this, PGS::theme(PGS::kWhiteId));
    m_scrollow = new QScrollArea(this);
    m_scrollow->setObjectName(QStringLiteral("hotGoodsSortScroll"));
    m_scrollow->setFrameShape(QFrame::NoFrame);
    m_scrollow->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_scrollow->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_content = new QWidget;
    PGS::setBackground(m_content, PGS::theme(PGS::kWhiteId));
    m_scrollow->setWidget(m_content);
    // layoutItems sizes the content by hand; a resizable scroll area would fit it to the viewport
    // itself.
    m_scrollow->setWidgetResizable(false);
    QNSidewaysScroll::passVerticalWheel(m_scrollow);
}

double ECGoodsGoodsHotSellSortView::getWidth(const QString &title)
{
    // Measured with the same font as the item titles. The two must change together, or titles are
    // cut and arrows misplaced.
    return QFontMetricsF(PGS::systemFont(PGS::kHotSortFontSize)).horizontalAdvance(title);
}

void ECGoodsGoodsHotSellSortView::addSorts(const QStringList &titles)
{
    // Deleting the container also deletes its title, arrow and button, which are its children.
    for (Item &item : m_items)
        delete item.container;
    m_items.clear();
    m_currentButton = nullptr;
    // One item widget per choice: past kMaxSorts an answer's choices are not built (the first
    // are offered), so that a huge answer cannot hold the page.
    for (int i = 0; i < qMin(int(titles.size()), kMaxSorts); ++i) {
        Item item;
        loadItemView(item, titles.at(i), kHotSortButtonTagBase + i);
        // Appended before setState, which finds the item by its index in m_items.
        m_items.append(item);
        setState(i, 0);
    }
    layoutItems();
    // The first choice is made at once (descending); with no choice offered nothing is tapped.
    if (!m_items.isEmpty())
        sortBtnAction(m_items.first().button);
}

void ECGoodsGoodsHotSellSortView::loadItemView(Item &item, const QString &title, int tag)
{
    item.container = new QWidget(m_content);
    item.title = new QLabel(title, item.container);
    // The title is server text; plain format keeps the label from detecting and rendering markup
    // in it.
    item.title->setTextFormat(Qt::PlainText);
    item.title->setFont(PGS::systemFont(PGS::kHotSortFontSize));
    item.title->setAttribute(Qt::WA_TransparentForMouseEvents);
    item.arrow = new QLabel(item.container);
    item.arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
    item.button = new QPushButton(item.container);
    item.button->setObjectName(QStringLiteral("hotGoodsSort%1").arg(tag - kHotSortButtonTagBase));
    item.button->setFlat(true);
    item.button->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    item.button->setProperty("qnTag", tag);
    // The pointer is copied for the lambda because item refers to a local of addSorts that is gone
    // by the time of a click.
    QPushButton *button = item.button;
    connect(button, &QPushButton::clicked, this, [this, button] { sortBtnAction(button); });
    // Widgets added to a parent that is already visible stay hidden until shown, and addSorts may
    // run on a visible bar.
    item.container->show();
    item.title->show();
    item.arrow->show();
    item.button->show();
}

// The index is not checked here; callers pass one that lies within m_items.
void ECGoodsGoodsHotSellSortView::setState(int index, int state)
{
    Item &item = m_items[index];
    item.container->setProperty("qnState", state);
    PGS::setTextColor(item.title, PGS::theme(state == 0 ? PGS::kMainTwoId : PGS::kMainOneId));
    item.arrowImage = hotSortArrowFor(state);
    item.arrow->setPixmap(QPixmap::fromImage(
        QNImageAsset::imageNamed(item.arrowImage, QSize(kHotSortArrowSide, kHotSortArrowSide))));
}

int ECGoodsGoodsHotSellSortView::stateAt(int index) const
{
    // An index out of range reads as 0, the same as an item not chosen.
    return index >= 0 && index < m_items.size() ? m_items.at(index).container->property("qnState").toInt() : 0;
}

QString ECGoodsGoodsHotSellSortView::arrowImageAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).arrowImage : QString();
}

QPushButton *ECGoodsGoodsHotSellSortView::buttonAt(int index) const
{
    return index >= 0 && index < m_items.size() ? m_items.at(index).button : nullptr;
}

void ECGoodsGoodsHotSellSortView::sortBtnAction(QPushButton *button)
{
    if (!button)
        return;
    const int index = button->property("qnTag").toInt() - kHotSortButtonTagBase;
    if (index < 0 || index >= m_items.size())
        return;
    if (button == m_currentButton) {
        // A further tap on the chosen item turns 2 into 1 and 1 back into 2.
        setState(index, stateAt(index) == 1 ? 2 : 1);
    } else {
        if (m_currentButton) {
            // The item left behind goes back to 0, so at most one item shows a direction.
            const int previous = m_currentButton->property("qnTag").toInt() - kHotSortButtonTagBase;
            if (previous >= 0 && previous < m_items.size())
                setState(previous, 0);
        }
        m_currentButton = button;
        // A newly chosen item starts at 2, whatever direction it had when it was last chosen.
        setState(index, 2);
    }
    // Called last, so a receiver that asks stateAt or currentButton already sees the new choice.
    if (sortBlock)
        sortBlock(index, quint64(stateAt(index)));
}

void ECGoodsGoodsHotSellSortView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutItems();
}

void ECGoodsGoodsHotSellSortView::layoutItems()
{
    m_scrollow->setGeometry(rect());
    const int count = int(m_items.size());
    if (count == 0) {
        m_content->resize(width(), height());
        return;
    }
    // Up to five items share the width and more run past it: at width 375, three items get 125
    // each and fill the bar, while seven get 75 each and make 525 of content to scroll.
    m_itemWidth = width() / qMin(count, kHotSortMaxVisible);
    for (int i = 0; i < count; ++i) {
        Item &item = m_items[i];
        item.container->setGeometry(i * m_itemWidth, 0, m_itemWidth, height());
        const int titleWidth = int(std::ceil(getWidth(item.title->text())));
        // Ten pixels left of the middle leave room for the arrow. With an item width of 75 the
        // centre is 27; a title 40 wide starts at 7 and the arrow at 52, five pixels after it. The
        // +1 is needed because right() is the last pixel inside the rectangle.
        const int centre = m_itemWidth / 2 - 10;
        item.title->setGeometry(centre - titleWidth / 2, 0, titleWidth, height());
        item.arrow->setGeometry(item.title->geometry().right() + 1 + 5, (height() - kHotSortArrowSide) / 2, kHotSortArrowSide,
                                kHotSortArrowSide);
        item.button->setGeometry(0, 0, m_itemWidth, height());
        // The transparent button must lie above the labels to take clicks over the whole item.
        item.button->raise();
    }
    m_content->resize(count * m_itemWidth, height());
}

#include "moc_ECGoodsGoodsHotSellSortView.cpp"
