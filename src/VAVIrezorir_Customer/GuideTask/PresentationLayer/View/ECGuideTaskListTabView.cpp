/*
 * Keeps a row of chips in step with a list of records and remembers which one is chosen. Choosing
 * flips the isSelected flags in the list, and reloadData then copies the records into the chips by
 * position, so both lists must keep the same order. A tap updates the choice first and calls the
 * click block afterwards; selectedActionWithIndex alone never calls it.
 */
#include "ECGuideTaskListTabView.h"

#include "ECGuideTaskListTabItemCell.h"
#include "ECGuideTaskStyle.h"

#include <QPointer>

ECGuideTaskListTabView *ECGuideTaskListTabView::tabViewWithDataList(const QList<ECGuideTaskPageTabModel> &dataList,
                                                                    ClickBlock clickBlock, QWidget *parent)
{
    auto *view = new ECGuideTaskListTabView(parent);
    view->setClickBlock(std::move(clickBlock));
    view->setDataList(dataList);
    return view;
}

ECGuideTaskListTabView::ECGuideTaskListTabView(QWidget *parent)
    : QWidget(parent)
{
    ECGuideTaskStyle::paint(this, ECGuideTaskStyle::theme(ECGuideTaskStyle::kPageTheme));
}

void ECGuideTaskListTabView::setDataList(const QList<ECGuideTaskPageTabModel> &dataList)
{
    m_dataList = dataList;
    // The first flagged record wins; with none flagged, or an empty list, the index is 0, which is
    // why later uses check it against the size.
    m_selectedIndex = 0;
    for (int i = 0; i < m_dataList.size(); ++i) {
        if (m_dataList.at(i).isSelected) {
            m_selectedIndex = i;
            break;
        }
    }
    qDeleteAll(m_cells);
    m_cells.clear();
    for (int i = 0; i < m_dataList.size(); ++i) {
        auto *cell = new ECGuideTaskListTabItemCell(this);
        QPointer<ECGuideTaskListTabView> self(this);
        cell->tapped = [self, i] {
            if (self)
                self->chipTapped(i);
        };
        // A child added to a parent that is already visible stays hidden until it is shown
        // explicitly.
        cell->show();
        m_cells.append(cell);
    }
    reloadData();
}

void ECGuideTaskListTabView::makeConstraints()
{
    // The width is read once here, so the bar follows a later resize of its parent only if this is
    // called again.
    if (QWidget *host = parentWidget())
        setGeometry(0, 0, host->width(), int(ECGuideTaskStyle::kChipBarHeight));
    raise();
}

void ECGuideTaskListTabView::chipTapped(int index)
{
    selectedActionWithIndex(index);
    if (m_clickBlock && m_selectedIndex >= 0 && m_selectedIndex < m_dataList.size())
        m_clickBlock(m_dataList.at(m_selectedIndex), m_selectedIndex);
}

void ECGuideTaskListTabView::selectedActionWithIndex(int index)
{
    if (index == m_selectedIndex || index < 0 || index >= m_dataList.size())
        return;
    if (m_selectedIndex >= 0 && m_selectedIndex < m_dataList.size())
        m_dataList[m_selectedIndex].isSelected = false;
    m_dataList[index].isSelected = true;
    m_selectedIndex = index;
    reloadData();
}

void ECGuideTaskListTabView::reloadData()
{
    ++m_reloadCount;
    for (int i = 0; i < m_cells.size() && i < m_dataList.size(); ++i)
        m_cells.at(i)->setUpModel(m_dataList.at(i));
    // Placing comes after filling because each chip's width depends on its new title.
    layoutCells();
}

void ECGuideTaskListTabView::layoutCells()
{
    // Chips 60 and 80 wide start at 10 and 80, and the next would start at 170.
    int x = 10;
    const int top = 12;
    const int height = int(ECGuideTaskStyle::kChipBarHeight) - 24;
    for (ECGuideTaskListTabItemCell *cell : std::as_const(m_cells)) {
        const int w = cell->preferredWidth();
        cell->setGeometry(x, top, w, height);
        x += w + 10;
    }
}

void ECGuideTaskListTabView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCells();
}

#include "moc_ECGuideTaskListTabView.cpp"
