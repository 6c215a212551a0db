#include "ECBasePopViewController.h"

#include "PZViewAnimation.h"

#include <QPointer>

ECBasePopViewController::ECBasePopViewController(QWidget *parent)
    : ECBasePresentViewController(parent)
{
}

ECBasePopView *ECBasePopViewController::popView()
{
    if (!m_popView) {
        m_popView = new ECBasePopView(this);
        connect(m_popView, &ECBasePopView::geometryNeedsUpdate, this, &ECBasePopViewController::placePopView);
    }
    return m_popView;
}

void ECBasePopViewController::viewDidLoad()
{
    ECBasePresentViewController::viewDidLoad();
    ECBasePopView *sheet = popView();
    // Starts below the visible area.
    m_translationY = sheet->preferredHeight();
    QPointer<ECBasePopViewController> self(this);
    sheet->setOnGestureBlock([self](const ECPanGesture &gesture) {
        if (self)
            self->handleGesture(gesture);
    });
    sheet->show();
    placePopView();
}

void ECBasePopViewController::addContentSubview(QWidget *view)
{
    QWidget *content = popView()->contentView();
    const auto old = content->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (QWidget *child : old)
        delete child;
    if (view) {
        view->setParent(content);
        view->setGeometry(content->rect());
        view->show();
    }
    placePopView();
}

void ECBasePopViewController::placePopView()
{
    if (!m_popView)
        return;
    const int h = m_popView->preferredHeight();
    const double lift = m_popView->popViewBottomConstraints();
    m_popView->setGeometry(0, int(std::lround(height() - h - lift + m_translationY)), width(), h);
}

void ECBasePopViewController::resizeEvent(QResizeEvent *event)
{
    ECBasePresentViewController::resizeEvent(event);
    placePopView();
}

void ECBasePopViewController::slide(double toTranslation)
{
    const double from = m_translationY;
    PZViewAnimation::animate(this, kSlideSeconds, [this, from, toTranslation](double t) {
        m_translationY = from + (toTranslation - from) * t;
        placePopView();
    });
}

void ECBasePopViewController::viewWillAppear()
{
    m_translationY = popView()->preferredHeight();
    placePopView();
    slide(0);
}

void ECBasePopViewController::viewWillDisappear()
{
    // The keyboard closes with the sheet.
    if (QWidget *focused = focusWidget())
        focused->clearFocus();
    slide(popView()->preferredHeight());
}

void ECBasePopViewController::handleGesture(const ECPanGesture &gesture)
{
    ECBasePopView *sheet = popView();
    const auto parts = sheet->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    if (parts.isEmpty())
        return;
    const QWidget *reference = parts.first();
    const double ratio = reference->height() > 0 ? gesture.translation.y() / reference->height() : 0;
    switch (gesture.state) {
    case ECPanGesture::State::Changed: {
        // Never above its resting place.
        const double dy = std::max(0.0, gesture.translation.y());
        sheet->setPopViewBottomConstraints(m_currentKeyboardHeight - dy);
        break;
    }
    case ECPanGesture::State::Ended:
        if (ratio > kCloseRatio || gesture.velocity.y() > kCloseVelocity)
            dismiss();
        else
            sheet->setPopViewBottomConstraints(m_currentKeyboardHeight);
        break;
    default:
        break;
    }
}

void ECBasePopViewController::show()
{
    ECBasePresentViewController::show();
    popView()->setPopViewBottomConstraints(0);
}

void ECBasePopViewController::showFromParentVC(QWidget *parentVC)
{
    ECBasePresentViewController::showFromParentVC(parentVC);
    popView()->setPopViewBottomConstraints(0);
}

void ECBasePopViewController::showFromParentView(QWidget *parentView)
{
    ECBasePresentViewController::showFromParentView(parentView);
    popView()->setPopViewBottomConstraints(0);
}

#include "moc_ECBasePopViewController.cpp"
