#pragma once
// One row of the quick-entry pop-over: a 22-point picture and a white title on the menu's dark
// body, a thin line under it, and a tap that reports the row's entry. GUI thread; owned by its
// menu.

#include "ECMenuModel.h"
#include "QNLine.h"

#include <QWidget>

#include <functional>

class QLabel;


class ECMenuCell : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(const ECMenuModel &model)>;

    explicit ECMenuCell(QWidget *parent = nullptr);

    ECMenuModel cellModel() const { return m_cellModel; }
    void setCellModel(const ECMenuModel &model);
    ActionBlock menuItemActionBlock() const { return m_menuItemActionBlock; }
    void setMenuItemActionBlock(ActionBlock block) { m_menuItemActionBlock = std::move(block); }
    bool lineHidden() const { return m_lineHidden; }
    void setLineHidden(bool hidden);

    QLabel *icon();
    QLabel *titleLabel();
    QNLineView *bottomLine();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    ECMenuModel m_cellModel;
    ActionBlock m_menuItemActionBlock;
    bool m_lineHidden = false;
    QLabel *m_icon = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNLineView *m_bottomLine = nullptr;
};
