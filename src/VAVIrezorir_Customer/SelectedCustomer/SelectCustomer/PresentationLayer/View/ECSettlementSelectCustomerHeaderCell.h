#pragma once
// The customer picker's header row: where the shown customer came from ("搜索结果", "扫码结果",
// "已选客户"). Owned by its table; GUI thread.

#include "ECBaseTableViewCell.h"

#include <QString>

class QLabel;

class ECSettlementSelectCustomerHeaderCell : public ECBaseTableViewCell
{
    Q_OBJECT
public:
    using ECBaseTableViewCell::ECBaseTableViewCell;

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QLabel *contentLabel() const { return m_contentLabel; }

protected:
    void addAllSubViewsToContentView(QWidget *contentView) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_title;
    QLabel *m_contentLabel = nullptr;
};
