#pragma once
// Base of the e-commerce alert and the bottom sheets: a pop-up over the page it is presented
// from, on a black mask at 80 % whose blank area closes it while isTouchBlankViewDismiss is on.
// initData() runs inside viewDidLoad(). show() presents from the top-most presented page of the
// key window without animation (so it comes over another pop-up); showFromParentVC() presents
// from the page's navigation stack (the page itself when it has none), animated. Lifetime and
// thread as ECPresentationOverlay.

#include "ECPresentationOverlay.h"

#include <functional>

class ECBasePresentViewController : public ECPresentationOverlay
{
    Q_OBJECT
public:
    explicit ECBasePresentViewController(QWidget *parent = nullptr);

    // Kept for callers; the blank-area tap does not call it.
    std::function<void()> onTouchBlankAreaBlock() const { return m_onTouchBlankAreaBlock; }
    void setOnTouchBlankAreaBlock(std::function<void()> block) { m_onTouchBlankAreaBlock = std::move(block); }

    virtual void show();
    virtual void showFromParentVC(QWidget *parentVC);
    // From the first page on the view's parent chain; nothing when there is none.
    virtual void showFromParentView(QWidget *parentView);

protected:
    // viewDidLoad() (whose base part runs initData()); a mask the page set there stays.
    void creationSequence() override;
    void viewDidLoad() override;
    // Flag on, mask black at 80 %, the blank-area button.
    virtual void initData();
    void onClickMaskBtnAction() override;

private:
    std::function<void()> m_onTouchBlankAreaBlock;
};
