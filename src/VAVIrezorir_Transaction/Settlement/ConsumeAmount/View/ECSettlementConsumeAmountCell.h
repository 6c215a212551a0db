#pragma once
// One row of the consume amount module: its title on the left, the amount on the right. Rows
// do not highlight when touched. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementConsumeAmountCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementConsumeAmountCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                           QWidget *parent = nullptr);

    QLabel *keyLabel() const { return m_keyLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QLabel *m_keyLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
