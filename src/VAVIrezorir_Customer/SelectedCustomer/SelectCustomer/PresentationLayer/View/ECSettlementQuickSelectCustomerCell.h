#pragma once
// The customer picker's banner row: "客户微信扫码，快捷获取身份" on the quick-scan picture. The
// whole row is the tap target; the picker sets its selection action. Owned by its table; GUI
// thread.

#include "ECBaseTableViewCell.h"

class QLabel;

class ECSettlementQuickSelectCustomerCell : public ECBaseTableViewCell
{
    Q_OBJECT
public:
    using ECBaseTableViewCell::ECBaseTableViewCell;

    QLabel *bannerView() const { return m_banner; }
    QLabel *titleLabel() const { return m_title; }

protected:
    void addAllSubViewsToContentView(QWidget *contentView) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_banner = nullptr;
    QLabel *m_title = nullptr;
};
