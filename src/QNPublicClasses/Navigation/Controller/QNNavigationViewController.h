#pragma once
// The app's navigation stack: a bar and a stack of pages, the top one on screen. Every pushed
// page gets a back item whose action asks the page first (a page declaring
//   Q_INVOKABLE void navBackAction(QNNavigationViewController *nav, bool isPresenPush)
// takes the back action over completely). While an animated transition runs, further pushes and
// pops are dropped; the guard comes down when a page has appeared or the transition has ended,
// whichever is first. A drag from the left edge goes back too, unless the top page switched it
// off. The stack owns its pages: a popped page is deleted once its transition is over.
// GUI thread only.

#include <QList>
#include <QPointer>
#include <QWidget>

#include "QNBarButtonItem.h"
class QNNavigationBar;
#include "QNPresenPushPopManage.h"
class QVariantAnimation;

class QNNavigationViewController : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(uint themeType READ themeType WRITE setThemeType)
public:
    static constexpr int kTransitionMs = 300;
    static constexpr int kEdgeDragWidth = 20;
    // Our bar has no system margin to cancel, so the back icon keeps its place.
    static constexpr double kBackItemLeftInset = 0;

    explicit QNNavigationViewController(QWidget *rootViewController = nullptr, QWidget *parent = nullptr);
    ~QNNavigationViewController() override;

    // The nearest navigation stack holding `page` (or one of its ancestors).
    static QNNavigationViewController *navigationControllerOf(const QWidget *page);

    Q_INVOKABLE QWidget *topViewController() const;
    Q_INVOKABLE QWidget *presentingViewController() const { return m_presenting; }
    QList<QWidget *> viewControllers() const;

    virtual void pushViewController(QWidget *page, bool animated);
    // The page that came off (deleted after its transition), or nullptr.
    QWidget *popViewControllerAnimated(bool animated);
    QList<QWidget *> popToRootViewControllerAnimated(bool animated);
    QList<QWidget *> popToViewController(QWidget *page, bool animated);
    // Replaces the stack at once (the animation flag is accepted but no transition runs);
    // pages left out are deleted, new ones are taken over. Dropped during a transition.
    void setViewControllers(const QList<QWidget *> &pages, bool animated);

    uint themeType() const { return m_themeType; }
    void setThemeType(uint themeType);
    QString loadImageName() const;
    QString loadHighImageName() const;
    void setupBarButtonItemTheme();
    void setupNavigationBarTheme();
    QNNavigationBar *navigationBar() const { return m_bar; }
    void setNavigationBarHidden(bool hidden);
    // Animated: the bar slides up out of the top (or down into it) while the pages grow (or
    // shrink) with it, over 0.2 s easing in and out; at once while the stack is not on screen.
    void setNavigationBarHidden(bool hidden, bool animated);
    // How much of the bar shows: 1 shown, 0 hidden, between while it slides.
    double navigationBarShown() const { return m_barShown; }

    QNPresenPushPopManage *presenPushPopManage() const { return m_manage; }
    // Takes ownership; a manager makes this a presented stack whose root page goes back by
    // dismissing the whole stack.
    void setPresenPushPopManage(QNPresenPushPopManage *manage);
    void setPresentingViewController(QWidget *presenting) { m_presenting = presenting; }

    // The back decision for `vc`: its own navBackAction, else dismiss (presented) or pop.
    void vcRespondsbackSel(QWidget *vc, bool isPresenPush, bool animated);
    // Dismisses a presented stack (animated) and releases the transition manager.
    void pushDismiss();

    bool viewTransitionInProgress() const { return m_transitionGuard; }
    void setViewTransitionInProgress(bool inProgress) { m_transitionGuard = inProgress; }
    bool isTransitionRunning() const;
    // A page of this stack came on screen: the guard comes down.
    void viewDidAppear(QWidget *page);

    // Per-page settings, kept on the page.
    static void setLeftBarButtonItem(QWidget *page, QNBarButtonItem *item);
    static QNBarButtonItem *leftBarButtonItem(const QWidget *page);
    static void setRightBarButtonItem(QWidget *page, QNBarButtonItem *item);
    // A view the bar shows in place of the page's title text while the page is on top; the page
    // keeps owning it.
    static void setTitleView(QWidget *page, QWidget *view);
    static QWidget *titleView(const QWidget *page);
    static QNBarButtonItem *rightBarButtonItem(const QWidget *page);
    static void setInteractivePopDisabled(QWidget *page, bool disabled);
    static bool isInteractivePopDisabled(const QWidget *page);
    static void setPrefersNavigationBarHidden(QWidget *page, bool hidden);
    // The same; while the page is on top its bar slides (see setNavigationBarHidden).
    static void setPrefersNavigationBarHidden(QWidget *page, bool hidden, bool animated);
    static bool prefersNavigationBarHidden(const QWidget *page);
    static void setHidesBottomBarWhenPushed(QWidget *page, bool hides);
    static bool hidesBottomBarWhenPushed(const QWidget *page);

    // The left-edge strip that starts a drag back (hidden when the drag is not possible).
    QWidget *edgeDragArea() const { return m_edge; }

signals:
    void topViewControllerChanged(QWidget *top);
    void viewControllerDidAppear(QWidget *page);
    void transitionFinished();
    void dismissed();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    friend class QNNavigationEdgeDragArea;
    enum class Kind { None, Push, Pop };
    void installBackItem(QWidget *page, bool isPresenPush, bool animated);
    void startTransition(Kind kind, QWidget *incoming, QWidget *outgoing, QList<QWidget *> removed);
    void finishTransition();
    void completeRunningTransition();
    void placePages(double progress);
    // The bar's title and items for the top page, and whether it shows (sliding when asked).
    void refreshChrome(bool barAnimated = false);
    // The bar's share on screen: the space above the pages and the bar's place in it.
    bool wantsNavigationBar() const;
    void applyNavigationBar(bool animated);
    void setNavigationBarShown(double shown);
    void placeNavigationBar();
    void updateEdgeArea();
    QRect pageRect() const;
    void beginEdgeDrag();
    void updateEdgeDrag(double dx);
    void endEdgeDrag(double dx);

    QNNavigationBar *m_bar = nullptr;
    // Holds the bar's place in the layout; the bar itself lies over it, bottom-aligned, so that
    // a shrinking space slides the bar up rather than squeezing it.
    QWidget *m_barSpace = nullptr;
    QVariantAnimation *m_barAnimation = nullptr;
    double m_barShown = 1;
    QWidget *m_content = nullptr;
    QWidget *m_edge = nullptr;
    QList<QPointer<QWidget>> m_stack;
    uint m_themeType = 0;
    bool m_transitionGuard = false;
    bool m_barHidden = false;
    QPointer<QNPresenPushPopManage> m_manage;
    QPointer<QWidget> m_presenting;

    QVariantAnimation *m_animation = nullptr;
    Kind m_kind = Kind::None;
    QPointer<QWidget> m_incoming;
    QPointer<QWidget> m_outgoing;
    QList<QPointer<QWidget>> m_removed;
    bool m_dragging = false;
    bool m_dismissing = false;
};
