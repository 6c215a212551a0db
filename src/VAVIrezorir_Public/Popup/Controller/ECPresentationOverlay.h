#pragma once
// What the e-commerce pop-up bases share: an overlay over the whole window of the page it is
// presented from, painted in a translucent mask colour, with a blank-area button as its lowest
// child (only taps outside the subclass's content reach it), view-controller hooks
// (viewDidLoad, viewWillAppear, viewWillDisappear) and a cross-dissolve in and out.
//
// The view loads once, as a view controller's does: on loadViewIfNeeded(), on the first
// presentation, or when a setter needs the content (class factories and such setters call
// loadViewIfNeeded(), so the content is in place before the creator uses it). What loading runs
// is the base's creation sequence (creationSequence()). While presented the
// overlay is a child of the window and names its presenting page through
// presentingViewController(), so the top-page walks find it. When closed it goes back to the
// parent it had before it was presented (a page that keeps a pop-up parents it to itself) and
// is deleted after its close when it had none. GUI thread; fades follow PZAnimationClock.

#include <QColor>
#include <QPointer>
#include <QWidget>

#include <functional>

class QPushButton;

class ECPresentationOverlay : public QWidget
{
    Q_OBJECT
public:
    using Completion = std::function<void()>;

    // The cross-dissolve's length, in seconds.
    static constexpr double kFadeSeconds = 0.3;

    ~ECPresentationOverlay() override;

    bool isTouchBlankViewDismiss() const { return m_isTouchBlankViewDismiss; }
    void setIsTouchBlankViewDismiss(bool on) { m_isTouchBlankViewDismiss = on; }

    // The view's background: black at the base's opacity until a subclass or caller changes it.
    QColor maskColor() const { return m_maskColor; }
    void setMaskColor(const QColor &color);

    void loadViewIfNeeded();
    bool isViewLoaded() const { return m_viewLoaded; }

    // The page this pop-up is presented from; null while not presented.
    Q_INVOKABLE QWidget *presentingViewController() const { return m_presenting; }
    bool isPresented() const { return m_state == State::Presented; }
    bool isClosing() const { return m_state == State::Closing; }
    // How far the cross-dissolve has brought the whole pop-up in: 0 unseen, 1 fully shown.
    double fade() const;
    // The blank-area button (null before the base's set-up added it).
    QPushButton *blankAreaButton() const { return m_blankButton; }

    // Closes the pop-up with the cross-dissolve; `completion` runs once the close has finished.
    // Nothing happens (and the completion does not run) while not presented.
    virtual void dismissWithCompletion(Completion completion);
    void dismiss() { dismissWithCompletion({}); }

    // The page that defines where a pop-up goes from `view`: the first page on its parent chain
    // (a base page, a navigation stack or another pop-up); null when none.
    static QWidget *firstViewControllerOf(QWidget *view);
    // The navigation stack holding `page`; null when none.
    static QWidget *navigationControllerOf(QWidget *page);

protected:
    explicit ECPresentationOverlay(const QColor &mask, QWidget *parent = nullptr);

    // What loading the view runs; the bases order viewDidLoad(), their set-up and the mask here.
    virtual void creationSequence() { viewDidLoad(); }
    virtual void viewDidLoad() {}
    virtual void viewWillAppear() {}
    virtual void viewWillDisappear() {}
    // The blank-area tap.
    virtual void onClickMaskBtnAction() = 0;
    // Adds the blank-area button as the lowest child.
    void insertBlankAreaButton();

    // Presents over the window of `presenting`. Refused (false, nothing shown) without a page,
    // for a page that is not on screen, while this pop-up is on screen, or while `presenting`
    // already presents something.
    bool presentFrom(QWidget *presenting, bool animated);
    // Closes, then `completion`; with `animated` false the overlay leaves at once.
    void closeWithCompletion(bool animated, Completion completion);

    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    enum class State { Idle, Presented, Closing };

    void finishClose(const Completion &completion);
    void setFade(double fade);

    bool m_isTouchBlankViewDismiss = true;
    bool m_viewLoaded = false;
    QColor m_maskColor;
    double m_fade = 1.0; // opacity of the whole pop-up (the cross-dissolve)
    State m_state = State::Idle;
    QPointer<QWidget> m_presenting;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_owner;
    QPushButton *m_blankButton = nullptr;
    QByteArray m_className;
};
