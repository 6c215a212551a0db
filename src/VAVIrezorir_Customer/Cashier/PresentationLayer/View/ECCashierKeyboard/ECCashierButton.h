#pragma once
// One key of the cashier keypad: a flat button that paints its own background and title and,
// while it is pressed, a black shade over itself (`effectView`, made on first use, never taking
// touches). The shade is 0.15 opaque from the press; it follows a moving touch (shaded while the
// touch stays within the key grown by 60 points on every side) and goes on release or when the
// press is taken away (the key hidden or disabled). A child of its keypad; GUI thread.

#include <QColor>
#include <QPointer>
#include <QPushButton>

class ECCashierButton : public QPushButton
{
    Q_OBJECT
public:
    explicit ECCashierButton(QWidget *parent = nullptr);
    ~ECCashierButton() override;

    // The overlay that carries the pressed shade.
    QWidget *effectView();
    // The shade's opacity now: 0 at rest, 0.15 while pressed.
    double effectAlpha() const { return m_effectAlpha; }

    QColor backgroundColor() const { return m_backgroundColor; }
    void setBackgroundColor(const QColor &color);
    QColor titleColor() const { return m_titleColor; }
    void setTitleColor(const QColor &color);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void changeEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void setEffectAlpha(double alpha);

    QPointer<QWidget> m_effectView;
    double m_effectAlpha = 0;
    QColor m_backgroundColor;
    QColor m_titleColor;
};
