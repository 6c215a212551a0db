#pragma once
// One product group of the apps tab and its search: the group's entries as icon tiles in a
// grid, five a line at the group's item size, with a thin line under them except for the last
// group. A tap on a tile reports (section, index, entry). GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNMWBApplyModel.h"

#include <functional>

class QNMWBTileGrid;

class QNMWBApplyCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "QNMWBApplyCell";
    static QNMWBApplyCell *ApplyCellWithTableView(QNTableView *tableView, const QNMWBApplyModelPtr &model, qint64 section);
    explicit QNMWBApplyCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = {},
                            QWidget *parent = nullptr);

    QNMWBApplyModelPtr applyModel() const { return m_applyModel; }
    qint64 section = 0;
    double containerHeight() const { return m_containerHeight; }
    double collectionViewHeight() const { return m_collectionViewHeight; }
    QWidget *containerView() const { return m_containerView; }
    QNMWBTileGrid *collectionView() const { return m_collectionView; }
    QWidget *lineView() const { return m_lineView; }
    std::function<void(qint64 section, int index, const QNMWBItemBaseModel &entry)> clickItemBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();

    QNMWBApplyModelPtr m_applyModel;
    double m_containerHeight = 0;
    double m_collectionViewHeight = 0;
    QWidget *m_containerView = nullptr;
    QNMWBTileGrid *m_collectionView = nullptr;
    QWidget *m_lineView = nullptr;
};
