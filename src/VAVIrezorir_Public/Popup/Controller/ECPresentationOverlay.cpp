/*
 * Lays a masked overlay over a whole window, fades it in and out, and keeps a state (Idle,
 * Presented, Closing) that decides which calls take effect. presentFrom() loads the view if
 * needed, moves the overlay under the window and fades it in; closeWithCompletion() fades it out
 * and ends in finishClose(), which restores the former parent or schedules deletion. Between those
 * two points an event filter on the window keeps the overlay at the window's size. Subclasses take
 * part through the hooks and the blank-area action.
 */
#include "ECPresentationOverlay.h"

#include "PZViewAnimation.h"
#include "QNBaseViewController.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "UIAlertController_PZ.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPainter>
#include <QPushButton>

ECPresentationOverlay::ECPresentationOverlay(const QColor &mask, QWidget *parent)
    : QWidget(parent)
    , m_maskColor(mask)
{
    // An explicit hide keeps a child overlay from appearing together with its parent when the
    // parent is shown.
    hide();
}

ECPresentationOverlay::~ECPresentationOverlay()
{
    if (m_host)
        m_host->removeEventFilter(this);
    // Empty when the view was never loaded; the name is then this base's own, as the subclass part
    // is already destroyed.
    const QByteArray name = m_className.isEmpty() ? QByteArray(metaObject()->className()) : m_className;
    QNLog(QStringLiteral("----%1----dealloc----").arg(QString::fromLatin1(name)));
}

void ECPresentationOverlay::setMaskColor(const QColor &color)
{
    m_maskColor = color;
    update();
}

void ECPresentationOverlay::loadViewIfNeeded()
{
    // The class name is read here, once the object is complete: the destructor only sees the base.
    m_className = metaObject()->className();
    if (m_viewLoaded)
        return;
    // Set before the sequence runs, so that a setter called from viewDidLoad() that itself calls
    // loadViewIfNeeded() returns at once instead of loading again.
    m_viewLoaded = true;
    creationSequence();
}

void ECPresentationOverlay::insertBlankAreaButton()
{
    if (m_blankButton)
        return;
    m_blankButton = new QPushButton(this);
    m_blankButton->setObjectName(QStringLiteral("ECBlankAreaButton"));
    m_blankButton->setFlat(true);
    m_blankButton->setFocusPolicy(Qt::NoFocus);
    m_blankButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_blankButton->setGeometry(rect());
    m_blankButton->lower();
    connect(m_blankButton, &QPushButton::clicked, this, [this] {
        // Clicks during the fade-out are ignored, as the state is then Closing.
        if (m_state == State::Presented)
            onClickMaskBtnAction();
    });
}

QWidget *ECPresentationOverlay::firstViewControllerOf(QWidget *view)
{
    // Starts at the parent, so `view` itself is never the answer. The window test comes after the
    // type test, so a window that is itself a page still counts.
    for (QWidget *w = view ? view->parentWidget() : nullptr; w; w = w->parentWidget()) {
        if (qobject_cast<QNBaseViewController *>(w) || qobject_cast<QNNavigationViewController *>(w)
            || qobject_cast<ECPresentationOverlay *>(w))
            return w;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

QWidget *ECPresentationOverlay::navigationControllerOf(QWidget *page)
{
    // Unlike firstViewControllerOf(), the walk includes the starting widget.
    for (QWidget *w = page; w; w = w->parentWidget()) {
        if (auto *nav = qobject_cast<QNNavigationViewController *>(w))
            return nav;
        if (w->isWindow())
            break;
    }
    return nullptr;
}

bool ECPresentationOverlay::presentFrom(QWidget *presenting, bool animated)
{
    if (!presenting || m_state != State::Idle)
        return false;
    // A page that is off the screen (popped, or never shown) presents nothing.
    if (!presenting->isVisible())
        return false;
    // A page shows one presented page at a time; a second presentation is refused.
    if (UIAlertController_PZ::presentedViewControllerOf(presenting))
        return false;
    QWidget *host = presenting->window();
    if (!host)
        return false;
    loadViewIfNeeded();
    // Must be read before setParent(host) below replaces it; finishClose() returns the overlay to
    // this parent.
    m_owner = parentWidget();
    m_presenting = presenting;
    m_host = host;
    // Set ahead of viewWillAppear(), so the hook already sees isPresented() as true.
    m_state = State::Presented;
    setParent(host);
    host->installEventFilter(this);
    setGeometry(host->rect());
    // Done before show(), so an animated presentation does not flash at full opacity first.
    setFade(animated ? 0.0 : 1.0);
    viewWillAppear();
    QWidget::show();
    raise();
    if (animated) {
        PZViewAnimation::animate(this, kFadeSeconds, [this](double t) {
            // A close may begin while this fade is still running; the check stops late steps from
            // raising the opacity again.
            if (m_state != State::Presented)
                return;
            setFade(t);
        });
    }
    return true;
}

void ECPresentationOverlay::dismissWithCompletion(Completion completion)
{
    closeWithCompletion(true, std::move(completion));
}

void ECPresentationOverlay::closeWithCompletion(bool animated, Completion completion)
{
    if (m_state != State::Presented)
        return;
    // Changed before the hook, so a dismiss from inside viewWillDisappear() does nothing.
    m_state = State::Closing;
    viewWillDisappear();
    if (!animated) {
        finishClose(completion);
        return;
    }
    // Fading starts from the current opacity: closing at 0.4 gives 0.2 halfway through, with no
    // jump to 1.
    const double from = m_fade;
    PZViewAnimation::animate(
        this, kFadeSeconds,
        [this, from](double t) {
            setFade(from * (1.0 - t));
            // Faded out: off the screen at once, even before the close's completion runs.
            if (t >= 1.0)
                hide();
        },
        [this, completion] { finishClose(completion); });
}

void ECPresentationOverlay::finishClose(const Completion &completion)
{
    if (m_host)
        m_host->removeEventFilter(this);
    hide();
    m_presenting = nullptr;
    m_host = nullptr;
    // Back to Idle before the completion runs, so a completion may present a kept pop-up again.
    m_state = State::Idle;
    setFade(1.0);
    QPointer<ECPresentationOverlay> self(this);
    // Back to the page that keeps it; a pop-up nobody keeps goes once its close has run.
    setParent(m_owner);
    // The owner is a guarded pointer: it is also null when the former parent was destroyed during
    // the presentation. Deletion waits for the event loop, so the completion below still runs on a
    // live object.
    if (!m_owner)
        deleteLater();
    if (completion)
        completion();
    Q_UNUSED(self);
}

void ECPresentationOverlay::setFade(double fade)
{
    m_fade = qBound(0.0, fade, 1.0);
    // The cross-dissolve takes the whole pop-up, mask and content together; at rest nothing
    // stands between the pop-up and the screen.
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(graphicsEffect());
    if (m_fade >= 1.0) {
        // Removing the effect also deletes it, so the next fade creates a new one.
        if (effect)
            setGraphicsEffect(nullptr);
        update();
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(this);
        setGraphicsEffect(effect);
    }
    effect->setOpacity(m_fade);
}

double ECPresentationOverlay::fade() const { return m_fade; }

void ECPresentationOverlay::paintEvent(QPaintEvent *)
{
    if (m_maskColor.alpha() == 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), m_maskColor);
}

void ECPresentationOverlay::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    if (m_blankButton)
        m_blankButton->setGeometry(rect());
}

bool ECPresentationOverlay::eventFilter(QObject *watched, QEvent *event)
{
    // The resize is only observed: the base's result is returned, and the window goes on to handle
    // the event itself.
    if (watched == m_host && event->type() == QEvent::Resize && m_host)
        setGeometry(m_host->rect());
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECPresentationOverlay.cpp"
