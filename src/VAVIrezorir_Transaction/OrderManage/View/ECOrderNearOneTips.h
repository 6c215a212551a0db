#pragma once
// The near-one-year tip above the order lists: a 30-point bar saying that the lists hold the last
// year's orders, with a close control. Closing runs closeAction with the bar, then the bar leaves
// its parent and goes. GUI thread; a child of the page that shows it.

#include <QWidget>

#include <functional>

class QLabel;
class QNButton;

class ECOrderNearOneTips : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kHeight = 30;

    explicit ECOrderNearOneTips(QWidget *parent = nullptr);
    // The bar as the layout builds it.
    static ECOrderNearOneTips *xibView();

    std::function<void(ECOrderNearOneTips *tips)> closeAction;

    QLabel *textLabel() const { return m_textLabel; }
    QNButton *closeButton() const { return m_closeButton; }

    // The close control's tap (named apart from the closeAction callback it runs).
    void closeTipsAction(bool);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_textLabel = nullptr;
    QNButton *m_closeButton = nullptr;
};
