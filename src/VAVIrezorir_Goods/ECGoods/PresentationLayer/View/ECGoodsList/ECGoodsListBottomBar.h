#pragma once
// What the batch bars of both goods managers (the micro-mall's and the new-retail store's) share:
// pinned to the parent's left and right edges with the bottom edge a distance below the parent's
// bottom, kept there when the parent resizes, and slid in (distance 0) or out (its own height)
// by animating that distance. Each bar says how high it is. GUI thread; owned by its parent.

#include <QWidget>

class ECGoodsListBottomBar : public QWidget
{
    Q_OBJECT
public:
    double bottomDistance() const { return m_distance; }

    // Pins the bar to its parent (once) and puts its bottom `dis` below the parent's bottom.
    void setViewConstraintsWithDis(double dis);
    void updateViewConstraintsWithDis(double dis);
    // Animates the distance from where it is to 0 (in) or to the bar's height (out).
    void slide(bool in, int milliseconds);

protected:
    explicit ECGoodsListBottomBar(QWidget *parent = nullptr) : QWidget(parent) {}
    // The bar's height, with the home indicator's strip where there is one.
    virtual int slideHeight() const = 0;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void place();

    double m_distance = 0;
    bool m_pinned = false;
};
