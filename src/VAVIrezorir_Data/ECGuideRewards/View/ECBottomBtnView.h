#pragma once
// The bottom action bar of the reward pages: one wide rounded button, docked to the bottom of
// the view it is added to (60 high; 94 over a home indicator, the button still 10 below the
// top). The button's colours follow bottomBtnStyle (0 to 4; 4 takes titleColor, boderColor and
// backgroundColor); only style 0 shows the disabled state (40 % opacity), but in every style a
// disabled button ignores taps. GUI thread.

#include <QColor>
#include <QFont>
#include <QPointer>
#include <QWidget>

#include <functional>
#include <optional>

class QPushButton;
class QVariantAnimation;

class ECBottomBtnView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kBarHeight = 60;
    static constexpr int kBarHeightWithHomeIndicator = 94;

    static ECBottomBtnView *buttonsViewWithFrame(const QRect &frame, const QString &buttonTitle, int buttonsViewStyle,
                                                 int bottomBtnStyle);

    // 60, or 94 on a device with a home indicator.
    static int barHeight();

    // Adds the bar to `view`, pinned to its left, right and bottom; it follows the view's size.
    void addSuperView(QWidget *view);
    // Moves the bar's bottom `inset` above the view's bottom (a keyboard's height; 0 docks it),
    // over `seconds` when given (the keyboard's own animation), else at once; from where the bar
    // is, ending a slide still under way.
    void setBottomInset(int inset, double seconds = 0);

    void setButtonEnabled(bool enabled);
    bool isButtonEnabled() const { return m_buttonEnabled; }
    QPushButton *button() const { return m_button; }

    int buttonsViewStyle() const { return m_buttonsViewStyle; }
    int bottomBtnStyle() const { return m_bottomBtnStyle; }
    // Restyles the button at once.
    void setBottomBtnStyle(int style);
    // Style 4's colours; each restyles the button. backgroundColor is the button's, never the bar's.
    void setTitleColor(const QColor &colour);
    void setBoderColor(const QColor &colour);
    void setButtonBackgroundColor(const QColor &colour);
    QColor titleColor() const { return m_titleColor; }
    QColor boderColor() const { return m_boderColor; }
    QColor buttonBackgroundColor() const { return m_backgroundColor; }

    std::function<void()> actionBlock;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    explicit ECBottomBtnView(QWidget *parent = nullptr);
    void dock();
    void reloadButtonType();

    QPushButton *m_button = nullptr;
    QWidget *m_bgView = nullptr;
    int m_bottomInset = 0;
    QPointer<QVariantAnimation> m_slide; // the slide under way, if any
    bool m_buttonEnabled = true;
    int m_buttonsViewStyle = 0;
    int m_bottomBtnStyle = 0;
    QColor m_titleColor;
    QColor m_boderColor;
    QColor m_backgroundColor;
};
