#pragma once
// The select-all bar above a goods list of the ship and stock-up pages: "全选" / "取消全选" and
// "已选 N 个". A tap on the button flips the state and tells the list through selectAllblock.
// GUI thread; owned by its list.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECOrderGoodsListHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOrderGoodsListHeaderView(QWidget *parent = nullptr);

    QPushButton *selectBtn() const { return m_selectBtn; }
    QLabel *countLabel() const { return m_countLabel; }

    int selectCount() const { return m_selectCount; }
    void setSelectCount(int count);
    bool isCheckAll() const { return m_isCheckAll; }
    void setIsCheckAll(bool all);
    void setSelectAllblock(std::function<void(bool)> block) { m_selectAllblock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void selectAction();
    void updateButton();

    QPushButton *m_selectBtn = nullptr;
    QLabel *m_countLabel = nullptr;
    int m_selectCount = 0;
    bool m_isCheckAll = false;
    std::function<void(bool)> m_selectAllblock;
};
