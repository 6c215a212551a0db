#include "ECModalPresentationViewController.h"

#include "UIAlertController_PZ.h"
#include "ECPopupStyle.h"

namespace {
QColor ecModalPresentationMask() { return ECPopupStyle::presentMaskColor(qRound(0.3 * 255)); }
} // namespace

ECModalPresentationViewController::ECModalPresentationViewController(QWidget *parent)
    : ECPresentationOverlay(ecModalPresentationMask(), parent)
{
}

void ECModalPresentationViewController::initData()
{
    setIsTouchBlankViewDismiss(true);
    // The flag is set before the view loads, so a subclass that turns it off there keeps that.
    viewDidLoad();
    setMaskColor(ecModalPresentationMask());
}

void ECModalPresentationViewController::viewDidLoad()
{
    addGestureButton();
}

void ECModalPresentationViewController::addGestureButton()
{
    insertBlankAreaButton();
}

void ECModalPresentationViewController::show()
{
    presentFrom(UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window()), true);
}

void ECModalPresentationViewController::showFromParentVc(QWidget *parentVc)
{
    QWidget *nav = navigationControllerOf(parentVc);
    presentFrom(nav ? nav : parentVc, true);
}

void ECModalPresentationViewController::showFromParentView(QWidget *parentView)
{
    if (QWidget *vc = firstViewControllerOf(parentView))
        showFromParentVc(vc);
}

void ECModalPresentationViewController::onClickMaskBtnAction()
{
    if (!isTouchBlankViewDismiss())
        return;
    dismiss();
    if (m_didTouchBlankAreaBlock)
        m_didTouchBlankAreaBlock();
}

#include "moc_ECModalPresentationViewController.cpp"
