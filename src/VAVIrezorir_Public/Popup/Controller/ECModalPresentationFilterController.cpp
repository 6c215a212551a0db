#include "ECModalPresentationFilterController.h"

#include "PZViewAnimation.h"
#include "QNScreen.h"

namespace {
QRect ecFilterLerp(const QRect &a, const QRect &b, double t)
{
    auto mix = [t](int x, int y) { return int(std::lround(x + (y - x) * t)); };
    return QRect(mix(a.x(), b.x()), mix(a.y(), b.y()), mix(a.width(), b.width()), mix(a.height(), b.height()));
}
} // namespace

ECModalPresentationFilterController::ECModalPresentationFilterController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
}

void ECModalPresentationFilterController::setContentView(QWidget *view)
{
    loadViewIfNeeded();
    m_contentView = view;
    if (!view)
        return;
    view->setParent(this);
    placeOffScreen();
    view->show();
}

void ECModalPresentationFilterController::setChildController(QWidget *childController)
{
    m_childController = childController;
    setContentView(childController);
}

void ECModalPresentationFilterController::placeOffScreen()
{
    const int w = int(QNScreen::mainScreenWidth());
    const int h = int(QNScreen::mainScreenHeight());
    m_contentView->setGeometry(w, 0, w - kRestingX, h);
}

void ECModalPresentationFilterController::viewWillAppear()
{
    showStartAnimate();
}

void ECModalPresentationFilterController::viewWillDisappear()
{
    showEndAnimate();
}

void ECModalPresentationFilterController::showStartAnimate()
{
    if (!m_contentView)
        return;
    m_orginFrame = m_contentView->geometry();
    const QRect from = m_orginFrame;
    QRect to = from;
    to.moveLeft(kRestingX);
    QPointer<QWidget> panel(m_contentView);
    PZViewAnimation::animate(this, kSlideSeconds, [panel, from, to](double t) {
        if (panel)
            panel->setGeometry(ecFilterLerp(from, to, t));
    });
}

void ECModalPresentationFilterController::showEndAnimate()
{
    if (!m_contentView)
        return;
    const QRect from = m_contentView->geometry();
    const QRect to = m_orginFrame;
    QPointer<QWidget> panel(m_contentView);
    PZViewAnimation::animate(this, kSlideSeconds, [panel, from, to](double t) {
        if (panel)
            panel->setGeometry(ecFilterLerp(from, to, t));
    });
}

#include "moc_ECModalPresentationFilterController.cpp"
