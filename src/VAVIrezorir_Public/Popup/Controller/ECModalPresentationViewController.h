#pragma once
// Base of most e-commerce pop-ups (choice lists, panels, pickers, the tutorial): a pop-up over
// the page it is presented from, on a black mask at 30 %. A blank-area tap, while
// isTouchBlankViewDismiss is on, closes it and then calls didTouchBlankAreaBlock; with the flag
// off it does nothing at all. show() presents from the key window's root page (refused while
// that page already presents something); showFromParentVc() from the page's navigation stack or
// the page itself; both animated. Lifetime and thread as ECPresentationOverlay.

#include "ECPresentationOverlay.h"

#include <functional>

class ECModalPresentationViewController : public ECPresentationOverlay
{
    Q_OBJECT
public:
    explicit ECModalPresentationViewController(QWidget *parent = nullptr);

    std::function<void()> didTouchBlankAreaBlock() const { return m_didTouchBlankAreaBlock; }
    void setDidTouchBlankAreaBlock(std::function<void()> block) { m_didTouchBlankAreaBlock = std::move(block); }

    virtual void show();
    virtual void showFromParentVc(QWidget *parentVc);
    virtual void showFromParentView(QWidget *parentView);

protected:
    void creationSequence() override { initData(); }
    // Flag on, mask black at 30 %; the view loads inside (viewDidLoad adds the blank area).
    virtual void initData();
    void viewDidLoad() override;
    void addGestureButton();
    void onClickMaskBtnAction() override;

private:
    std::function<void()> m_didTouchBlankAreaBlock;
};
