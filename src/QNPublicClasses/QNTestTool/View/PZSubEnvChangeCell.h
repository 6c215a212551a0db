#pragma once
// One sub-environment header row: its key, value and description, and the buttons "删除",
// "编辑" and "配置子环境" / "清除子环境". A tap hands the action code (0 delete, 1 edit, 2
// enable or disable), the model and the row to `clickButtonBlock`. GUI thread; owned by its table.

#include "PZSubEnvChangeModel.h"
#include "QNIndexPath.h"
#include "QNTableViewCell.h"

#include <functional>

class QLabel;
class QPushButton;
class QNTableView;

class PZSubEnvChangeCell : public QNTableViewCell
{
    Q_OBJECT
public:
    using ClickButtonBlock = std::function<void(uint code, const PZSubEnvChangeModelPtr &model, const QNIndexPath &indexPath)>;

    PZSubEnvChangeCell();
    static PZSubEnvChangeCell *subEnvCellWithTableView(QNTableView *tableView);

    void setUpModel(const PZSubEnvChangeModelPtr &model, const QNIndexPath &indexPath);
    ClickButtonBlock clickButtonBlock;

    PZSubEnvChangeModelPtr model() const { return m_model; }
    QLabel *keyLabel() const { return m_keyLabel; }
    QLabel *valueLabel() const { return m_valueLabel; }
    QLabel *descLabel() const { return m_descLabel; }
    QPushButton *deleteButton() const { return m_deleteButton; }
    QPushButton *editButton() const { return m_editButton; }
    QPushButton *useButton() const { return m_useButton; }

    // The row's height for the page width, from its wrapped texts.
    int heightForWidth(int width) const override;
    bool hasHeightForWidth() const override { return true; }

private:
    void setUp();
    void fire(uint code);

    PZSubEnvChangeModelPtr m_model;
    QNIndexPath m_indexPath;
    QLabel *m_keyLabel = nullptr;
    QLabel *m_valueLabel = nullptr;
    QLabel *m_descLabel = nullptr;
    QPushButton *m_deleteButton = nullptr;
    QPushButton *m_editButton = nullptr;
    QPushButton *m_useButton = nullptr;
};
