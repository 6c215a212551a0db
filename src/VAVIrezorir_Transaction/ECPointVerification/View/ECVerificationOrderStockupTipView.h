#pragma once
// The hint over the stock-up tab: "同一提货人未备货的商品，可一键操作备货并完成核销" with its
// icon, and a close button that calls `closeBlock`; the list page then folds the hint away and
// remembers that the user closed it. GUI thread; owned by its list page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECVerificationOrderStockupTipView : public QWidget
{
    Q_OBJECT
public:
    using CloseBlock = std::function<void()>;

    explicit ECVerificationOrderStockupTipView(QWidget *parent = nullptr);

    QPushButton *tipBtn() const { return m_tipBtn; }
    QPushButton *closeBtn() const { return m_closeBtn; }
    CloseBlock closeBlock() const { return m_closeBlock; }
    void setCloseBlock(CloseBlock block) { m_closeBlock = std::move(block); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_tipBtn = nullptr;
    QPushButton *m_closeBtn = nullptr;
    CloseBlock m_closeBlock;
};
