#pragma once
// The goods module's footer row: "合计" and the goods total. GUI thread; owned by its table,
// reused by class name.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementTotalGoodsFooterCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementTotalGoodsFooterCell(CellStyle style = CellStyle::Default,
                                                          const QString &reuseIdentifier = QString(),
                                                          QWidget *parent = nullptr);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
};
