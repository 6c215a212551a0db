#pragma once
// The new-retail filter's button bar: "重置" (tag 100) and "确定" (tag 101) side by side; a
// tap calls `bottomViewBlock` with the tapped button's tag. GUI thread; owned by the page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECNRGoodsFiliterBottomView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int ResetTag = 100;
    static constexpr int ConfirmTag = 101;

    explicit ECNRGoodsFiliterBottomView(QWidget *parent = nullptr);
    static ECNRGoodsFiliterBottomView *xibView() { return new ECNRGoodsFiliterBottomView; }

    std::function<void(int tag)> bottomViewBlock;
    QPushButton *resetButton() const { return m_resetButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_resetButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
};
