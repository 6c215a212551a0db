#pragma once
// The bottom bar of the revisit customer pages. Count mode (enableSelect NO, the to-visit list):
// "批量回访" and the customer count, the whole bar one tap target (block with 0). Selection mode
// (the batch page): only the send-coupons button, enabled once a customer is chosen (block with
// 1). GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECRevisitBatchOperationView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 50;

    explicit ECRevisitBatchOperationView(QWidget *parent = nullptr);

    std::function<void(qint64 index)> didClickOperationViewBlock;

    bool enableSelect() const { return m_enableSelect; }
    void setEnableSelect(bool enable);
    bool enableClickSendButton() const { return m_enableClickSendButton; }
    void setEnableClickSendButton(bool enable);

    QLabel *batchLabel() const { return m_batchLabel; }
    QLabel *batchTip() const { return m_batchTip; }
    QPushButton *sendCouponButton() const { return m_sendCouponButton; }

    void didClickSendCouponButtonAction(QPushButton *button);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QLabel *m_batchLabel = nullptr;
    QLabel *m_batchTip = nullptr;
    QPushButton *m_sendCouponButton = nullptr;
    bool m_enableSelect = false;
    bool m_enableClickSendButton = false;
};
