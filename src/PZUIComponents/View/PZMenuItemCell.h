#pragma once
// The cell that draws one menu-bar tab: a title button spanning the cell (it takes no touches,
// so taps reach the cell), a whole-cell image view for image tabs and an unread badge pinned to
// the top right corner. The bar sets every frame when it presents an item; the cell lays out
// nothing itself. A press and release without a drag is a tap; a drag is handed to the row so
// it scrolls. GUI thread; owned by the bar's row.

#include <QPointF>
#include <QRectF>
#include <QWidget>

#include <functional>

class PZButton;
class PZImageView;
class PZLabel;

class PZMenuItemCell : public QWidget
{
    Q_OBJECT
public:
    explicit PZMenuItemCell(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    static QString reuseIdentifier();

    // Created on first access; an assigned view replaces (and deletes) the one before.
    PZButton *titleBtn();
    void setTitleBtn(PZButton *button);
    PZLabel *unReadLabel();
    void setUnReadLabel(PZLabel *label);
    PZImageView *imageView();
    void setImageView(PZImageView *view);

    // Set by the bar: a tap on the cell, and a horizontal drag by dx points.
    std::function<void()> tapped;
    std::function<void(double dx)> dragged;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QRectF m_initialBounds;
    PZButton *m_titleBtn = nullptr;
    PZLabel *m_unReadLabel = nullptr;
    PZImageView *m_imageView = nullptr;
    QPointF m_pressGlobal;
    QPointF m_lastGlobal;
    bool m_pressed = false;
    bool m_dragging = false;
};
