#pragma once
// The floating tip card near the bottom of the group list: a line that says what groups are and
// a close button. Rounded (5) and clipped. The close removes the card and its container until
// the tab is built again; nothing is stored. GUI thread; owned by its container.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECCustomerGroupBottomTipView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerGroupBottomTipView(QWidget *parent = nullptr);

    QLabel *tipLabel() const { return m_tipLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    std::function<void()> closeBlock;

    void didClickCloseButtonAction(QPushButton *button);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_tipLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
