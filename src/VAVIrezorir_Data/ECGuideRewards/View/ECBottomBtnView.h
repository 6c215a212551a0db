#pragma once
// The bottom action bar of the reward pages: one wide rounded button, docked to the bottom of
// the view it is added to (60 high; 94 over a home indicator). A tap reaches actionBlock only
// while the button is enabled; disabled, the button shows at 40 % opacity. GUI thread.

#include <QWidget>

#include <functional>

class QPushButton;

class ECBottomBtnView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 60;
    static constexpr int kBarHeightWithHomeIndicator = 94;

    // Style 0 and 0: white title on the main colour.
    static ECBottomBtnView *buttonsViewWithFrame(const QRect &frame, const QString &buttonTitle, int buttonsViewStyle,
                                                 int bottomBtnStyle);

    // Adds the bar to `view`, pinned to its left, right and bottom; it follows the view's size.
    void addSuperView(QWidget *view);
    // Moves the bar's bottom `inset` above the view's bottom (a keyboard's height; 0 docks it).
    void setBottomInset(int inset);

    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const;
    QPushButton *button() const { return m_button; }

    std::function<void()> actionBlock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ECBottomBtnView(QWidget *parent = nullptr);
    void dock();

    QPushButton *m_button = nullptr;
    int m_bottomInset = 0;
};
