#include "ECTSBaseModalPresentationViewController.h"

#include "PZAnimationClock.h"
#include "UIAlertController_PZ.h"
#include "ECTSKitStyle.h"

#include <QMouseEvent>
#include <QVariantAnimation>

namespace {
QColor ecTSModalMask() { return ECTSKitStyle::modalMaskColor(qRound(0.6 * 255)); }
} // namespace

ECTSBaseModalPresentationViewController::ECTSBaseModalPresentationViewController(QWidget *parent)
    : ECPresentationOverlay(ecTSModalMask(), parent)
{
    initData();
}

void ECTSBaseModalPresentationViewController::initData()
{
    m_isAddDisplayAnimation = true;
    setIsTouchBlankViewDismiss(true);
    setMaskColor(ecTSModalMask());
}

void ECTSBaseModalPresentationViewController::setAnimationView(QWidget *view)
{
    m_animationView = view;
    if (view && view->parentWidget() != this)
        view->setParent(this);
    if (view && isVisible())
        view->show();
}

void ECTSBaseModalPresentationViewController::show()
{
    presentFrom(UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window()), true);
}

void ECTSBaseModalPresentationViewController::showFromParentVc(QWidget *parentVc)
{
    // Only a page on a navigation stack presents these pop-ups.
    if (QWidget *nav = navigationControllerOf(parentVc))
        presentFrom(nav, true);
}

void ECTSBaseModalPresentationViewController::showFromParentView(QWidget *parentView)
{
    if (QWidget *vc = firstViewControllerOf(parentView))
        showFromParentVc(vc);
}

void ECTSBaseModalPresentationViewController::viewWillAppear()
{
    m_panelShown = true;
    if (m_isAddDisplayAnimation && m_animationView) {
        // The slide starts out of sight below the window, wherever the panel was laid out.
        m_animationView->move(m_animationView->x(), height());
        slidePanelTo(height() - m_animationView->height());
    }
}

int ECTSBaseModalPresentationViewController::animationViewTop(int panelHeight) const
{
    if (m_isAddDisplayAnimation && m_animationView) {
        if (m_slide)
            return m_animationView->y();
        if (!m_panelShown)
            return height();
    }
    return height() - panelHeight;
}

void ECTSBaseModalPresentationViewController::viewWillDisappear()
{
    m_panelShown = false;
    if (m_isAddDisplayAnimation && m_animationView)
        slidePanelTo(height());
}

void ECTSBaseModalPresentationViewController::slidePanelTo(int top)
{
    if (m_slide)
        m_slide->stop();
    QWidget *panel = m_animationView;
    const int ms = PZAnimationClock::milliseconds(kSlideSeconds);
    if (ms <= 0) {
        panel->move(panel->x(), top);
        return;
    }
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(panel->y());
    slide->setEndValue(top);
    slide->setDuration(ms);
    // A view animation eases in and out unless told otherwise.
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    connect(slide, &QVariantAnimation::valueChanged, panel,
            [panel](const QVariant &y) { panel->move(panel->x(), y.toInt()); });
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECTSBaseModalPresentationViewController::mousePressEvent(QMouseEvent *event)
{
    // A press that begins outside the panel closes the pop-up; one on the panel (also on its
    // bare background, which passes the press up here) is left alone.
    if (m_animationView && m_animationView->geometry().contains(event->position().toPoint())) {
        event->accept();
        return;
    }
    event->accept();
    if (isPresented())
        onClickMaskBtnAction();
}

void ECTSBaseModalPresentationViewController::onClickMaskBtnAction()
{
    if (!isTouchBlankViewDismiss())
        return;
    dismiss();
    if (m_didTouchBlankAreaBlock)
        m_didTouchBlankAreaBlock();
}

void ECTSBaseModalPresentationViewController::resizeEvent(QResizeEvent *event)
{
    ECPresentationOverlay::resizeEvent(event);
    // The window changed size under a settled panel: keep it flush with the new bottom edge.
    if (m_panelShown && m_isAddDisplayAnimation && m_animationView && !m_slide)
        m_animationView->move(m_animationView->x(), height() - m_animationView->height());
}

#include "moc_ECTSBaseModalPresentationViewController.cpp"
