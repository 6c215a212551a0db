#pragma once
// The customer picker's tip row: why the shown customer cannot be used, on a light red box with
// the exclamation mark. Owned by its table; GUI thread.

#include "ECBaseTableViewCell.h"

#include <QString>

class QLabel;

class ECSettlementSelectCustomerTipCell : public ECBaseTableViewCell
{
    Q_OBJECT
public:
    using ECBaseTableViewCell::ECBaseTableViewCell;

    QString errorTip() const { return m_errorTip; }
    void setErrorTip(const QString &errorTip);
    QLabel *contentLabel() const { return m_contentLabel; }
    QWidget *boxView() const { return m_box; }

protected:
    void addAllSubViewsToContentView(QWidget *contentView) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QString m_errorTip;
    QWidget *m_box = nullptr;
    QLabel *m_icon = nullptr;
    QLabel *m_contentLabel = nullptr;
};
