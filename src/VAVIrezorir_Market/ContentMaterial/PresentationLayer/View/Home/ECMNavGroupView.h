#pragma once
// The group navigation of the material home: one horizontally scrolling row with the title of
// every material group and, at its right end, the button that opens the group category page.
// The chosen group is marked in the group records themselves (isSelected); the view keeps no
// index of its own. Choosing a group (a tap, or manualSelectItem) centres it in the row and,
// unless it was already the chosen one, marks it, redraws the row and reports it through
// didSelectItemBlock. GUI thread; owned by the home page.

#include "ECMGroupClassifyModel.h"

#include <QList>
#include <QWidget>

#include <functional>

class ECMGoodsNavTitleCell;
class QPushButton;
class QScrollArea;

class ECMNavGroupView : public QWidget
{
    Q_OBJECT
public:
    using GroupList = QList<ECMGroupClassifyModelPtr>;

    // The frame's size must be known here: the row is laid out from it.
    explicit ECMNavGroupView(const QRect &frame, QWidget *parent = nullptr);
    ~ECMNavGroupView() override;

    const GroupList &titleArray() const { return m_titleArray; }
    void setTitleArray(const GroupList &titleArray);

    std::function<void(qint64 index, const GroupList &groups)> didSelectItemBlock;
    std::function<void()> didSelectSwitchButtonBlock;

    QScrollArea *collectionView() const { return m_collectionView; }
    QPushButton *switchButton() const { return m_switchButton; }
    // The row's cell of group `index`, or null.
    ECMGoodsNavTitleCell *cellAt(int index) const;

    // Chooses the group at `index` as a tap on it would; an index outside the list (an empty
    // list above all) chooses nothing.
    void manualSelectItem(qint64 index);
    void didClickSwitchButtonAction();
    // The tap handler of the row.
    void didSelectItemAtIndex(qint64 index);

private:
    void createSubViews();
    void reloadData();
    void scrollItemToCentre(qint64 index);

    GroupList m_titleArray;
    QScrollArea *m_collectionView = nullptr;
    QWidget *m_row = nullptr;
    QPushButton *m_switchButton = nullptr;
    QWidget *m_lineView = nullptr;
    QList<ECMGoodsNavTitleCell *> m_cells;
};
