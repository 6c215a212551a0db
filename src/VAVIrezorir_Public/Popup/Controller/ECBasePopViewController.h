#pragma once
// The bottom pop-up: a sheet (ECBasePopView) pinned to the lower edge that rises into place in
// 0.25 s while the mask fades in, sinks again when the pop-up goes (the keyboard closing
// first), and can be dragged down: let go past half its height, or flicked down faster than
// 920 points per second, it closes; otherwise it springs back. Subclasses put their content in
// with addContentSubview() from viewDidLoad(); a subclass that follows the keyboard sets
// currentKeyboardHeight and the bottom constant, and the drag works from there. Lifetime and
// thread as ECBasePresentViewController.

#include "ECBasePopView.h"
#include "ECBasePresentViewController.h"

class ECBasePopViewController : public ECBasePresentViewController
{
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kCloseRatio = 0.5;
    static constexpr double kCloseVelocity = 920;

    explicit ECBasePopViewController(QWidget *parent = nullptr);

    ECBasePopView *popView();
    double popViewBottomConstraints() { return popView()->popViewBottomConstraints(); }
    void setPopViewBottomConstraints(double constant) { popView()->setPopViewBottomConstraints(constant); }
    double currentKeyboardHeight() const { return m_currentKeyboardHeight; }
    void setCurrentKeyboardHeight(double height) { m_currentKeyboardHeight = height; }

    // Replaces whatever the content area held by `view`, filling it.
    void addContentSubview(QWidget *view);
    void handleGesture(const ECPanGesture &gesture);

    void show() override;
    void showFromParentVC(QWidget *parentVC) override;
    void showFromParentView(QWidget *parentView) override;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placePopView();
    void slide(double toTranslation);

    ECBasePopView *m_popView = nullptr;
    double m_currentKeyboardHeight = 0;
    double m_translationY = 0; // the sheet's transform: 0 in place, its height below the edge
};
