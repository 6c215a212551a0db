#pragma once
// One failed send of a batch coupon send: the customer, the coupon and why it failed, on a white
// card with 10 points of background between rows. Texts are shown as plain text, one line each.
// Owned by its table; GUI thread.

#include "ECBatchSendCouponsDataModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECSendCouponsFailedCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSendCouponsFailedCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    // Shows the record (through baseModel).
    void setFailure(const std::shared_ptr<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> &failure);

    QWidget *contentBG() const { return m_contentBG; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QWidget *lineView() const { return m_lineView; }
    QLabel *failedDecTitle() const { return m_failedDecTitle; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    std::shared_ptr<ECBatchSendCouponsFailureAsyncIssueCouponVoModel> m_failure;
    QWidget *m_contentBG = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QWidget *m_lineView = nullptr;
    QLabel *m_failedDecTitle = nullptr;
};
