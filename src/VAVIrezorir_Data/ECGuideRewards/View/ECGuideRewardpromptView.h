#pragma once
// The bar above the reward account: the note "仅支持特殊商品提成" and the "结算说明" button that asks
// for the settlement explanations. GUI thread.

#include <QWidget>

#include <functional>

class QPushButton;

class ECGuideRewardpromptView : public QWidget
{
    Q_OBJECT
public:
    explicit ECGuideRewardpromptView(QWidget *parent = nullptr);

    std::function<void()> guideRewardpromptDescBlock;
    QPushButton *contentButton() const { return m_contentButton; }
    QPushButton *promptButton() const { return m_promptButton; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_contentButton = nullptr;
    QPushButton *m_promptButton = nullptr;
};
