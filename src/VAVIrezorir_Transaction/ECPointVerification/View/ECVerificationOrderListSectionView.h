#pragma once
// The row between the orders that carry the searched pickup code and the pickup person's other
// parcels: "同一提货人其余待核销包裹：" followed by their number, which the list page writes into
// countLabel. 44 points high in the list. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECVerificationOrderListSectionView : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECVerificationOrderListSectionView(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *countLabel() const { return m_countLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QLabel *m_countLabel = nullptr;
};
