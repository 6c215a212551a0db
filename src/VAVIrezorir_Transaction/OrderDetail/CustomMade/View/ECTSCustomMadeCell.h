#pragma once
// A custom-made form's text row: the field's name and its value (wrapping), with a separator
// unless it is the form's last row. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

class QLabel;

class ECTSCustomMadeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kDetailInset = 111;

    explicit ECTSCustomMadeCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                QWidget *parent = nullptr);

    QLabel *cellTitlelabel() const { return m_cellTitlelabel; }
    QLabel *cellDetaillabel() const { return m_cellDetaillabel; }
    QWidget *cellSepLine() const { return m_cellSepLine; }

    void fill(const QNCommonCellModel &row);
    // The row's height at `width` for `row`.
    static double heightForRow(const QNCommonCellModel &row, double width);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_cellTitlelabel = nullptr;
    QLabel *m_cellDetaillabel = nullptr;
    QWidget *m_cellSepLine = nullptr;
};
