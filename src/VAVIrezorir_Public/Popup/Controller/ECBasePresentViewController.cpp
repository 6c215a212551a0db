#include "ECBasePresentViewController.h"

#include "UIAlertController_PZ.h"
#include "ECPopupStyle.h"

namespace {
QColor ecBasePresentMask() { return ECPopupStyle::presentMaskColor(qRound(0.8 * 255)); }
} // namespace

ECBasePresentViewController::ECBasePresentViewController(QWidget *parent)
    : ECPresentationOverlay(ecBasePresentMask(), parent)
{
}

void ECBasePresentViewController::creationSequence()
{
    // The mask is the base's 80 % from construction and initData(); a page that sets its own
    // dim in viewDidLoad() keeps it, rather than having the base's put back over it.
    viewDidLoad();
}

void ECBasePresentViewController::viewDidLoad()
{
    initData();
}

void ECBasePresentViewController::initData()
{
    setIsTouchBlankViewDismiss(true);
    setMaskColor(ecBasePresentMask());
    insertBlankAreaButton();
}

void ECBasePresentViewController::show()
{
    QWidget *window = UIAlertController_PZ::window();
    QWidget *top = UIAlertController_PZ::rootViewControllerOf(window);
    // Follows what each page presents to the last one, so this comes over an open pop-up.
    for (int depth = 0; top && depth < 64; ++depth) {
        QWidget *presented = UIAlertController_PZ::presentedViewControllerOf(top);
        if (!presented || presented == top)
            break;
        top = presented;
    }
    presentFrom(top, false);
}

void ECBasePresentViewController::showFromParentVC(QWidget *parentVC)
{
    if (!parentVC) {
        show();
        return;
    }
    // A page outside any navigation stack presents itself rather than showing nothing.
    QWidget *nav = navigationControllerOf(parentVC);
    presentFrom(nav ? nav : parentVC, true);
}

void ECBasePresentViewController::showFromParentView(QWidget *parentView)
{
    if (QWidget *vc = firstViewControllerOf(parentView))
        showFromParentVC(vc);
}

void ECBasePresentViewController::onClickMaskBtnAction()
{
    if (isTouchBlankViewDismiss())
        dismiss();
}

#include "moc_ECBasePresentViewController.cpp"
