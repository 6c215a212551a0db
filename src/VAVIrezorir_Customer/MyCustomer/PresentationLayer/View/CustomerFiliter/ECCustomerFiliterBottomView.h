#pragma once
// The customer filters' button bar: the left button (clear or reset) reports tag 100, the right
// one tag 101, through `bottomViewBlock`. Each page sets the titles it shows. GUI thread; owned
// by its page.

#include <QString>
#include <QWidget>

#include <functional>

class QPushButton;

class ECCustomerFiliterBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int LeftTag = 100;
    static constexpr int RightTag = 101;

    explicit ECCustomerFiliterBottomView(QWidget *parent = nullptr);
    static ECCustomerFiliterBottomView *xibView() { return new ECCustomerFiliterBottomView; }

    std::function<void(int tag)> bottomViewBlock;
    QPushButton *leftBtn() const { return m_leftBtn; }
    QPushButton *rightBtn() const { return m_rightBtn; }
    QString leftTitle() const;
    QString rightTitle() const;
    void setLeftTitle(const QString &title);
    void setRightTitle(const QString &title);
    void buttonAction(int tag);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_leftBtn = nullptr;
    QPushButton *m_rightBtn = nullptr;
};
