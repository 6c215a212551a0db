/*
 * Keeps a stack of page widgets inside one content widget and drives what is seen of them through
 * two value animations, one sliding pages and one sliding the bar. Push and pop change m_stack
 * first, then either place the pages at once or go through startTransition, placePages and
 * finishTransition. Both routes end in refreshChrome, which reads title, items and bar visibility
 * from whatever page is then on top. Per-page settings live on the page as named children or
 * dynamic properties, so the static setters also work before a page is on a stack. Back taps and
 * edge drags meet in vcRespondsbackSel, which chooses between the page's own handler, a dismissal
 * and a pop.
 */
#include "QNNavigationViewController.h"

#include "QNDeliverParams.h"

#include "PZAnimationClock.h"
#include "PZThemeManager.h"
#include "QNBarButtonItem.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNNavigationBar.h"
#include "QNPresenPushPopManage.h"
#include "UIBarButtonItem_Extension.h"
#include "QNNavigationStyle.h"

#include <QEvent>
#include <QMetaMethod>
#include <QMouseEvent>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <cmath>

namespace {
constexpr char kLeftItemName[] = "qn_leftBarButtonItem";
constexpr char kRightItemName[] = "qn_rightBarButtonItem";
constexpr char kPopDisabledProperty[] = "interactivePopDisabled";
constexpr char kBarHiddenProperty[] = "prefersNavigationBarHidden";
constexpr char kHidesBottomBarProperty[] = "hidesBottomBarWhenPushed";
constexpr double kUnderPageShift = 0.3; // the page below moves a third as far as the top page
constexpr int kBarItemFontSize = 16;
constexpr double kBarSlideSeconds = 0.2; // the platform's bar show and hide

QColor hex(const char *text)
{
    // Text that does not parse as a colour gives white rather than an invalid QColor.
    return QNHexColor::colorWithHexString(QString::fromLatin1(text)).value_or(QColor(Qt::white));
}

QNBarButtonItem *namedItem(const QWidget *page, const char *name)
{
    if (!page)
        return nullptr;
    // The search stops at direct children, so an item belonging to a page nested inside this one
    // is not mistaken for its own.
    return page->findChild<QNBarButtonItem *>(QLatin1String(name), Qt::FindDirectChildrenOnly);
}

void setNamedItem(QWidget *page, QNBarButtonItem *item, const char *name)
{
    if (!page)
        return;
    QNBarButtonItem *old = namedItem(page, name);
    // Setting the same item again must stop here, or the code below would schedule the item for
    // deletion and then install it again.
    if (old == item)
        return;
    if (old) { // may be running its own action right now: let it finish first
        // Clearing the name and parent takes the old item out of namedItem's reach at once,
        // although the object itself lives until the event loop deletes it.
        old->setObjectName(QString());
        old->setParent(nullptr);
        old->deleteLater();
    }
    if (item) {
        // The page becomes the owner, so the item is destroyed together with it.
        item->setParent(page);
        item->setObjectName(QLatin1String(name));
    }
}

QMetaMethod backActionOf(const QWidget *page)
{
    if (!page)
        return {};
    const QMetaObject *meta = page->metaObject();
    // Inherited methods have the lower indexes, so walking down from the end finds the most
    // derived navBackAction first. Only slots and invokable methods count; a signal of that name
    // is passed over, and so is a method whose parameter count is not two.
    for (int i = meta->methodCount() - 1; i >= 0; --i) {
        const QMetaMethod m = meta->method(i);
        if (m.name() == "navBackAction" && m.parameterCount() == 2 && m.methodType() != QMetaMethod::Signal)
            return m;
    }
    return {};
}
} // namespace

// The strip along the left edge of the pages where a drag back starts.
class QNNavigationEdgeDragArea : public QWidget
{
public:
    explicit QNNavigationEdgeDragArea(QNNavigationViewController *nav, QWidget *parent)
        : QWidget(parent)
        , m_nav(nav)
    {
        // The strip lies over the pages and paints no background, so the page under it stays
        // visible.
        setAttribute(Qt::WA_NoSystemBackground);
        setObjectName(QStringLiteral("qn_edgeDragArea"));
    }

protected:
    void mousePressEvent(QMouseEvent *e) override
    {
        QWidget *top = m_nav->topViewController();
        // A drag needs a page to go back to, no raised guard and a top page that allows it.
        // Otherwise the press is ignored, which lets Qt offer it to the parent widget, and
        // m_active stays false so the moves and the release that follow do nothing.
        if (e->button() != Qt::LeftButton || m_nav->viewControllers().size() < 2 || m_nav->m_transitionGuard
            || QNNavigationViewController::isInteractivePopDisabled(top)) {
            e->ignore();
            return;
        }
        m_active = true;
        // Global coordinates keep the distance independent of the strip's own position, which
        // updateEdgeArea may set again during the drag.
        m_startX = e->globalPosition().x();
        m_nav->beginEdgeDrag();
    }
    void mouseMoveEvent(QMouseEvent *e) override
    {
        // Movement to the left of the start counts as zero, so the top page never leaves the left
        // edge.
        if (m_active)
            m_nav->updateEdgeDrag(std::max(0.0, e->globalPosition().x() - m_startX));
    }
    void mouseReleaseEvent(QMouseEvent *e) override
    {
        if (!m_active)
            return;
        m_active = false;
        m_nav->endEdgeDrag(std::max(0.0, e->globalPosition().x() - m_startX));
    }

private:
    QNNavigationViewController *m_nav;
    double m_startX = 0;
    bool m_active = false;
};

QNNavigationViewController::QNNavigationViewController(QWidget *rootViewController, QWidget *parent)
    : QWidget(parent)
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // The bar is a plain child and is not added to the layout; only m_barSpace is. Its position
    // therefore comes from placeNavigationBar alone, which the event filter on m_barSpace calls
    // whenever the layout moves or resizes that space.
    m_bar = new QNNavigationBar(this);
    m_barSpace = new QWidget(this);
    m_barSpace->setObjectName(QStringLiteral("navigationBarSpace"));
    m_barSpace->setFixedHeight(m_bar->height());
    m_barSpace->installEventFilter(this);
    m_content = new QWidget(this);
    m_content->installEventFilter(this);
    layout->addWidget(m_barSpace);
    layout->addWidget(m_content, 1);
    m_barAnimation = new QVariantAnimation(this);
    m_barAnimation->setEasingCurve(PZAnimationClock::easeInOut());
    connect(m_barAnimation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { setNavigationBarShown(v.toDouble()); });
    m_edge = new QNNavigationEdgeDragArea(this, m_content);
    m_edge->hide();

    m_animation = new QVariantAnimation(this);
    // The animated value is plain progress from 0 to 1; placePages turns it into pixels using the
    // current width, so a resize in mid-slide is picked up on the next step.
    m_animation->setStartValue(0.0);
    m_animation->setEndValue(1.0);
    m_animation->setDuration(kTransitionMs);
    m_animation->setEasingCurve(QEasingCurve::OutCubic);
    connect(m_animation, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { placePages(v.toDouble()); });
    connect(m_animation, &QVariantAnimation::finished, this, &QNNavigationViewController::finishTransition);

    setThemeType(0);
    // The root goes on last because pushing it uses the bar, the edge strip and the animations
    // created above. Inside a constructor the virtual call resolves to this class's own push, not
    // to a subclass's override.
    if (rootViewController)
        pushViewController(rootViewController, false);
}

QNNavigationViewController::~QNNavigationViewController()
{
    QNLog(QStringLiteral("QNNavigationViewController dealloc"));
}

QNNavigationViewController *QNNavigationViewController::navigationControllerOf(const QWidget *page)
{
    // The walk starts at the parent, so a navigation controller used as a page reports the stack
    // that holds it, not itself.
    for (QWidget *w = page ? page->parentWidget() : nullptr; w; w = w->parentWidget())
        if (auto *nav = qobject_cast<QNNavigationViewController *>(w))
            return nav;
    return nullptr;
}

QWidget *QNNavigationViewController::topViewController() const
{
    // Entries are guarded pointers that turn null when a page is deleted elsewhere, so the top is
    // the last one still alive.
    for (auto it = m_stack.crbegin(); it != m_stack.crend(); ++it)
        if (*it)
            return *it;
    return nullptr;
}

QList<QWidget *> QNNavigationViewController::viewControllers() const
{
    QList<QWidget *> pages;
    for (const auto &p : m_stack)
        if (p)
            pages.append(p);
    return pages;
}

QRect QNNavigationViewController::pageRect() const
{
    return m_content->rect();
}

bool QNNavigationViewController::isTransitionRunning() const
{
    return m_kind != Kind::None;
}

void QNNavigationViewController::pushViewController(QWidget *page, bool animated)
{
    // A null page, a page already on the stack and a push during dismissal are ignored. A refused
    // page is not reparented, so it stays with the caller.
    if (!page || m_dismissing || viewControllers().contains(page))
        return;
    if (m_transitionGuard) {
        QNLog(QStringLiteral("push dropped: a transition is running"));
        return;
    }
    // The guard can be down while the slide is still running, for instance after
    // setViewTransitionInProgress(false). That slide is then brought to its end state first, so
    // two transitions never share m_incoming and m_outgoing.
    completeRunningTransition();
    QWidget *previous = topViewController();
    if (previous) {
        // Context set at the top of a chain travels down every push.
        QNDeliverParams::handDown(previous, page);
        // An item the page already brought is kept. The animated flag is stored in the back action
        // too, so a page pushed without animation also leaves without one.
        if (!leftBarButtonItem(page))
            installBackItem(page, false, animated);
        setHidesBottomBarWhenPushed(page, true);
    }
    page->setParent(m_content);
    page->installEventFilter(this);
    m_stack.append(page);
    if (animated && previous) {
        // The guard goes up before startTransition, because that call emits
        // topViewControllerChanged and a handler pushing from there must already be turned away.
        m_transitionGuard = true;
        startTransition(Kind::Push, page, previous, {});
        return;
    }
    page->setGeometry(pageRect());
    page->show();
    page->raise();
    if (previous)
        previous->hide();
    refreshChrome();
    emit topViewControllerChanged(page);
    // While the stack is not visible the page has not appeared yet; showEvent reports it later.
    if (isVisible())
        viewDidAppear(page);
}

QWidget *QNNavigationViewController::popViewControllerAnimated(bool animated)
{
    if (m_transitionGuard)
        return nullptr;
    completeRunningTransition();
    // Dead entries go first, so that the size check counts living pages and the last page is never
    // popped.
    m_stack.removeAll(QPointer<QWidget>());
    if (m_stack.size() <= 1)
        return nullptr;
    QWidget *popped = m_stack.takeLast();
    QWidget *top = m_stack.last();
    if (animated) {
        m_transitionGuard = true;
        startTransition(Kind::Pop, top, popped, {popped});
        return popped;
    }
    popped->hide();
    popped->removeEventFilter(this);
    // Deferred deletion keeps the returned pointer usable until control gets back to the event
    // loop.
    popped->deleteLater();
    top->setGeometry(pageRect());
    top->show();
    refreshChrome();
    emit topViewControllerChanged(top);
    if (isVisible())
        viewDidAppear(top);
    return popped;
}

QList<QWidget *> QNNavigationViewController::popToRootViewControllerAnimated(bool animated)
{
    m_stack.removeAll(QPointer<QWidget>());
    return m_stack.isEmpty() ? QList<QWidget *>() : popToViewController(m_stack.first(), animated);
}

QList<QWidget *> QNNavigationViewController::popToViewController(QWidget *page, bool animated)
{
    if (m_transitionGuard)
        return {};
    completeRunningTransition();
    m_stack.removeAll(QPointer<QWidget>());
    const qsizetype index = m_stack.indexOf(page);
    // An unknown page and the page already on top both give an empty list and leave the stack as
    // it is.
    if (!page || index < 0 || index == m_stack.size() - 1)
        return {};
    QList<QWidget *> removed;
    // Prepending keeps stack order: popping A, B, C, D to A gives B, C, D. The last entry, D, is
    // the page that was on screen and the one that slides.
    while (m_stack.size() > index + 1)
        removed.prepend(m_stack.takeLast());
    QWidget *top = m_stack.last();
    // Only the page on screen slides away; the ones between go at once.
    for (QWidget *w : removed)
        if (w != removed.last())
            w->hide();
    if (animated) {
        m_transitionGuard = true;
        startTransition(Kind::Pop, top, removed.last(), removed);
        return removed;
    }
    for (QWidget *w : removed) {
        w->hide();
        w->removeEventFilter(this);
        w->deleteLater();
    }
    top->setGeometry(pageRect());
    top->show();
    refreshChrome();
    emit topViewControllerChanged(top);
    if (isVisible())
        viewDidAppear(top);
    return removed;
}

void QNNavigationViewController::setViewControllers(const QList<QWidget *> &pages, bool animated)
{
    Q_UNUSED(animated);
    if (m_transitionGuard || m_dismissing)
        return;
    completeRunningTransition();
    QList<QWidget *> wanted;
    // Nulls are skipped and a repeated page keeps its first position only.
    for (QWidget *p : pages)
        if (p && !wanted.contains(p))
            wanted.append(p);
    const QList<QWidget *> before = viewControllers();
    for (QWidget *old : before) {
        if (wanted.contains(old))
            continue;
        old->hide();
        old->removeEventFilter(this);
        old->deleteLater();
    }
    m_stack.clear();
    for (QWidget *p : wanted) {
        // Pages kept from the old stack already have the right parent and event filter. Newcomers
        // are adopted here, but unlike a push this adds no back item and hands down no parameters.
        if (p->parentWidget() != m_content) {
            p->setParent(m_content);
            p->installEventFilter(this);
        }
        m_stack.append(p);
    }
    QWidget *top = topViewController();
    for (QWidget *p : wanted)
        if (p != top)
            p->hide();
    if (top) {
        top->setGeometry(pageRect());
        top->show();
        top->raise();
    }
    refreshChrome();
    // With an empty old stack the index is -1, for which value() gives null, so the first top page
    // still counts as a change.
    if (before.value(before.size() - 1) != top) {
        emit topViewControllerChanged(top);
        if (top && isVisible())
            viewDidAppear(top);
    }
}

void QNNavigationViewController::startTransition(Kind kind, QWidget *incoming, QWidget *outgoing, QList<QWidget *> removed)
{
    // The caller has already updated m_stack, so refreshChrome and the signal below describe the
    // destination page while both pages are still moving.
    m_kind = kind;
    m_incoming = incoming;
    m_outgoing = outgoing;
    m_removed.clear();
    for (QWidget *w : removed)
        m_removed.append(w);
    incoming->setGeometry(pageRect());
    incoming->show();
    outgoing->show();
    // The moving page has to lie above the one shifting beneath it: the new page on a push, the
    // leaving page on a pop.
    if (kind == Kind::Push)
        incoming->raise();
    else
        outgoing->raise();
    refreshChrome();
    emit topViewControllerChanged(topViewController());
    // Start positions are set before the animation runs, so the incoming page is not painted at
    // its final place first.
    placePages(0);
    m_animation->stop();
    m_animation->start();
}

void QNNavigationViewController::placePages(double t)
{
    // With a width of 400 and t at 0.5, a push puts the new page at x 200 and the old one at -60.
    // A pop is the mirror image: the leaving page is at 200 and the one coming back at -60,
    // reaching 0 when t is 1.
    const int w = m_content->width();
    if (m_kind == Kind::Push) {
        if (m_incoming)
            m_incoming->move(int(w * (1 - t)), 0);
        if (m_outgoing)
            m_outgoing->move(int(-kUnderPageShift * w * t), 0);
    } else if (m_kind == Kind::Pop) {
        if (m_outgoing)
            m_outgoing->move(int(w * t), 0);
        if (m_incoming)
            m_incoming->move(int(-kUnderPageShift * w * (1 - t)), 0);
    }
    // Raising a page may have covered the strip, so it goes back on top at every step.
    m_edge->raise();
}

void QNNavigationViewController::finishTransition()
{
    if (m_kind == Kind::None)
        return;
    const Kind kind = m_kind;
    // The kind is cleared before anything else, so a second call returns at once and
    // isTransitionRunning is already false for handlers called from here.
    m_kind = Kind::None;
    if (m_incoming)
        m_incoming->setGeometry(pageRect());
    // After a push the covered page stays on the stack and is only hidden. After a pop the
    // outgoing page is in m_removed and is deleted below.
    if (kind == Kind::Push && m_outgoing)
        m_outgoing->hide();
    for (const auto &w : std::as_const(m_removed)) {
        if (!w)
            continue;
        w->hide();
        w->removeEventFilter(this);
        w->deleteLater();
    }
    m_removed.clear();
    m_incoming.clear();
    m_outgoing.clear();
    // The guard also comes down here, so a page that never appears cannot lock the stack.
    m_transitionGuard = false;
    updateEdgeArea();
    // Listeners get viewControllerDidAppear before transitionFinished, and the guard is already
    // down for both.
    if (QWidget *top = topViewController(); top && isVisible())
        viewDidAppear(top);
    emit transitionFinished();
}

void QNNavigationViewController::completeRunningTransition()
{
    if (m_kind == Kind::None)
        return;
    // Stopping the animation early does not emit finished, so the end state has to be applied by
    // hand.
    m_animation->stop();
    finishTransition();
}

void QNNavigationViewController::viewDidAppear(QWidget *page)
{
    if (!page || !viewControllers().contains(page))
        return;
    // Lowered before the signal, so a handler may push or pop straight away.
    m_transitionGuard = false;
    emit viewControllerDidAppear(page);
}

void QNNavigationViewController::refreshChrome(bool barAnimated)
{
    QWidget *top = topViewController();
    // With no page left the title becomes empty and the item lookups return null, which empties
    // the bar.
    m_bar->setTitle(top ? top->windowTitle() : QString());
    m_bar->setLeftItem(leftBarButtonItem(top));
    m_bar->setRightItem(rightBarButtonItem(top));
    m_bar->setTitleView(titleView(top), top);
    applyNavigationBar(barAnimated);
    updateEdgeArea();
}

bool QNNavigationViewController::wantsNavigationBar() const
{
    // Either flag is enough to hide the bar: the one for the whole stack or the top page's own.
    // Showing the bar for the stack does not override a page that prefers it hidden.
    return !m_barHidden && !prefersNavigationBarHidden(topViewController());
}

void QNNavigationViewController::applyNavigationBar(bool animated)
{
    const double target = wantsNavigationBar() ? 1 : 0;
    if (m_barAnimation->state() == QAbstractAnimation::Running) {
        // An unanimated refresh, such as one caused by a new bar item, also ends up here;
        // returning lets the slide go on instead of jumping to its end.
        if (m_barAnimation->endValue().toDouble() == target)
            return; // already sliding there
        m_barAnimation->stop();
    }
    const int ms = PZAnimationClock::milliseconds(kBarSlideSeconds);
    if (!animated || ms <= 0 || !isVisible() || m_barShown == target) {
        setNavigationBarShown(target);
        return;
    }
    m_barAnimation->setDuration(ms);
    // Starting from the current share makes a reversal smooth: a bar caught at 0.4 while hiding
    // slides back from 0.4, not from 0.
    m_barAnimation->setStartValue(m_barShown);
    m_barAnimation->setEndValue(target);
    m_barAnimation->start();
}

void QNNavigationViewController::setNavigationBarShown(double shown)
{
    m_barShown = shown;
    // For a bar 44 high at a share of 0.25 the space becomes 11 high, and placeNavigationBar then
    // puts the bar at y -33 so that its lowest 11 pixels show.
    m_barSpace->setFixedHeight(int(std::lround(m_bar->height() * shown)));
    // The pages follow in the same frame, so no gap opens between the bar and them.
    if (layout())
        layout()->activate();
    placeNavigationBar();
}

void QNNavigationViewController::placeNavigationBar()
{
    const int h = m_bar->height();
    m_bar->setGeometry(0, m_barSpace->y() + m_barSpace->height() - h, width(), h);
    // The bar stays visible for any share above zero and is hidden only once it has slid out
    // completely.
    m_bar->setVisible(m_barShown > 0);
    m_bar->raise();
}

void QNNavigationViewController::updateEdgeArea()
{
    QWidget *top = topViewController();
    const bool possible = viewControllers().size() > 1 && !isInteractivePopDisabled(top);
    m_edge->setGeometry(0, 0, kEdgeDragWidth, m_content->height());
    m_edge->setVisible(possible);
    if (possible)
        m_edge->raise();
}

void QNNavigationViewController::setNavigationBarHidden(bool hidden)
{
    setNavigationBarHidden(hidden, false);
}

void QNNavigationViewController::setNavigationBarHidden(bool hidden, bool animated)
{
    m_barHidden = hidden;
    refreshChrome(animated);
}

void QNNavigationViewController::setThemeType(uint themeType)
{
    m_themeType = themeType;
    setupBarButtonItemTheme();
    setupNavigationBarTheme();
}

QString QNNavigationViewController::loadImageName() const
{
    // Theme 1 takes the white icon and every other value the black one. The name is read when a
    // back item is installed, so setThemeType does not change items already on pages.
    return m_themeType == 1 ? QN_PICTURE("qn_navigtionbar_backWhite") : QN_PICTURE("qn_navigtionbar_backBlack");
}

QString QNNavigationViewController::loadHighImageName() const
{
    return loadImageName();
}

void QNNavigationViewController::setupBarButtonItemTheme()
{
    // App-wide, like the rest of the bar items' appearance: every text item shown from now on
    // takes it, whichever navigation controller shows it.
    QFont font;
    font.setPixelSize(kBarItemFontSize);
    QNBarButtonItem::setTitleTextAttributes({font, hex(QNNavigationStyle::kBarItemTitleColor)}, QNControlState::Normal);
    QNBarButtonItem::setTitleTextAttributes({font, hex(QNNavigationStyle::kBarItemTitleColor)}, QNControlState::Highlighted);
    QNBarButtonItem::setTitleTextAttributes({font, PZThemeManager::tm_colorWithID(QStringLiteral("kMain_four"))},
                                            QNControlState::Disabled);
}

void QNNavigationViewController::setupNavigationBarTheme()
{
    switch (m_themeType) {
    case 0:
        m_bar->setBarColor(hex(QNNavigationStyle::kLightBarColor));
        m_bar->setTitleColor(hex(QNNavigationStyle::kLightBarTitleColor));
        break;
    case 1:
        m_bar->setBarColor(hex(QNNavigationStyle::kDarkBarColor));
        m_bar->setTitleColor(hex(QNNavigationStyle::kDarkBarTitleColor));
        break;
    default:
        m_bar->setBarColor(hex(QNNavigationStyle::kLightBarColor));
        m_bar->setTitleColor(std::nullopt);
        break;
    }
}

void QNNavigationViewController::installBackItem(QWidget *page, bool isPresenPush, bool animated)
{
    // The action holds guarded pointers because the controller or the page may be gone when it
    // runs. Without the controller nothing happens; without the page the call falls through to the
    // default dismissal or pop.
    QPointer<QNNavigationViewController> nav(this);
    QPointer<QWidget> target(page);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(
        loadImageName(), loadHighImageName(), QNEdgeInsets{0, kBackItemLeftInset, 0, 0},
        [nav, target, isPresenPush, animated](QAbstractButton *) {
            if (nav)
                nav->vcRespondsbackSel(target, isPresenPush, animated);
        });
    if (item->customView())
        item->customView()->setObjectName(QStringLiteral("qn_backButton"));
    setLeftBarButtonItem(page, item);
}

void QNNavigationViewController::setPresenPushPopManage(QNPresenPushPopManage *manage)
{
    // Setting the same manager again must not delete it. Passing null releases the old one and
    // leaves the root page's back item as it is.
    if (m_manage && m_manage != manage)
        m_manage->deleteLater();
    m_manage = manage;
    if (!manage)
        return;
    manage->setParent(this);
    // This replaces whatever left item the root page had.
    if (QWidget *root = viewControllers().value(0))
        installBackItem(root, true, true);
}

void QNNavigationViewController::vcRespondsbackSel(QWidget *vc, bool isPresenPush, bool animated)
{
    const QMetaMethod action = backActionOf(vc);
    if (action.isValid()) {
        void *nav = this;
        const QVariant flagVariant(isPresenPush);
        // The handler may declare its flag as QVariant or as another type such as bool. The
        // arguments carry the type names the method itself declares, because invoke matches by
        // name, and the direct connection finishes the handler before this returns.
        const bool takesVariant = action.parameterMetaType(1) == QMetaType::fromType<QVariant>();
        action.invoke(vc, Qt::DirectConnection, QGenericArgument(action.parameterTypeName(0).constData(), &nav),
                      takesVariant ? QGenericArgument("QVariant", &flagVariant)
                                   : QGenericArgument(action.parameterTypeName(1).constData(), &isPresenPush));
        return;
    }
    if (isPresenPush)
        pushDismiss();
    else
        popViewControllerAnimated(animated);
}

void QNNavigationViewController::pushDismiss()
{
    // Remembered before the manager is released, since it decides below between an animated
    // dismissal and an immediate one.
    const bool hadManager = !m_manage.isNull();
    if (m_manage) {
        m_manage->deleteLater();
        m_manage.clear();
    }
    if (!m_presenting || m_dismissing)
        return;
    // From here on pushes, stack replacement and a second dismissal are refused while the closing
    // animation runs.
    m_dismissing = true;
    auto finish = [this] {
        hide();
        emit dismissed();
        deleteLater();
    };
    if (!hadManager) {
        finish();
        return;
    }
    QNPresenPushPopManage::animateDismissal(this, finish);
}

bool QNNavigationViewController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_barSpace && (event->type() == QEvent::Resize || event->type() == QEvent::Move)) {
        placeNavigationBar();
    } else if (watched == m_content && event->type() == QEvent::Resize) {
        for (QWidget *page : viewControllers())
            page->resize(m_content->size());
        // During a transition the horizontal position belongs to placePages, so only the size is
        // changed then; at other times the pages are put back at the origin.
        if (!isTransitionRunning())
            for (QWidget *page : viewControllers())
                page->move(0, 0);
        updateEdgeArea();
    } else if (event->type() == QEvent::WindowTitleChange && watched == topViewController()) {
        m_bar->setTitle(topViewController()->windowTitle());
    }
    // The base class does not consume the event, so the watched widget still handles it.
    return QWidget::eventFilter(watched, event);
}

void QNNavigationViewController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    placeNavigationBar();
}

void QNNavigationViewController::showEvent(QShowEvent *event)
{
    QWidget::showEvent(event);
    // A stack shown in mid-transition leaves the report to finishTransition, which runs when the
    // slide is over.
    if (!isTransitionRunning())
        if (QWidget *top = topViewController())
            viewDidAppear(top);
}

void QNNavigationViewController::beginEdgeDrag()
{
    completeRunningTransition();
    const QList<QWidget *> pages = viewControllers();
    if (pages.size() < 2)
        return;
    // The drag only moves widgets. The stack itself is untouched until the release, so giving up
    // needs no repair beyond hiding the lower page again.
    m_dragging = true;
    QWidget *under = pages.at(pages.size() - 2);
    under->setGeometry(pageRect());
    under->move(int(-kUnderPageShift * m_content->width()), 0);
    under->show();
    pages.last()->raise();
    m_edge->raise();
}

void QNNavigationViewController::updateEdgeDrag(double dx)
{
    const QList<QWidget *> pages = viewControllers();
    if (!m_dragging || pages.size() < 2)
        return;
    const int w = m_content->width();
    pages.last()->move(int(dx), 0);
    // With a width of 400 and a drag of 100 the top page is at 100 and the lower one at -90; at
    // 400 the lower page would reach 0.
    pages.at(pages.size() - 2)->move(int(-kUnderPageShift * (w - dx)), 0);
}

void QNNavigationViewController::endEdgeDrag(double dx)
{
    const QList<QWidget *> pages = viewControllers();
    if (!m_dragging || pages.size() < 2)
        return;
    m_dragging = false;
    QWidget *top = pages.last();
    // Both pages return to their resting state before the decision, because the page's own handler
    // may choose to stay. If it does pop, startTransition shows the lower page again.
    top->move(0, 0);
    // At a width of 300 a drag of exactly 100 stays on the page and 101 goes back.
    pages.at(pages.size() - 2)->hide();
    // Past a third of the width the drag means "back", decided like the back button's.
    if (dx > m_content->width() / 3.0)
        vcRespondsbackSel(top, false, true);
}

void QNNavigationViewController::setLeftBarButtonItem(QWidget *page, QNBarButtonItem *item)
{
    setNamedItem(page, item, kLeftItemName);
    // Only the top page's items are on the bar. A covered page keeps its new item until
    // refreshChrome reads it when the page comes back on top.
    if (auto *nav = navigationControllerOf(page); nav && nav->topViewController() == page)
        nav->refreshChrome();
}

QNBarButtonItem *QNNavigationViewController::leftBarButtonItem(const QWidget *page)
{
    return namedItem(page, kLeftItemName);
}

void QNNavigationViewController::setRightBarButtonItem(QWidget *page, QNBarButtonItem *item)
{
    setNamedItem(page, item, kRightItemName);
    if (auto *nav = navigationControllerOf(page); nav && nav->topViewController() == page)
        nav->refreshChrome();
}

QNBarButtonItem *QNNavigationViewController::rightBarButtonItem(const QWidget *page)
{
    return namedItem(page, kRightItemName);
}

void QNNavigationViewController::setTitleView(QWidget *page, QWidget *view)
{
    if (!page)
        return;
    // Stored as a QObject pointer and cast back in titleView, so an unset property or a null view
    // both read as null.
    page->setProperty("qn_titleView", QVariant::fromValue<QObject *>(view));
    // A view without a parent is adopted by the page and kept hidden; one that already has a
    // parent stays where it is.
    if (view && !view->parentWidget()) {
        view->setParent(page);
        view->hide();
    }
    if (auto *nav = navigationControllerOf(page); nav && nav->topViewController() == page)
        nav->refreshChrome();
}

QWidget *QNNavigationViewController::titleView(const QWidget *page)
{
    return page ? qobject_cast<QWidget *>(page->property("qn_titleView").value<QObject *>()) : nullptr;
}

void QNNavigationViewController::setInteractivePopDisabled(QWidget *page, bool disabled)
{
    if (!page)
        return;
    page->setProperty(kPopDisabledProperty, disabled);
    // No check for the top page is needed, because updateEdgeArea reads the setting from the top
    // page itself.
    if (auto *nav = navigationControllerOf(page))
        nav->updateEdgeArea();
}

bool QNNavigationViewController::isInteractivePopDisabled(const QWidget *page)
{
    // A property that was never set reads as false, so the drag back is allowed unless a page
    // turns it off. The bar and bottom-bar flags work the same way.
    return page && page->property(kPopDisabledProperty).toBool();
}

void QNNavigationViewController::setPrefersNavigationBarHidden(QWidget *page, bool hidden)
{
    setPrefersNavigationBarHidden(page, hidden, false);
}

void QNNavigationViewController::setPrefersNavigationBarHidden(QWidget *page, bool hidden, bool animated)
{
    if (!page)
        return;
    page->setProperty(kBarHiddenProperty, hidden);
    if (auto *nav = navigationControllerOf(page); nav && nav->topViewController() == page)
        nav->refreshChrome(animated);
}

bool QNNavigationViewController::prefersNavigationBarHidden(const QWidget *page)
{
    return page && page->property(kBarHiddenProperty).toBool();
}

void QNNavigationViewController::setHidesBottomBarWhenPushed(QWidget *page, bool hides)
{
    // This class only stores the flag. A push onto an existing page sets it to true, replacing any
    // value given before.
    if (page)
        page->setProperty(kHidesBottomBarProperty, hides);
}

bool QNNavigationViewController::hidesBottomBarWhenPushed(const QWidget *page)
{
    return page && page->property(kHidesBottomBarProperty).toBool();
}

#include "moc_QNNavigationViewController.cpp"
