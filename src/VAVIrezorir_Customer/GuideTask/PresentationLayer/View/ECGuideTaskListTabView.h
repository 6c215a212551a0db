#pragma once
// The ended tab's chip bar: one chip per quest status (all, not completed, completed) in one row
// with insets 12/10/12/10 and 10 points between chips, the first chosen at start. Choosing the
// chosen chip again changes and redraws nothing, but every tap still reports the chip at the
// chosen index and that index. GUI thread; owned by its chip page.

#include "ECGuideTaskPageModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECGuideTaskListTabItemCell;

class ECGuideTaskListTabView : public QWidget
{
    Q_OBJECT
public:
    using ClickBlock = std::function<void(const ECGuideTaskPageTabModel &chip, int index)>;

    static ECGuideTaskListTabView *tabViewWithDataList(const QList<ECGuideTaskPageTabModel> &dataList,
                                                       ClickBlock clickBlock, QWidget *parent = nullptr);

    explicit ECGuideTaskListTabView(QWidget *parent = nullptr);

    const QList<ECGuideTaskPageTabModel> &dataList() const { return m_dataList; }
    void setDataList(const QList<ECGuideTaskPageTabModel> &dataList);
    void setClickBlock(ClickBlock block) { m_clickBlock = std::move(block); }
    int selectedIndex() const { return m_selectedIndex; }

    // Pins the bar over its parent's top edge, full width, 49 points high.
    void makeConstraints();
    // Chooses chip `index`; the chosen one again changes nothing.
    void selectedActionWithIndex(int index);

    QList<ECGuideTaskListTabItemCell *> cells() const { return m_cells; }
    // How often the chips were drawn anew from the data (tests see a redraw that should not be).
    int reloadCount() const { return m_reloadCount; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void layoutCells();
    void chipTapped(int index);

    QList<ECGuideTaskPageTabModel> m_dataList;
    QList<ECGuideTaskListTabItemCell *> m_cells;
    ClickBlock m_clickBlock;
    int m_selectedIndex = 0;
    int m_reloadCount = 0;
};
