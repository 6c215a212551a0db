#pragma once
// The workbench's title bar: the organisation node's name with an arrow (tap: switch node) and
// the more icon (tap: the more menu, anchored at the icon). Brand blue while the modules are at
// the top, white once they are scrolled up. Only draws and reports taps. GUI thread.

#include <QRectF>
#include <QWidget>

#include <functional>

class QLabel;
class QVariantAnimation;

class QNMWBHeaderView : public QWidget
{
    Q_OBJECT
public:
    enum Style : uint { StyleBlue = 0, StyleWhite = 1 };

    explicit QNMWBHeaderView(QWidget *parent = nullptr);

    // The status bar's height plus 44; without a status bar 44 on notched phones, else 20.
    static double height();
    static double statusBarHeight();

    QWidget *statusBarImageView() const { return m_statusBar; }
    QWidget *bgImageView() const { return m_bar; }
    QWidget *titleContainerView() const { return m_titleContainer; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *arrowImageView() const { return m_arrow; }
    QLabel *moreImageView() const { return m_more; }
    uint style() const { return m_style; }
    // The colour the strip and bar are (or are fading) to.
    QColor barColor() const { return m_targetColor; }
    bool isAnimatingStyle() const;

    std::function<void()> clickTitleBlock;
    std::function<void(const QRectF &rect)> clickMoreBlock;

    void setUpTitle(const QString &title);
    void changeStyle(uint style);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyBarColor(const QColor &color);
    void place();

    QWidget *m_statusBar = nullptr;
    QWidget *m_bar = nullptr;
    QWidget *m_titleContainer = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QLabel *m_more = nullptr;
    QVariantAnimation *m_animation = nullptr;
    QColor m_targetColor;
    uint m_style = StyleBlue;
    QObject *m_pressed = nullptr;
};
