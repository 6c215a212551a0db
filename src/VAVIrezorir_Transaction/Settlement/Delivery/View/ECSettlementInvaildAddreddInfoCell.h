#pragma once
// The warning under a receiver address the order cannot be delivered to: a warning mark and the
// row's text. Sends nothing. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementInvaildAddreddInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementInvaildAddreddInfoCell(CellStyle style = CellStyle::Default,
                                                            const QString &reuseIdentifier = QString(),
                                                            QWidget *parent = nullptr);

    QLabel *iconView() const { return m_icon; }
    QLabel *infoLabel() const { return m_infoLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_icon = nullptr;
    QLabel *m_infoLabel = nullptr;
};
