#pragma once
// The detail's goods block: the form's prescribed goods as one row of the detail table, drawn
// by an inner table that never scrolls (header: "处方药" with the form's number to copy; one
// goods row per line, 82 points, the last 80), so the block always shows every line; wheel
// turns on it scroll the page's table instead. A tap on a goods row goes to the delegate.
// GUI thread; owned and reused by its table.

#include "ECPrescriptionsModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class ECPrescriptionsGoodsDetailCell;

class ECPrescriptionsGoodsDetailCellDelegate
{
public:
    virtual ~ECPrescriptionsGoodsDetailCellDelegate() = default;
    virtual void goodsItemSelect(ECPrescriptionsGoodsDetailCell *cell, const ECPrescriptionsMedicalGoodsInfosModel &goodsModel,
                                 const QNIndexPath &indexPath)
    {
        Q_UNUSED(cell);
        Q_UNUSED(goodsModel);
        Q_UNUSED(indexPath);
    }
};

class ECPrescriptionsGoodsDetailCell : public QNBaseTableViewCell,
                                       public QNTableViewDataSource,
                                       public QNTableViewDelegate
{
    Q_OBJECT
public:
    explicit ECPrescriptionsGoodsDetailCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    ~ECPrescriptionsGoodsDetailCell() override;

    static ECPrescriptionsGoodsDetailCell *cellFromTableView(QNTableView *tableView);
    // 82 × count + 38: the 40-point header, 82 points a row, the last one 80.
    static double heightForCount(qsizetype count);

    QNTableView *tableView() const { return m_tableView; }
    ECPrescriptionsGoodsDetailCellDelegate *delegate = nullptr;

    // Set before itemsList: the header reads it.
    ECPrescriptionsModelPtr detailModel;
    const QList<ECPrescriptionsMedicalGoodsInfosModel> &itemsList() const { return m_itemsList; }
    // Stores the lines and reloads the inner table.
    void setItemsList(const QList<ECPrescriptionsMedicalGoodsInfosModel> &items);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForHeaderInSection(QNTableView *tableView, int section) override;
    double tableViewHeightForFooterInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForHeaderInSection(QNTableView *tableView, int section) override;
    QWidget *tableViewViewForFooterInSection(QNTableView *tableView, int section) override;
    void tableViewDidSelectRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QNTableView *m_tableView = nullptr;
    QList<ECPrescriptionsMedicalGoodsInfosModel> m_itemsList;
    // The lines as the goods rows hold them: each row's model stays alive while it shows.
    QList<std::shared_ptr<ECPrescriptionsMedicalGoodsInfosModel>> m_rowModels;
};
