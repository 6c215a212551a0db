#pragma once
// The failure row of the payment result page: the reason the payment failed, as the server or
// the pay request gave it. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementResultErrorCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSettlementResultErrorCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    QLabel *errorReasonLabel() const { return m_errorReasonLabel; }
    QString errorReason() const;
    void setErrorReason(const QString &reason);
    int preferredHeight(int width) const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_errorReasonLabel = nullptr;
};
