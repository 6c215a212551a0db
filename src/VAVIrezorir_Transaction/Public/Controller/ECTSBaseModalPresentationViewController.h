#pragma once
// Base of the transaction module's bottom pop-ups: a page shown over the current one on a black
// mask at 60 %, whose content panel (animationView, built by the subclass) slides up to end flush
// with the bottom of the window when it comes on screen and slides out through the bottom when it
// goes, and which closes when the merchant presses outside the panel. Presses inside the panel
// are the panel's. The pop-up is an overlay inside the main window (ECPresentationOverlay), never
// a window of its own; lifetime as the overlay's (a pop-up nobody keeps goes after its close).
// GUI thread; slides follow PZAnimationClock.

#include "ECPresentationOverlay.h"

#include <QPointer>

#include <functional>

class QVariantAnimation;

class ECTSBaseModalPresentationViewController : public ECPresentationOverlay
{
    Q_OBJECT
public:
    // The slide's length, in seconds.
    static constexpr double kSlideSeconds = 0.25;

    explicit ECTSBaseModalPresentationViewController(QWidget *parent = nullptr);

    bool isAddDisplayAnimation() const { return m_isAddDisplayAnimation; }
    void setIsAddDisplayAnimation(bool on) { m_isAddDisplayAnimation = on; }

    // The content panel; the subclass builds it as a child of this page and assigns it here.
    QWidget *animationView() const { return m_animationView; }
    void setAnimationView(QWidget *view);

    std::function<void()> didTouchBlankAreaBlock() const { return m_didTouchBlankAreaBlock; }
    void setDidTouchBlankAreaBlock(std::function<void()> block) { m_didTouchBlankAreaBlock = std::move(block); }

    // From the root page of the main window, animated.
    virtual void show();
    // From the navigation stack holding `parentVc`; nothing when it has none.
    virtual void showFromParentVc(QWidget *parentVc);
    // From the first page above `parentView`; nothing when there is none.
    virtual void showFromParentView(QWidget *parentView);

protected:
    // Where a subclass laying out the panel puts its top edge: below the window until it comes
    // on screen, where the slide has it while one runs, else flush with the bottom.
    int animationViewTop(int panelHeight) const;
    // The defaults: both switches on, the mask black at 60 %. Runs in the constructor, before a
    // subclass's own constructor changes them.
    void initData();
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void onClickMaskBtnAction() override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void slidePanelTo(int top);

    bool m_isAddDisplayAnimation = true;
    QPointer<QWidget> m_animationView;
    std::function<void()> m_didTouchBlankAreaBlock;
    QPointer<QVariantAnimation> m_slide;
    bool m_panelShown = false;
};
