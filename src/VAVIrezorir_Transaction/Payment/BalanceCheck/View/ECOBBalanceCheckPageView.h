#pragma once
// The horizontal carousel of the balance-use check's QR codes: fixed-size items side by side,
// the current one centred and the others drawn smaller and faded; a drag moves to the next or
// the previous item, a tap reports the item under it. Not looping. Asks its owner for the
// number of items and fills a cell per item through `fillItem`. GUI thread; owns its cells.

#include <QList>
#include <QWidget>

#include <functional>

class ECOBBalanceCheckCollectionViewCell;

class ECOBBalanceCheckPageView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOBBalanceCheckPageView(QWidget *parent = nullptr);

    std::function<int()> numberOfItems;
    std::function<void(ECOBBalanceCheckCollectionViewCell *cell, int index)> fillItem;
    std::function<void(ECOBBalanceCheckCollectionViewCell *cell, int index)> didSelectItem;

    int itemSide = 240;
    int itemGap = 15;
    double sideInset = 67.5;

    int currentIndex() const { return m_current; }
    void scrollToIndex(int index);
    void reloadData();
    QList<ECOBBalanceCheckCollectionViewCell *> cells() const { return m_cells; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void layoutCells();

    QList<ECOBBalanceCheckCollectionViewCell *> m_cells;
    int m_current = 0;
    QPoint m_pressPos;
    bool m_pressed = false;
};
