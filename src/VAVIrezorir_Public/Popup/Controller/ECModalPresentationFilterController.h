#pragma once
// The right-hand drawer: a panel (a view, or the view of an embedded page) that waits just off
// the right edge, slides in to rest 55 points from the left in 0.5 s when the drawer appears and
// back in 0.5 s when it goes; the uncovered strip on the left is the blank area. Keeps the
// embedded page until it is destroyed itself. GUI thread.

#include "ECModalPresentationViewController.h"

#include <QPointer>
#include <QRect>

class ECModalPresentationFilterController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr int kRestingX = 55;
    static constexpr double kSlideSeconds = 0.5;

    explicit ECModalPresentationFilterController(QWidget *parent = nullptr);

    QWidget *contentView() const { return m_contentView; }
    // Adds the panel and puts it off the right edge (screen width − 55 wide, screen high).
    void setContentView(QWidget *view);
    QWidget *childController() const { return m_childController; }
    // The page's view becomes the panel; the page is kept as a child.
    void setChildController(QWidget *childController);

    void showStartAnimate();
    void showEndAnimate();

protected:
    void viewWillAppear() override;
    void viewWillDisappear() override;

private:
    void placeOffScreen();

    QPointer<QWidget> m_contentView;
    QPointer<QWidget> m_childController;
    QRect m_orginFrame;
};
