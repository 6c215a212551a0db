#pragma once
// One order fact of the payment result page: the row's key on the left, its value on the right.
// GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

class QLabel;

class ECSettlementResultInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementResultInfoCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *rightContentLabel() const { return m_rightContentLabel; }

    // Shows the row's key and value (none: both empty).
    void setRowModel(const QNCommonCellModelPtr &row);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_leftTitleLabel = nullptr;
    QLabel *m_rightContentLabel = nullptr;
};
