#pragma once
// The 30-point notice above a customer's transactions that they cover the last year, with a
// button that closes it for good ("不再提示"): the button calls `closeAction` with the notice,
// then the notice removes itself. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECTransactionDetailsNearOneTips : public QWidget
{
    Q_OBJECT
public:
    explicit ECTransactionDetailsNearOneTips(QWidget *parent = nullptr);
    static ECTransactionDetailsNearOneTips *xibView(QWidget *parent = nullptr);

    QLabel *textLabel() const { return m_textLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

    std::function<void(ECTransactionDetailsNearOneTips *tips)> closeAction;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_textLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
