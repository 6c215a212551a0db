#pragma once
// The goods module's header row: the goods count. GUI thread; owned by its table, reused by
// class name.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementTotalGoodsHeaderCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementTotalGoodsHeaderCell(CellStyle style = CellStyle::Default,
                                                          const QString &reuseIdentifier = QString(),
                                                          QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
};
