#pragma once
// A scroll area that also hands every touch to the widget behind it (its parent) before
// handling it itself, for layouts where a view under the scroll area must see the touches too.
// Content touches are delayed and never cancelled by scrolling. Touches on the viewport reach
// these handlers through the scroll area's own dispatch. GUI thread.

#include <QScrollArea>

class ECTouchScrollView : public QScrollArea
{
    Q_OBJECT
public:
    explicit ECTouchScrollView(QWidget *parent = nullptr);

    bool delaysContentTouches() const { return m_delaysContentTouches; }
    void setDelaysContentTouches(bool on) { m_delaysContentTouches = on; }
    bool canCancelContentTouches() const { return m_canCancelContentTouches; }
    void setCanCancelContentTouches(bool on) { m_canCancelContentTouches = on; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The same touch, in the next responder's coordinates, handed to it first.
    void forward(QMouseEvent *event);

    bool m_delaysContentTouches = true;
    bool m_canCancelContentTouches = false;
};
