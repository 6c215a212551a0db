#pragma once
// A row of a promoter group: label on the left, value on the right, 20 high, plain text; its
// line stays hidden. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECMyCustomerDetailDistributionCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECMyCustomerDetailDistributionCell(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *detailLabel() const { return m_detailLabel; }
    QWidget *lineView() const { return m_lineView; }

    // Fills the row from the group's entry (the table's rows are entries of a group).
    void fill(const QString &lable, const QString &value);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QWidget *m_lineView = nullptr;
};
