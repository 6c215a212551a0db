#include "QNSVP.h"

#include "QNCommonTool.h"
#include "QNDispatch.h"
#include "QNEasing.h"
#include "QNLatestRequest.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QProgressBar>
#include <QPropertyAnimation>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <atomic>
#include <cmath>

namespace {

constexpr int kFadeMs = 200;
constexpr int kSideMargin = 40;

// Covers the whole window; the visible bubble is a child placed at the centre plus the offset.
// With touches passing through, the view is transparent for the mouse; otherwise (a busy
// indicator that holds the page) it accepts every press so nothing underneath reacts.
class HudView : public QWidget
{
public:
    HudView()
    {
        setObjectName(QStringLiteral("QNSVPHud"));
        m_bezel = new QFrame(this);
        m_bezel->setObjectName(QStringLiteral("QNSVPBezel"));
        m_bezel->setStyleSheet(QStringLiteral("#QNSVPBezel { background: rgba(0, 0, 0, 0.8); border-radius: 8px; }"));
        auto *layout = new QVBoxLayout(m_bezel);
        layout->setContentsMargins(16, 12, 16, 12);
        m_spinner = new QProgressBar(m_bezel);
        m_spinner->setRange(0, 0); // busy indicator
        m_spinner->setTextVisible(false);
        m_spinner->setFixedSize(48, 6);
        layout->addWidget(m_spinner, 0, Qt::AlignHCenter);
        m_detail = new QLabel(m_bezel);
        m_detail->setObjectName(QStringLiteral("detailsLabel"));
        m_detail->setTextFormat(Qt::PlainText);
        m_detail->setWordWrap(true);
        m_detail->setAlignment(Qt::AlignCenter);
        m_detail->setStyleSheet(QStringLiteral("color: white; font-size: 14px; background: transparent;"));
        layout->addWidget(m_detail);
        m_opacity = new QGraphicsOpacityEffect(this);
        m_opacity->setOpacity(1.0);
        setGraphicsEffect(m_opacity);
    }

    QGraphicsOpacityEffect *opacity() const { return m_opacity; }
    QFrame *bezel() const { return m_bezel; }

    void configure(QNSVP::Mode mode, int offsetSixths, const QString &text)
    {
        m_offsetSixths = offsetSixths;
        m_spinner->setVisible(mode == QNSVP::Mode::Indeterminate);
        m_detail->setText(text);
        placeBezel();
    }

    int offsetY() const { return int(std::lround(height() / 6.0 * m_offsetSixths)); }

    void placeBezel()
    {
        m_detail->setMaximumWidth(qMax(80, width() - 2 * kSideMargin - 32));
        m_bezel->adjustSize();
        const QSize s = m_bezel->size();
        m_bezel->move((width() - s.width()) / 2, (height() - s.height()) / 2 + offsetY());
    }

protected:
    void resizeEvent(QResizeEvent *) override { placeBezel(); }
    void mousePressEvent(QMouseEvent *e) override { e->accept(); }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }

private:
    QFrame *m_bezel = nullptr;
    QProgressBar *m_spinner = nullptr;
    QLabel *m_detail = nullptr;
    QGraphicsOpacityEffect *m_opacity = nullptr;
    int m_offsetSixths = 0;
};

// Keeps the overlay the size of the window it is laid over.
class WindowTracker : public QObject
{
public:
    using QObject::QObject;
    QPointer<HudView> hud;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (event->type() == QEvent::Resize && hud && hud->parentWidget() == watched)
            hud->setGeometry(hud->parentWidget()->rect());
        return false;
    }
};

// A toast asked for while another is on screen or fading out; shown once that one is gone.
struct PendingToast
{
    int type = 1;
    QString message;
    double duration = 0;
    bool allowEdit = true;
    std::function<void()> completion;
};

struct State
{
    QPointer<HudView> hud;
    QPointer<WindowTracker> tracker;
    QPointer<QPropertyAnimation> fade;
    std::atomic<bool> showing{false};
    QNSVP::Mode mode = QNSVP::Mode::Text;
    int offsetSixths = 0;
    QString lastMessage;
    QStringList recentMessages; // the latest shown, oldest first
    QNLatestRequest durations; // the duration timer of the HUD shown now
    std::function<void()> completion;
    QList<PendingToast> queue; // oldest first
};

void showOnMain(int type, const QString &message, double duration, bool allowEdit, std::function<void()> completeBlock);

State &state()
{
    static State s;
    return s;
}

HudView *sharedHud()
{
    auto &s = state();
    if (!s.hud) {
        s.hud = new HudView;
        s.tracker = new WindowTracker(QCoreApplication::instance());
        s.tracker->hud = s.hud;
        // Whoever destroys the overlay (its window closing) also ends the toast.
        QObject::connect(s.hud, &QObject::destroyed, s.tracker, [] {
            auto &st = state();
            st.showing = false;
            st.completion = nullptr;
        });
    }
    return s.hud;
}

// The next waiting toast, if any, now that the screen is free.
void showNextQueued()
{
    auto &s = state();
    if (s.showing || s.queue.isEmpty())
        return;
    PendingToast next = s.queue.takeFirst();
    showOnMain(next.type, next.message, next.duration, next.allowEdit, std::move(next.completion));
}

// The hide completion: off the window, idle again, the toast's callback, then the next toast.
void hideCompleted(bool showNext = true)
{
    auto &s = state();
    if (s.hud) {
        if (QWidget *window = s.hud->parentWidget())
            window->removeEventFilter(s.tracker);
        s.hud->hide();
        s.hud->setParent(nullptr);
        s.hud->opacity()->setOpacity(1.0);
    }
    s.showing = false;
    if (auto done = std::exchange(s.completion, nullptr))
        done();
    if (showNext)
        showNextQueued();
}

void hideHud(bool animated, bool showNext = true)
{
    auto &s = state();
    s.durations.drop(); // pending duration timers no longer apply
    if (s.fade) {
        s.fade->stop();
        delete s.fade;
    }
    if (!animated || !s.hud || !s.hud->isVisible()) {
        hideCompleted(showNext);
        return;
    }
    auto *fade = new QPropertyAnimation(s.hud->opacity(), "opacity", s.hud);
    fade->setDuration(kFadeMs);
    fade->setEasingCurve(QNEasing::inOut());
    fade->setStartValue(1.0);
    fade->setEndValue(0.0);
    QObject::connect(fade, &QPropertyAnimation::finished, s.hud, [fade] {
        fade->deleteLater();
        hideCompleted();
    });
    s.fade = fade;
    fade->start();
}

void applyType(int type)
{
    auto &s = state();
    switch (type) {
    case 0: s.mode = QNSVP::Mode::Text; s.offsetSixths = -1; break;
    case 1: s.mode = QNSVP::Mode::Text; s.offsetSixths = 0; break;
    case 2: s.mode = QNSVP::Mode::Text; s.offsetSixths = 1; break;
    case 3: s.mode = QNSVP::Mode::Indeterminate; s.offsetSixths = 0; break;
    case 4: s.mode = QNSVP::Mode::CustomView; s.offsetSixths = 0; break;
    default: break; // keeps what the previous toast set
    }
}

void showOnMain(int type, const QString &message, double duration, bool allowEdit, std::function<void()> completeBlock)
{
    auto &s = state();
    HudView *hud = sharedHud();
    hideHud(false, false);
    applyType(type);
    s.lastMessage = message;
    s.recentMessages.append(message);
    if (s.recentMessages.size() > 20)
        s.recentMessages.removeFirst();
    QWidget *window = QNCommonTool::keyWindow();
    if (!window) {
        if (completeBlock)
            completeBlock();
        showNextQueued();
        return;
    }
    // A message never takes the page's taps: a cashier reads it while going on, and a toast
    // over a list would otherwise eat the next tap without a sign. Only the busy indicator may
    // hold the page while its work runs, when the caller asks for that.
    hud->setAttribute(Qt::WA_TransparentForMouseEvents, allowEdit || s.mode != QNSVP::Mode::Indeterminate);
    hud->setParent(window);
    hud->setGeometry(window->rect());
    window->installEventFilter(s.tracker);
    hud->configure(s.mode, s.offsetSixths, message);
    s.completion = std::move(completeBlock);
    s.showing = true;
    hud->show();
    hud->raise();
    const QNLatestRequest::Ticket generation = s.durations.current();
    if (duration != 0) {
        const int ms = int(qBound(0.0, duration * 1000.0, 24.0 * 3600 * 1000));
        QTimer::singleShot(ms, hud, [generation] {
            if (generation.isLatest())
                hideHud(true);
        });
    }
}

} // namespace

QWidget *QNSVP::hud() { return sharedHud(); }

void QNSVP::showSVPWithType(int type, const QString &message, double duration, bool allowEdit,
                            std::function<void()> completeBlock)
{
    if (message.isEmpty())
        return;
    // Decided on the GUI thread, where the state lives. A toast that comes while another is on
    // screen or still fading out waits for it rather than being lost: the merchant would
    // otherwise never read it. The same text as the one showing or already waiting is not
    // repeated.
    QNDispatch::async(nullptr, [type, message, duration, allowEdit, completeBlock = std::move(completeBlock)]() mutable {
        auto &s = state();
        if (!s.showing) {
            showOnMain(type, message, duration, allowEdit, std::move(completeBlock));
            return;
        }
        const bool repeated = message == s.lastMessage
            || std::any_of(s.queue.cbegin(), s.queue.cend(), [&message](const PendingToast &p) { return p.message == message; });
        if (repeated) {
            if (completeBlock)
                completeBlock();
            return;
        }
        s.queue.append({type, message, duration, allowEdit, std::move(completeBlock)});
    });
}

void QNSVP::dismissAll()
{
    auto &s = state();
    s.queue.clear();
    hideHud(false, false);
}

int QNSVP::queuedCount() { return int(state().queue.size()); }

void QNSVP::dismiss()
{
    QNDispatch::async(nullptr, [] { hideHud(true); });
}

bool QNSVP::isShowing() { return state().showing.load(); }

std::function<void(const QString &, int)> QNSVP::toastPresenter()
{
    return [](const QString &message, int seconds) { showSVPWithType(1, message, seconds, true, nullptr); };
}

QString QNSVP::lastMessage() { return state().lastMessage; }

QStringList QNSVP::recentMessages() { return state().recentMessages; }

void QNSVP::clearRecentMessages() { state().recentMessages.clear(); }

QNSVP::Mode QNSVP::currentMode() { return state().mode; }

int QNSVP::currentOffsetY()
{
    const auto &s = state();
    return s.hud ? s.hud->offsetY() : 0;
}

bool QNSVP::touchesPassThrough()
{
    const auto &s = state();
    return s.hud && s.hud->testAttribute(Qt::WA_TransparentForMouseEvents);
}

void QNSVP::finishHideAnimation()
{
    auto &s = state();
    if (s.fade) {
        s.fade->stop();
        s.fade->deleteLater();
        s.fade = nullptr;
        hideCompleted();
    }
}
