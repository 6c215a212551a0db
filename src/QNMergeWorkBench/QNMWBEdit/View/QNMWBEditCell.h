#pragma once
// The editor's row of one module: its entries as tiles with the remove mark, in the type's
// grid; a tap removes the entry from the module, a held tile dragged to another place moves it
// there (the last tile of a full common-functions grid stays, and its "全部" is no entry to remove). Without entries the row shows the type's empty text. The message-notice module's row
// says how to reach the notices once the block is off. The reuse identifier is the type's row
// class name. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNMWBEditModel.h"

#include <functional>

class QLabel;
class QNMWBTileGrid;

// The tile a module type shows an entry with, filled with a flag (the editor: remove; the
// sub-editors: remove, add or already chosen).
QWidget *qnmwbEditTile(QNMWBTileGrid *grid, uint moduleType, const QNMWBItemBaseModel &entry, uint flagType);
// The grid's columns and item size for a type's settings at `width`.
void qnmwbEditLayOutGrid(QNMWBTileGrid *grid, const QNMWBECustomModel &settings, double width, qint64 itemCount,
                         double left, double right);

class QNMWBEditCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static QNMWBEditCell *MWBEditCellWithTableView(QNTableView *tableView, const QNMWBEModelPtr &model);
    explicit QNMWBEditCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = {}, QWidget *parent = nullptr);

    QNMWBEModelPtr editModel() const { return m_model; }
    QNMWBTileGrid *collectionView() const { return m_grid; }
    QLabel *noDataLabel() const { return m_noDataLabel; }
    QLabel *noticeTitleLabel() const { return m_noticeTitle; }
    QLabel *noticeIconView() const { return m_noticeIcon; }
    QLabel *noticeSubTitleLabel() const { return m_noticeSubTitle; }
    // The row's bottom line (0.5 high; quick operations, data overview, common functions).
    QWidget *lineView() const { return m_lineView; }
    // Called after a tap removed an entry (a drag that moved one is not reported).
    std::function<void(const QNMWBEModelPtr &module)> deleteBlock;

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void place();
    bool isFixedTile(int index) const;

    QNMWBEModelPtr m_model;
    QNMWBTileGrid *m_grid = nullptr;
    QLabel *m_noDataLabel = nullptr;
    QWidget *m_noticeHint = nullptr;
    QLabel *m_noticeTitle = nullptr;
    QLabel *m_noticeIcon = nullptr;
    QLabel *m_noticeSubTitle = nullptr;
    QWidget *m_lineView = nullptr;
};
