/*
 * Ties the stock entry view to its owner, to the mode pop-up and to the on-screen keyboard. Count
 * and mode are stored here and copied to the view, which is created on first use. The view's mode
 * button opens the mode pop-up, whose choice comes back through setIncrease; the done button
 * reports to the caller and closes. Each way of showing runs the base class first and then
 * prepares the field.
 */
#include "ECUpdateInventoryVC.h"

#include "ECUpdateInventoryIncrementVC.h"
#include "ECUpdateInventoryView.h"

#include <QGuiApplication>
#include <QInputMethod>

ECUpdateInventoryVC::ECUpdateInventoryVC(QWidget *parent)
    : ECBasePopViewController(parent)
{
}

ECUpdateInventoryVC::~ECUpdateInventoryVC() = default;

ECUpdateInventoryView *ECUpdateInventoryVC::styleView()
{
    // Made on demand, so the caller can set the count and mode before viewDidLoad has run.
    if (!m_styleView)
        m_styleView = ECUpdateInventoryView::xibView();
    return m_styleView;
}

void ECUpdateInventoryVC::setInventoryCount(qint64 count)
{
    m_inventoryCount = count;
    styleView()->setInventoryCount(count);
}

void ECUpdateInventoryVC::setIncrease(bool increase)
{
    m_increase = increase;
    styleView()->setIncrease(increase);
}

void ECUpdateInventoryVC::viewDidLoad()
{
    ECBasePopViewController::viewDidLoad();
    createUI();
    addNoticeForKeyboard();
}

void ECUpdateInventoryVC::createUI()
{
    styleView()->setInventoryCount(m_inventoryCount);
    styleView()->setIncrease(m_increase);
    addContentSubview(styleView());
    QPointer<ECUpdateInventoryVC> self(this);
    // The mode and count come from the view as arguments, so the caller gets what was on screen at
    // the tap.
    styleView()->onClickDoneBlock = [self](bool increase, qint64 count) {
        if (!self)
            return;
        if (self->onClickDoneBlock)
            self->onClickDoneBlock(increase, count);
        self->dismiss();
    };
    // The mode pop-up lives with this one: kept as a hidden child, it comes back here after
    // each close instead of being deleted.
    m_incrementVC = new ECUpdateInventoryIncrementVC(this);
    // A child widget not explicitly hidden would appear together with its parent.
    m_incrementVC->hide();
    m_incrementVC->onClickBtnBlock = [self](bool increase) {
        // Goes through the setter so that the stored mode and the view change together.
        if (self)
            self->setIncrease(increase);
    };
    styleView()->onClickIncreaseReduceBtnBlock = [self] {
        if (!self || !self->m_incrementVC)
            return;
        // Hands over the mode on display first, so the pop-up opens with the right button
        // highlighted.
        self->m_incrementVC->setIncrease(self->styleView()->isIncrease());
        self->m_incrementVC->show();
    };
}

void ECUpdateInventoryVC::addNoticeForKeyboard()
{
    // An on-screen keyboard (where the platform has one) lifts the sheet by its height.
    connect(QGuiApplication::inputMethod(), &QInputMethod::keyboardRectangleChanged, this,
            [this] { keyboardChanged(); });
}

void ECUpdateInventoryVC::keyboardChanged()
{
    // Visibility decides before the rectangle is read: a visible keyboard 300 high lifts the sheet
    // by 300, and a hidden one puts it back at 0.
    const double height = QGuiApplication::inputMethod()->isVisible()
                              ? QGuiApplication::inputMethod()->keyboardRectangle().height()
                              : 0;
    setCurrentKeyboardHeight(height);
    setPopViewBottomConstraints(height > 0 ? height : 0);
}

void ECUpdateInventoryVC::focusEmptyField()
{
    // Runs on each showing, not once in viewDidLoad, because the same object can be shown again
    // with an earlier entry still in its field.
    styleView()->setBecomeFirstResponder(true);
    styleView()->setClearsContextAfterShow(true);
}

void ECUpdateInventoryVC::show()
{
    ECBasePopViewController::show();
    focusEmptyField();
}

void ECUpdateInventoryVC::showFromParentVC(QWidget *parentVC)
{
    ECBasePopViewController::showFromParentVC(parentVC);
    focusEmptyField();
}

void ECUpdateInventoryVC::showFromParentView(QWidget *parentView)
{
    ECBasePopViewController::showFromParentView(parentView);
    focusEmptyField();
}

#include "moc_ECUpdateInventoryVC.cpp"
