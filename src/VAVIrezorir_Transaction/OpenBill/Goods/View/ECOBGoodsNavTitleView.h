#pragma once
// The horizontal bar of goods groups under the billing goods list's search bar: one scrollable
// line of group titles ("全部" first) drawn from each group model's selection, and a switch
// button at its right end that opens the full group page. It keeps no selection of its own; the
// owner decides what a tap means and hands the bar its list again after every change. Subviews
// are built from the frame given at creation. A child of the goods list page; GUI thread.

#include "ECOBGoodsClassifyModel.h"
#include "QNMarkupLabel.h"

#include <QWidget>

#include <functional>

class QScrollArea;
class QNButton;

// One title of the bar.
class ECOBGoodsNavTitleCell : public QNMarkupLabel
{
    Q_OBJECT
public:
    explicit ECOBGoodsNavTitleCell(QWidget *parent = nullptr);

    ECOBGoodsClassifyModelPtr model() const { return m_model; }
    // A model shows its drawn title.
    void setModel(const ECOBGoodsClassifyModelPtr &model);

    std::function<void()> tapped;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECOBGoodsClassifyModelPtr m_model;
};

class ECOBGoodsNavTitleView : public QWidget
{
    Q_OBJECT
public:
    // Left and right insets of the titles and the gap between neighbours.
    static constexpr int kInset = 15;
    static constexpr int kGap = 10;

    explicit ECOBGoodsNavTitleView(const QRect &frame, QWidget *parent = nullptr);
    ~ECOBGoodsNavTitleView() override;

    QList<ECOBGoodsClassifyModelPtr> titleArray() const { return m_titleArray; }
    // Stores the groups and rebuilds every title from their selection.
    void setTitleArray(const QList<ECOBGoodsClassifyModelPtr> &titles);
    // Scrolls the title at `index` to the bar's horizontal centre; changes no model.
    void manualSelectItem(qsizetype index);

    std::function<void(qsizetype index, const QList<ECOBGoodsClassifyModelPtr> &titles)> didSelectItemBlock;
    std::function<void()> didSelectSwitchButtonBlock;

    QScrollArea *collectionView() const { return m_collectionView; }
    QNButton *switchButton() const { return m_switchButton; }
    QList<ECOBGoodsNavTitleCell *> cells() const { return m_cells; }

private:
    void reloadData();

    QScrollArea *m_collectionView = nullptr;
    QWidget *m_content = nullptr;
    QNButton *m_switchButton = nullptr;
    QWidget *m_bottomLine = nullptr;
    QList<ECOBGoodsClassifyModelPtr> m_titleArray;
    QList<ECOBGoodsNavTitleCell *> m_cells;
};
