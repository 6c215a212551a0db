#pragma once
// The head of the coupon fold-out: "共%d张" with the number of coupons and a close control,
// whose tap hands the button to closeAction. GUI thread; owned by the fold-out's table.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECRechargeCouponHeader : public QWidget
{
    Q_OBJECT
public:
    explicit ECRechargeCouponHeader(QWidget *parent = nullptr);

    int count() const { return m_count; }
    void setCount(int count);
    std::function<void(QPushButton *button)> closeAction;

    QLabel *cellCountLabel() const { return m_cellCountLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

    void closeAction_(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    int m_count = 0;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_cellCountLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
