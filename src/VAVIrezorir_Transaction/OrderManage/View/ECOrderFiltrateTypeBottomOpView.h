#pragma once
// The filter page's bottom bar: the left button resets ("重置", code 100) or cancels ("取消",
// code 102), the right one confirms (code 101). Each tap reports its button's code through
// bottomViewBlock. GUI thread; owned by the filter page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECOrderFiltrateTypeBottomOpView : public QWidget
{
    Q_OBJECT
public:
    static constexpr qint64 kResetCode = 100;
    static constexpr qint64 kConfirmCode = 101;
    static constexpr qint64 kCancelCode = 102;

    explicit ECOrderFiltrateTypeBottomOpView(QWidget *parent = nullptr);

    QPushButton *restBtn() const { return m_restBtn; }
    QPushButton *confirmBtn() const { return m_confirmBtn; }
    bool showReset() const { return m_showReset; }
    void setShowReset(bool showReset);
    void setBottomViewBlock(std::function<void(qint64 code)> block) { m_bottomViewBlock = std::move(block); }

    // Reports the tapped button's code.
    void buttonAction(QPushButton *button);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_restBtn = nullptr;
    QPushButton *m_confirmBtn = nullptr;
    bool m_showReset = false;
    std::function<void(qint64 code)> m_bottomViewBlock;
};
