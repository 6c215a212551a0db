#pragma once
// Base of the goods pages' bottom pop-ups: an overlay over the window of the page it is shown
// from (cross-fade in and out), holding a panel that rests on the lower edge with its lower
// corners pushed below it by the corner radius, slides up from translationYDistance() points
// below when appearing and back down when closing. A touch outside the panel closes it; the
// panel can be dragged down (never above its resting place): let go with its middle past the
// lower edge, or flicked down faster than 900 points per second, it closes, otherwise it snaps
// back in 0.15 s. A drag that starts inside a plain QNTableView scrolls the table instead.
//
// showHideCallBack hears 1 just before the pop-up is presented and 2 just before it closes.
// Subclasses fill popView() in viewDidLoad() (after the base's) and give it its height. GUI
// thread; a pop-up nobody keeps (no parent) is deleted once closed, as with the other pop-up
// bases; animations follow PZAnimationClock.

#include "ECBasePopView.h"
#include "ECPresentationOverlay.h"
#include "QNLatestRequest.h"

#include <QPointF>
#include <QPointer>

#include <functional>

class ECPopController : public ECPresentationOverlay
{
    Q_OBJECT
public:
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kSnapBackSeconds = 0.15;
    static constexpr double kCloseVelocity = 900;

    explicit ECPopController(QWidget *parent = nullptr);
    ~ECPopController() override;

    std::function<void(int)> showHideCallBack;

    // The panel that slides; a subclass may supply its own.
    virtual QWidget *popView();
    // The blur behind the panel's content; null unless hasBlur() answers true.
    QWidget *effectView() const { return m_effectView; }

    // Whether the panel gets a dark blur behind its content.
    virtual bool hasBlur() const { return false; }
    // How many points below its resting place the panel starts and ends.
    virtual double translationYDistance() const { return 350; }
    // The panel's corner radius; its lower corners rest below the edge by this much.
    virtual double popViewCornerRadius() const { return 0; }

    // From `page`, or the root page of the key window when there is none.
    void show(QWidget *page);
    void showFromController(QWidget *page);
    // Tells showHideCallBack 2, then closes, animated.
    void hide();

    // The drag's handler: translation and velocity of the gesture in points (per second).
    void pan(const ECPanGesture &gesture);
    // Whether a drag that starts on `touched` moves the panel.
    bool gestureRecognizerShouldReceiveTouch(const QWidget *touched) const;

    // The panel's transform: 0 at rest, positive below.
    double panelTranslationY() const { return m_translationY; }
    // The panel's centre as the drag moved it (without the transform).
    double panelCentreY() const { return m_centreY; }
    double restingCentreY() const;
    double lowestCentreY() const;

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    virtual void viewDidLayoutSubviews();
    void onClickMaskBtnAction() override { hide(); }

    // Animates the panel's transform to `translation` over `seconds`.
    void animateTranslation(double translation, double seconds);

    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void placePopView();
    void watchForDrags(QObject *object);
    bool dragEvent(QWidget *target, QEvent *event);

    QWidget *m_defaultPopView = nullptr;
    QPointer<QWidget> m_popView; // what popView() answered when the view loaded
    QWidget *m_effectView = nullptr;
    double m_translationY = 0;
    double m_centreY = 0;
    bool m_centreMoved = false;
    QNLatestRequest m_animationRequests;

    // The drag in progress.
    bool m_tracking = false;
    bool m_recognised = false;
    QPointer<QWidget> m_dragTarget;
    QPointF m_lastGlobal;
    QPointF m_pressGlobal;
    quint64 m_lastTimestamp = 0;
    QPointF m_velocity;
};
