#pragma once
// The tip row of the rider tip sheet: its title, the amount field (in yuan) and the unit. Filled
// with the sheet's tip row: the row's key titles it ("加小费" when empty), its value becomes the
// field's grey placeholder. The field keeps what the merchant typed until the sheet empties it.
// GUI thread; owned by the sheet, which reuses the one cell.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

class QLabel;
class QLineEdit;

class ECCityPackageTipsInputCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCityPackageTipsInputCell(CellStyle style = CellStyle::Default,
                                        const QString &reuseIdentifier = QStringLiteral("ECCityPackageTipsInputCell"),
                                        QWidget *parent = nullptr);

    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    QLineEdit *cellInputTextField() const { return m_cellInputTextField; }
    QLabel *cellUnitLabel() const { return m_cellUnitLabel; }

    void dataFill(const QNCommonCellModelPtr &row);

protected:
    using QNBaseTableViewCell::dataFill;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellTitleLabel = nullptr;
    QLineEdit *m_cellInputTextField = nullptr;
    QLabel *m_cellUnitLabel = nullptr;
};
