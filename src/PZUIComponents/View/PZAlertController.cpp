/*
 * Builds and runs modal alerts, bottom sheets and side sheets, plus top sheets that work without a
 * controller. The string builders reduce to ones taking a content view, which assemble a card or
 * sheet, hand it to a new controller and wire its buttons. The controller attaches itself to the
 * current window after a delay, then fades or slides the view in while the backdrop darkens.
 * Buttons store an index before they start a dismissal; finishDismissal() hides the controller,
 * reports one index and schedules deletion. Content views are owned by the controller and die with
 * it.
 */
#include "PZAlertController.h"
#include "QNLine.h"

#include "PZAnimationClock.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZViewAnimation.h"
#include "QNImageAsset.h"
#include "UIAlertController_PZ.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UILabel_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollArea>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>
#include <cmath>

namespace {

// Controllers in the order they came up, oldest first. presentFrom() adds to it; finishDismissal()
// and the destructor take entries out. The guarded pointers turn null if a controller is deleted
// in some other way.
QList<QPointer<PZAlertController>> &pzAlertPresented()
{
    static QList<QPointer<PZAlertController>> list;
    return list;
}

// Frames are computed in points as the layout states them; a widget takes the nearest whole
// rectangle, at least one point high or wide where the frame has any size (the 0.5 separator).
QRect pzAlertRect(double x, double y, double w, double h)
{
    // lround() takes halves away from zero, so 47.5 becomes 48. A height of 0.3 rounds to 0 and is
    // then lifted to 1, while an exact 0 stays 0 and a negative size ends as 0.
    const int left = int(std::lround(x));
    const int top = int(std::lround(y));
    int width = int(std::lround(w));
    int height = int(std::lround(h));
    if (w > 0 && width == 0)
        width = 1;
    if (h > 0 && height == 0)
        height = 1;
    return QRect(left, top, std::max(width, 0), std::max(height, 0));
}

QFont pzAlertBoldSystemFont(int size)
{
    QFont font;
    font.setFamilies({UIFont_PZ::systemFontFamily()});
    // Sized in pixels, so the text matches frames that are computed in the same unit, whatever the
    // font resolution.
    font.setPixelSize(size);
    font.setBold(true);
    return font;
}

QWidget *pzAlertPlainView(QWidget *parent, const QRect &frame, const std::optional<QColor> &color)
{
    auto *view = new QWidget(parent);
    view->setGeometry(frame);
    UIView_PZ::setBackgroundColor(view, color ? std::optional<QBrush>(QBrush(*color)) : std::nullopt);
    return view;
}

QRect pzAlertLerp(const QRect &from, const QRect &to, double t)
{
    // Each of the four values is rounded by itself: from x = 375 to 0 at t = 0.5 gives 187.5, so
    // 188. At t = 0 and t = 1 the exact end rectangles come out, so a finished animation leaves no
    // rounding error.
    auto mix = [t](int a, int b) { return int(std::lround(a + (b - a) * t)); };
    return QRect(mix(from.x(), to.x()), mix(from.y(), to.y()), mix(from.width(), to.width()),
                 mix(from.height(), to.height()));
}

// A plain area whose tap (press and release inside) runs the action.
class PZAlertTapArea : public QWidget
{
public:
    PZAlertTapArea(QWidget *parent, std::function<void()> action)
        : QWidget(parent)
        , m_action(std::move(action))
    {
        setObjectName(QStringLiteral("PZAlertTapArea"));
    }

protected:
    void mousePressEvent(QMouseEvent *event) override
    {
        // A press of another button clears the flag, so only a left press can start a tap.
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        // A press that is dragged out and released elsewhere does not count, which lets the user
        // back out of closing a sheet.
        const bool tapped = m_pressed && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
        // Cleared before the action runs, so the area is ready for the next press whatever the
        // action does.
        m_pressed = false;
        event->accept();
        if (tapped && m_action)
            m_action();
    }

private:
    std::function<void()> m_action;
    bool m_pressed = false;
};

struct PZSheetSizes
{
    double width;
    double height;
};

// Read once, as the sheets' limits are fixed at first use.
const PZSheetSizes &pzSheetSizes()
{
    // A function-local static: the first call fixes both values for the life of the process. The
    // window's size at that moment counts, and a later resize does not change the limits.
    static const PZSheetSizes sizes{UIScreen_PZ::width(), UIScreen_PZ::height() * 0.7};
    return sizes;
}

} // namespace

// -- construction and limits -------------------------------------------------------------------

PZAlertController::PZAlertController(QWidget *parent)
    : QWidget(parent)
    , m_alertView(new QWidget(this))
    , m_sheetView(new QWidget(this))
{
    setObjectName(QStringLiteral("PZAlertController"));
    // Without a focus policy and the setFocus() in presentFrom(), Escape would not reach
    // keyPressEvent().
    setFocusPolicy(Qt::StrongFocus);
    // The empty starting contents are held, never shown.
    m_alertView->hide();
    m_sheetView->hide();
    hide();
}

PZAlertController::~PZAlertController()
{
    // Two passes: the first drops entries whose controller is already gone, the second this one,
    // if it is deleted without a normal dismissal.
    pzAlertPresented().removeAll(QPointer<PZAlertController>());
    pzAlertPresented().removeAll(QPointer<PZAlertController>(this));
}

// Null when the alert has no message, and also once the text view has been destroyed.
QTextEdit *PZAlertController::messageView() const { return qobject_cast<QTextEdit *>(m_messageView.data()); }

double PZAlertController::alertContainerMaxWidth() { return 280; }
double PZAlertController::alertContainerMaxHeight() { return 480; }
double PZAlertController::alertContent_left_right_bottom_space() { return 24; }
double PZAlertController::alertContentMaxWidth()
{
    // 280 - 2 × 24 = 232. Message text is wrapped at this width.
    return alertContainerMaxWidth() - 2 * alertContent_left_right_bottom_space();
}
double PZAlertController::alertContentMaxHeight()
{
    // 480 less 153 for the other parts leaves 327. Higher content is cut to this height by the
    // alert builders.
    return alertContainerMaxHeight() - 36 - 17 - 24 - 24 - 32 - 20;
}

double PZAlertController::sheetContainerMaxWidth() { return pzSheetSizes().width; }
double PZAlertController::sheetContainerMaxHeight() { return pzSheetSizes().height; }
double PZAlertController::sheetContentMaxWidth() { return sheetContainerMaxWidth(); }

QList<PZAlertController *> PZAlertController::presentedSheets()
{
    QList<PZAlertController *> result;
    // Alerts are included too, as each presented controller is registered. Top sheets are missing
    // because they have no controller.
    for (const auto &controller : pzAlertPresented())
        if (controller && !controller->m_gone)
            result.append(controller);
    return result;
}

// -- presentation ------------------------------------------------------------------------------

void PZAlertController::presentLater(std::function<void(PZAlertController *)> show)
{
    // Presentation is deferred, so a builder can return the controller and its caller can still
    // set it up or dismiss it. The page to present on is looked up when the delay is over, not
    // when the builder ran.
    PZAnimationClock::after(timeAfter, this, [this, show = std::move(show)] {
        // Closed by its caller before it came up: nothing to present.
        if (m_dismissing || m_gone)
            return;
        QWidget *window = UIAlertController_PZ::window();
        QWidget *presenting =
            UIAlertController_PZ::getCurrentVCFromVc(UIAlertController_PZ::rootViewControllerOf(window));
        // `show` runs after the controller has taken the host's geometry, because showSheetView()
        // computes its target from width() and height().
        presentFrom(presenting ? presenting : window);
        if (show)
            show(this);
    });
}

// Lays the controller over the whole window of the presenting page. Without a page it has no host,
// stays a top-level widget and gets no resize or close notices.
void PZAlertController::presentFrom(QWidget *presenting)
{
    m_presenting = presenting;
    QWidget *host = presenting ? presenting->window() : nullptr;
    m_host = host;
    if (host) {
        // setParent() hides a widget and resets its position, hence the geometry here and the
        // show() further down.
        setParent(host);
        setGeometry(host->rect());
        // Lets eventFilter() follow the window's size and notice its closing; finishDismissal()
        // removes the filter again.
        host->installEventFilter(this);
    }
    pzAlertPresented().append(this);
    show();
    raise();
    setFocus(Qt::OtherFocusReason);
}

QWidget *PZAlertController::makeTapArea(const QRect &frame, void (PZAlertController::*action)())
{
    // The area is a child of the controller and so cannot outlive the `this` it captures.
    auto *area = new PZAlertTapArea(this, [this, action] { (this->*action)(); });
    area->setGeometry(frame);
    // The controller is already visible at this point, and a child added to a visible widget stays
    // hidden until it is shown.
    area->show();
    return area;
}

// The dim colour is painted by the controller itself, so it lies behind the card or sheet without
// a separate backdrop widget. Animations call this on each step.
void PZAlertController::setBackgroundAlpha(double alpha)
{
    m_backgroundAlpha = alpha;
    update();
}

void PZAlertController::paintEvent(QPaintEvent *)
{
    if (m_backgroundAlpha <= 0)
        return;
    QPainter painter(this);
    painter.fillRect(rect(), UIColor_PZ::shexA(PZUIComponentsStyle::kAlertDimColor, m_backgroundAlpha));
}

void PZAlertController::mousePressEvent(QMouseEvent *event)
{
    // The dimmed page below an alert takes no taps.
    event->accept();
}

// -- alert -------------------------------------------------------------------------------------

void PZAlertController::showAlertView(QWidget *alertView)
{
    // One alert per controller: a further call while something is showing is ignored.
    if (m_isShowIng)
        return;
    // Guarded, since the view can be deleted before the queued step runs. The backdrop then still
    // darkens, over nothing.
    QPointer<QWidget> view(alertView);
    PZAnimationClock::after(0, this, [this, view] {
        m_alertView = view;
        m_isShowIng = true;
        m_mode = Mode::Alert;
        if (view) {
            view->setParent(this);
            view->show();
            view->raise();
        }
        // The card fades in only if it already carries an opacity effect; otherwise the cast gives
        // null, the card appears at once and just the backdrop is animated.
        auto *effect = view ? qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect()) : nullptr;
        const double fromOpacity = effect ? effect->opacity() : 1.0;
        // Start values are read now, so the fade continues from whatever is on screen instead of
        // jumping. From 0 the backdrop reaches 0.6 × t, ending at 0.6.
        const double fromAlpha = m_backgroundAlpha;
        QPointer<QGraphicsOpacityEffect> fade(effect);
        PZViewAnimation::animate(this, duration, [this, fade, fromOpacity, fromAlpha](double t) {
            if (fade)
                fade->setOpacity(fromOpacity + (1.0 - fromOpacity) * t);
            setBackgroundAlpha(fromAlpha + (0.6 - fromAlpha) * t);
        });
    });
}

// Can be called before the alert has come up: m_dismissing then makes presentLater() skip the
// presentation, while the index is still reported at the end. A second call changes nothing more.
// The index is read when the fade ends, so it has to be set before the user can act again.
void PZAlertController::dismissAlertView()
{
    m_isShowIng = false;
    if (m_dismissing)
        return;
    m_dismissing = true;
    PZAnimationClock::after(0, this, [this] {
        QPointer<QWidget> view(m_alertView);
        QPointer<QGraphicsOpacityEffect> fade;
        // A view that has been moved to another parent is no longer this controller's to fade; the
        // backdrop still goes.
        if (view && view->parentWidget() == this) {
            auto *effect = qobject_cast<QGraphicsOpacityEffect *>(view->graphicsEffect());
            // An effect is made on demand here, starting opaque, as the card may have been shown
            // without one. Setting it replaces an effect of another kind, since a widget holds one
            // graphics effect.
            if (!effect) {
                effect = new QGraphicsOpacityEffect(view);
                effect->setOpacity(1.0);
                view->setGraphicsEffect(effect);
            }
            fade = effect;
        }
        // An alert dismissed while still fading in goes out from its present opacity: 0.5 × (1 -
        // t), not from 1.
        const double fromOpacity = fade ? fade->opacity() : 1.0;
        const double fromAlpha = m_backgroundAlpha;
        PZViewAnimation::animate(
            this, duration,
            [this, fade, fromOpacity, fromAlpha](double t) {
                if (fade)
                    fade->setOpacity(fromOpacity * (1.0 - t));
                setBackgroundAlpha(fromAlpha * (1.0 - t));
            },
            [this] { finishDismissal(m_actionIndex); });
    });
}

// -- bottom sheet ------------------------------------------------------------------------------

void PZAlertController::showSheetView(QWidget *sheetView)
{
    // A sheet already on screen keeps its place; the new one is not taken.
    if (m_isShowIng)
        return;
    QPointer<QWidget> view(sheetView);
    PZAnimationClock::after(0, this, [this, view] {
        m_sheetView = view;
        m_isShowIng = true;
        m_mode = Mode::Bottom;
        const int W = width();
        const int H = height();
        const QRect start = view ? view->geometry() : QRect();
        // The tap area covers what the sheet leaves free at the end: in a host 812 high with a
        // sheet of 422 it is 390 high, and the sheet's target y is 390 as well.
        m_tapArea = makeTapArea(QRect(0, 0, W, std::max(H - start.height(), 0)), &PZAlertController::dismissSheetView);
        slideIn(view, start, QRect(0, H - start.height(), start.width(), start.height()));
    });
}

void PZAlertController::dismissSheetView()
{
    // The 0 is a filler: with useActionIndex set, the index stored by the pressed button is
    // reported. The sheet leaves through the bottom edge, where it came from.
    slideOut([this] { return QPoint(0, height()); }, 0, true);
}

// -- side sheets -------------------------------------------------------------------------------

void PZAlertController::showSheetLeftView(QWidget *sheetLeftView, double left)
{
    // Despite its name this sheet travels leftwards: the builder parks it beyond the right edge
    // and it stops at x = `left`.
    QPointer<QWidget> view(sheetLeftView);
    PZAnimationClock::after(0, this, [this, view, left] {
        m_sheetView = view;
        m_isShowIng = true;
        m_mode = Mode::Left;
        // The area fills the whole controller and slideIn() raises the sheet above it, so taps on
        // the sheet's own surface do not fall to the area beneath it by position.
        m_tapArea = makeTapArea(rect(), &PZAlertController::dismissSheetLeftView);
        const QRect start = view ? view->geometry() : QRect();
        slideIn(view, start, QRect(int(std::lround(left)), 0, start.width(), start.height()));
    });
}

void PZAlertController::dismissSheetLeftView()
{
    // Goes back out to the right. Side sheets have no buttons wired by this class, so closing them
    // this way reports the cancel index and not the stored one.
    slideOut([this] { return QPoint(width(), 0); }, cancelActionIndex, false);
}

// Mirror of the left form: it starts beyond the left edge, moves right and rests at x = 0.
void PZAlertController::showSheetRightView(QWidget *sheetRightView)
{
    QPointer<QWidget> view(sheetRightView);
    PZAnimationClock::after(0, this, [this, view] {
        m_sheetView = view;
        m_isShowIng = true;
        m_mode = Mode::Right;
        m_tapArea = makeTapArea(rect(), &PZAlertController::dismissSheetRightView);
        const QRect start = view ? view->geometry() : QRect();
        slideIn(view, start, QRect(0, 0, start.width(), start.height()));
    });
}

void PZAlertController::dismissSheetRightView()
{
    // A full controller width to the left, which takes a sheet no wider than the controller out of
    // sight.
    slideOut([this] { return QPoint(-width(), 0); }, cancelActionIndex, false);
}

// Puts a sheet on this controller where its caller placed it and slides it to `target` while the
// backdrop darkens.
void PZAlertController::slideIn(QWidget *sheet, const QRect &start, const QRect &target)
{
    QPointer<QWidget> view(sheet);
    if (view) {
        // Reparenting hides the widget and moves it, so geometry, show and raise have to follow in
        // this order. Raising also puts the sheet above the tap area made just before.
        view->setParent(this);
        view->setGeometry(start);
        view->show();
        view->raise();
    }
    // The sheet's slide and the backdrop share one t, so they end together. The view may vanish
    // midway; the backdrop goes on.
    const double fromAlpha = m_backgroundAlpha;
    PZViewAnimation::animate(this, duration, [this, view, start, target, fromAlpha](double t) {
        if (view)
            view->setGeometry(pzAlertLerp(start, target, t));
        setBackgroundAlpha(fromAlpha + (0.6 - fromAlpha) * t);
    });
}

// Once only: slides the sheet off to the top-left corner `end` gives (read when the slide starts).
void PZAlertController::slideOut(const std::function<QPoint()> &end, int reportedIndex, bool useActionIndex)
{
    // Set at once, not in the queued step, so two quick taps start one slide and give one report.
    if (m_dismissing)
        return;
    m_dismissing = true;
    PZAnimationClock::after(0, this, [this, end, reportedIndex, useActionIndex] {
        m_isShowIng = false;
        // Taken when the slide begins, so a sheet closed while still coming in leaves from where
        // it is. The size is kept and only the corner changes.
        const QRect from = m_sheetView ? m_sheetView->geometry() : QRect();
        animateOut(m_sheetView, QRect(end(), from.size()), reportedIndex, useActionIndex);
    });
}

void PZAlertController::animateOut(QWidget *view, const QRect &target, int reportedIndex, bool useActionIndex)
{
    // A content view that is not on this controller (never shown) is not moved.
    QPointer<QWidget> moving(view && view->parentWidget() == this ? view : nullptr);
    // With nothing to move the rectangle is empty, but the animation still runs, because its end
    // is what calls finishDismissal().
    const QRect start = moving ? moving->geometry() : QRect();
    const double fromAlpha = m_backgroundAlpha;
    PZViewAnimation::animate(
        this, duration,
        [this, moving, start, target, fromAlpha](double t) {
            if (moving)
                moving->setGeometry(pzAlertLerp(start, target, t));
            setBackgroundAlpha(fromAlpha * (1.0 - t));
        },
        [this, reportedIndex, useActionIndex] { finishDismissal(useActionIndex ? m_actionIndex : reportedIndex); });
}

// Common end of the alert, bottom and side forms, and of a closing window. m_gone makes it run
// once: if the window closes during a fade-out, the animation's later call returns here without a
// second report.
void PZAlertController::finishDismissal(int index)
{
    if (m_gone)
        return;
    m_gone = true;
    if (m_host)
        m_host->removeEventFilter(this);
    // Leaving the list before the callback means presentedSheets() no longer names this controller
    // when the caller asks from inside it.
    hide();
    pzAlertPresented().removeAll(QPointer<PZAlertController>(this));
    // Off screen first, then the caller hears the choice.
    ActionBlock block = m_actionBlock;
    // The callback may delete the controller. It therefore runs from a local copy, and members are
    // touched afterwards only if the guarded pointer still holds.
    QPointer<PZAlertController> self(this);
    if (block)
        block(nullptr, index);
    if (self) {
        emit dismissed(index);
        // Deferred, as this may run beneath an event handler or animation step of the same
        // controller. The content view is destroyed along with it.
        deleteLater();
    }
}

// -- input -------------------------------------------------------------------------------------

void PZAlertController::keyPressEvent(QKeyEvent *event)
{
    if (event->key() != Qt::Key_Escape && event->key() != Qt::Key_Back) {
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
    // Escape is swallowed even when it does nothing, so it does not reach the page below while the
    // overlay is coming up or leaving.
    if (!m_isShowIng || m_dismissing)
        return;
    switch (m_mode) {
    case Mode::Alert:
        // An alert offering only "sure" waits for it; one with cancel, or with no button the
        // user could press, closes as cancelled.
        if (m_cancelButton || !m_sureButton) {
            // Has to precede the dismissal: dismissAlertView() reports whatever index is stored.
            // With cancel and sure both present, Escape acts like cancel.
            m_actionIndex = cancelActionIndex;
            dismissAlertView();
        }
        break;
    case Mode::Bottom:
        // Reports the stored index like a tap above the sheet does; the side forms below report
        // the cancel index.
        dismissSheetView();
        break;
    case Mode::Left:
        dismissSheetLeftView();
        break;
    case Mode::Right:
        dismissSheetRightView();
        break;
    case Mode::None:
        break;
    }
}

bool PZAlertController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host) {
        if (event->type() == QEvent::Resize) {
            // Only the controller follows the window. The dim colour is painted over rect() and
            // adapts; the card or sheet keeps its place.
            setGeometry(m_host->rect());
        } else if ((event->type() == QEvent::Close || (event->type() == QEvent::Hide && !event->spontaneous()))
                   && !m_gone) {
            // The window goes: the caller still hears once that nothing was chosen.
            m_dismissing = true;
            // No animation here: its target is going away. Minimising sends a spontaneous hide,
            // which the condition leaves out, so the overlay survives it. The flags are set first,
            // so that a dismissal requested from the callback does nothing.
            m_isShowIng = false;
            finishDismissal(cancelActionIndex);
        }
    }
    return QWidget::eventFilter(watched, event);
}

// -- alert builders ----------------------------------------------------------------------------

PZAlertController *PZAlertController::alertWithTitle(const QString &title, const QString &cancel, const QString &sure,
                                                     ActionBlock actionBlock)
{
    // A null string means "no message"; an empty but non-null one would still create a text view.
    return alertWithTitle(title, QString(), cancel, sure, std::move(actionBlock));
}

PZAlertController *PZAlertController::alertWithMessage(const QString &message, const QString &cancel,
                                                       const QString &sure, ActionBlock actionBlock)
{
    return alertWithTitle(QString(), message, cancel, sure, std::move(actionBlock));
}

PZAlertController *PZAlertController::alertWithTitle(const QString &title, const QString &message,
                                                     const QString &cancel, const QString &sure,
                                                     ActionBlock actionBlock)
{
    QTextEdit *textView = nullptr;
    if (!message.isNull()) {
        textView = new QTextEdit;
        textView->setObjectName(QStringLiteral("alertMessage"));
        textView->setReadOnly(true);
        textView->setFrameShape(QFrame::NoFrame);
        textView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        textView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // Without the default margin the text is wrapped at exactly the content width and the
        // measured height holds nothing but text.
        textView->document()->setDocumentMargin(0);
        textView->document()->setDefaultFont(UIFont_PZ::barndFont(14));
        textView->setFont(UIFont_PZ::barndFont(14));
        QPalette palette = textView->palette();
        palette.setColor(QPalette::Text, UIColor_PZ::shex(PZUIComponentsStyle::kAlertFieldTextColor));
        palette.setColor(QPalette::Base, Qt::white);
        textView->setPalette(palette);
        textView->setPlainText(message);
        // Centring and line distance are block formats, so they are merged into the blocks that
        // setPlainText() has just created. Done before it, they would be lost with the old
        // contents.
        QTextCursor cursor(textView->document());
        cursor.select(QTextCursor::Document);
        QTextBlockFormat format;
        format.setAlignment(Qt::AlignHCenter);
        // Adds 6 between lines on top of their natural height.
        format.setLineHeight(6, QTextBlockFormat::LineDistanceHeight);
        cursor.mergeBlockFormat(format);
        // The document must know its wrapping width before its height means anything. Font and
        // line distance are set earlier for the same reason.
        textView->document()->setTextWidth(alertContentMaxWidth());
        const double measured = textView->document()->size().height();
        // The full text height is kept as a property because the view itself is cut at 327: a text
        // of 500 gives a view of 327 with 500 recorded, and the rest is reached by scrolling.
        textView->setProperty("pz_measuredHeight", measured);
        textView->setGeometry(pzAlertRect(0, 0, alertContentMaxWidth(), std::min(measured, alertContentMaxHeight())));
    }
    PZAlertController *controller = alertWithTitle(title, static_cast<QWidget *>(textView), cancel, sure,
                                                   std::move(actionBlock));
    if (controller)
        controller->m_messageView = textView;
    return controller;
}

// Stacks title, content and one row of buttons on a white card, with y as the running top edge of
// the next part. Null strings leave their part out: without a title the content starts at 32, and
// without either button the row's height is still reserved.
PZAlertController *PZAlertController::alertWithTitle(const QString &title, QWidget *contentView,
                                                     const QString &cancel, const QString &sure,
                                                     ActionBlock actionBlock)
{
    const double space = alertContent_left_right_bottom_space();
    const double contentWidth = alertContentMaxWidth();
    // Two buttons fill the card's width exactly: 24 + 112 + 8 + 112 + 24 = 280. A single one takes
    // the whole 232.
    const double buttonWidth = (!cancel.isNull() && !sure.isNull()) ? 112 : contentWidth;
    double y = 32;

    auto *card = new QWidget;
    card->setObjectName(QStringLiteral("alertCard"));
    UIView_PZ::setBackgroundColor(card, QBrush(Qt::white));

    PZLabel *titleLabel = nullptr;
    if (!title.isNull()) {
        titleLabel = PZLabel::label(title, QColor(Qt::black), pzAlertBoldSystemFont(16));
        titleLabel->setParent(card);
        titleLabel->setAlignment(Qt::AlignCenter);
        titleLabel->setWordWrap(false);
        // Measured after font and text are set; a title 20 high puts the next part at 32 + 20 + 12
        // = 64.
        const double height = UILabel_PZ::titleSize(titleLabel).height();
        titleLabel->setFrame(QRectF(space, 32, contentWidth, height));
        y = 32 + height + 12;
    }
    if (contentView) {
        // The view's present height is its wish, so callers must size a custom content view before
        // passing it in. Its width is overruled.
        const double height = std::min(alertContentMaxHeight(), double(contentView->height()));
        contentView->setParent(card);
        contentView->setGeometry(pzAlertRect(space, y, contentWidth, height));
        // Reads the height back from the widget, since setGeometry() took a rounded one and a
        // widget's own size limits may have changed it.
        y = y + contentView->height() + 32;
    }
    PZButton *cancelButton = nullptr;
    PZButton *sureButton = nullptr;
    if (!cancel.isNull()) {
        cancelButton = PZButton::button(cancel, UIColor_PZ::brandColor(1), UIFont_PZ::barndFont(13));
        cancelButton->setParent(card);
        cancelButton->setObjectName(QStringLiteral("alertCancel"));
        UIView_PZ::setBackgroundColor(cancelButton, QBrush(UIColor_PZ::brandColor(0.1)));
        cancelButton->setFrame(QRectF(space, y, buttonWidth, 32));
        UIView_PZ::setCornerRadius(cancelButton, 8, UIRectCorner::allCorners);
    }
    if (!sure.isNull()) {
        sureButton = PZButton::button(sure, QColor(Qt::white), UIFont_PZ::barndFont(13));
        sureButton->setParent(card);
        sureButton->setObjectName(QStringLiteral("alertSure"));
        UIView_PZ::setBackgroundColor(sureButton, QBrush(UIColor_PZ::brandColor(1)));
        // Takes the left edge itself when there is no cancel button.
        sureButton->setFrame(QRectF(cancelButton ? space + buttonWidth + 8 : space, y, buttonWidth, 32));
        UIView_PZ::setCornerRadius(sureButton, 8, UIRectCorner::allCorners);
    }
    // Button row 32 and bottom margin 24. With content at its limit and a title of height h, this
    // comes to 32 + h + 12 + 327 + 32 + 32 + 24 = 459 + h, so titles up to 21 high stay within the
    // limit of 480.
    const double cardHeight = y + 32 + 24;
    const double shownHeight = std::min(cardHeight, alertContainerMaxHeight());
    // Centred on the screen: (375 - 280) / 2 = 47.5, rounded to 48.
    card->setGeometry(pzAlertRect((UIScreen_PZ::width() - alertContainerMaxWidth()) / 2,
                                  (UIScreen_PZ::height() - shownHeight) / 2, alertContainerMaxWidth(), shownHeight));
    UIView_PZ::setCornerRadius(card, 10, UIRectCorner::allCorners);

    PZAlertController *controller = alertWithAlertView(card, std::move(actionBlock));
    // The buttons' blocks must not keep a plain pointer: a click may arrive when the controller is
    // already being torn down.
    QPointer<PZAlertController> weak(controller);
    if (cancelButton) {
        cancelButton->setActionBlock([weak](PZButton *, int) {
            if (!weak)
                return;
            // Index first, then the dismissal, which reports the stored value when its fade ends.
            weak->setActionIndex(cancelActionIndex);
            weak->dismissAlertView();
        });
    }
    if (sureButton) {
        sureButton->setActionBlock([weak](PZButton *, int) {
            if (!weak)
                return;
            weak->setActionIndex(sureActionIndex);
            weak->dismissAlertView();
        });
    }
    // No null test is needed: the card exists, so a controller was made. keyPressEvent() uses the
    // button pointers to decide whether Escape may close the alert.
    controller->m_titleLabel = titleLabel;
    controller->m_contentView = contentView;
    controller->m_cancelButton = cancelButton;
    controller->m_sureButton = sureButton;
    return controller;
}

PZAlertController *PZAlertController::alertWithAlertView(QWidget *alertView, ActionBlock actionBlock)
{
    // Nothing to show: no controller is made, nothing is reported.
    if (!alertView)
        return nullptr;
    auto *controller = new PZAlertController;
    controller->setActionBlock(std::move(actionBlock));
    // Held by the controller from now on, shown when it comes up.
    alertView->hide();
    alertView->setParent(controller);
    // The view's size has to be final when it is passed in; it is read once to centre the view and
    // not adjusted later.
    const QSize size = alertView->size();
    alertView->move(int(std::lround((UIScreen_PZ::width() - size.width()) / 2)),
                    int(std::lround((UIScreen_PZ::height() - std::min(alertContainerMaxHeight(), double(size.height()))) / 2)));
    QPointer<QWidget> view(alertView);
    // The queued call carries a guarded pointer, as the view could be destroyed during the delay.
    controller->presentLater([view](PZAlertController *self) { self->showAlertView(view); });
    return controller;
}

// -- bottom sheet builders ---------------------------------------------------------------------

PZAlertController *PZAlertController::sheetWithTitle(const QString &title, const QStringList &actions,
                                                     ActionBlock actionBlock)
{
    return sheetWithTitle(title, QString(), actions, std::move(actionBlock));
}

PZAlertController *PZAlertController::sheetWithTitle(const QString &title, const QString &message,
                                                     const QStringList &actions, ActionBlock actionBlock)
{
    // A cancel text without a sure text selects the form with a separate cancel bar at the bottom.
    return sheetWithTitle(title, message, actions, QStringLiteral("取消"), QString(), std::move(actionBlock));
}

PZAlertController *PZAlertController::sheetWithActions(const QStringList &actions, const QString &cancel,
                                                       ActionBlock actionBlock)
{
    return sheetWithActions(actions, cancel, QString(), std::move(actionBlock));
}

PZAlertController *PZAlertController::sheetWithActions(const QStringList &actions, const QString &cancel,
                                                       const QString &sure, ActionBlock actionBlock)
{
    // Null title and message leave the header without labels.
    return sheetWithTitle(QString(), QString(), actions, cancel, sure, std::move(actionBlock));
}

PZAlertController *PZAlertController::sheetWithTitle(const QString &title, const QString &message,
                                                     const QStringList &actions, const QString &cancel,
                                                     const QString &sure, ActionBlock actionBlock)
{
    QList<PZSheetItem> items;
    items.reserve(actions.size());
    for (const QString &action : actions)
        items.append(PZSheetItem::itemWithTitle(action));
    return sheetWithTitleItem(PZSheetItem::itemWithTitle(title, message), items, cancel, sure,
                              std::move(actionBlock));
}

// Builds the rows as a scrollable list and passes it on as the content view of the general sheet
// builder. A row's index in `actions` is the index reported when it is pressed.
PZAlertController *PZAlertController::sheetWithTitleItem(const std::optional<PZSheetItem> &titleItem,
                                                         const QList<PZSheetItem> &actions, const QString &cancel,
                                                         const QString &sure, ActionBlock actionBlock)
{
    const double W = UIScreen_PZ::width();
    const int n = int(actions.size());
    // Matters for the rows as well: their titles are bold in this form and use the default font
    // otherwise.
    const bool cancelBarForm = !cancel.isNull() && sure.isNull();

    auto *list = new QScrollArea;
    list->setObjectName(QStringLiteral("sheetActionList"));
    list->setFrameShape(QFrame::NoFrame);
    list->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    list->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The rows widget keeps its full height while the general builder may shrink the scroll area
    // around it; that difference is what makes long lists scroll. The bars are off, so the wheel
    // still scrolls but no bar is drawn.
    list->setWidgetResizable(false);
    list->setGeometry(pzAlertRect(0, 0, W, n * sheetActionItemHeight));
    auto *rows = new QWidget;
    rows->setObjectName(QStringLiteral("sheetActionRows"));
    UIView_PZ::setBackgroundColor(rows, QBrush(Qt::white));
    rows->resize(pzAlertRect(0, 0, W, n * sheetActionItemHeight).size());
    UIView_PZ::setBackgroundColor(list->viewport(), QBrush(Qt::white));

    QList<PZButton *> buttons;
    for (int i = 0; i < n; ++i) {
        const PZSheetItem &item = actions.at(i);
        QWidget *row = pzAlertPlainView(rows, pzAlertRect(0, i * sheetActionItemHeight, W, sheetActionItemHeight),
                                        QColor(Qt::white));
        // Half a point high (the plain view's whole-pixel frame would draw it 1).
        auto *separator = new QNLineView(UIColor_PZ::shex(PZUIComponentsStyle::kAlertSeparatorColor), row);
        separator->setGeometry(pzAlertRect(0, 0, W, 0.5));
        separator->setObjectName(QStringLiteral("sheetRowSeparator"));
        // Each row draws its line at its top edge, so the first one is needed only beneath a
        // header. An item with null texts still counts as a header here, as the string overloads
        // pass one.
        separator->setVisible(!(i == 0 && !titleItem));
        // Collects image, title and subtitle from x = 0, so that they can be centred as one group
        // once their total width is known.
        auto *holder = new QWidget(row);
        double x = 0;
        if (!item.leftImage.isNull()) {
            auto *image = new QLabel(holder);
            image->setTextFormat(Qt::PlainText);
            image->setObjectName(QStringLiteral("sheetRowImage"));
            image->setScaledContents(true);
            image->setPixmap(QPixmap::fromImage(item.leftImage));
            image->setGeometry(pzAlertRect(0, 14.5, 25, 25));
            // 25 for the image plus a gap of 5; the texts start here.
            x = 30;
        }
        if (!item.title.isNull()) {
            const QFont font = cancelBarForm ? pzAlertBoldSystemFont(14) : UIFont_PZ::defoutFont();
            PZLabel *label = PZLabel::label(item.title, item.titleColor, font);
            label->setParent(holder);
            label->setObjectName(QStringLiteral("sheetRowTitle"));
            label->setAlignment(Qt::AlignCenter);
            // The 10 extra leave room around the centred text, so small measuring differences do
            // not clip it.
            const double width = UILabel_PZ::titleSize(label).width() + 10;
            label->setFrame(QRectF(x, 0, width, sheetActionItemHeight));
            x += width;
        }
        if (!item.subTitle.isNull()) {
            PZLabel *label = PZLabel::label(item.subTitle, item.subTitleColor);
            label->setParent(holder);
            label->setObjectName(QStringLiteral("sheetRowSubTitle"));
            const double width = UILabel_PZ::titleSize(label).width() + 10;
            label->setFrame(QRectF(x + 5, 0, width, sheetActionItemHeight));
            x += 5 + width;
        }
        // x is now the group's width. An image, a title measuring 80 and a subtitle measuring 40
        // give 30 + 90 + 5 + 50 = 175, so the group starts at (375 - 175) / 2 = 100.
        holder->setGeometry(pzAlertRect((W - x) / 2, 2, x, sheetActionItemHeight));
        // Created after the holder and so stacked above it: the button has no background, lets the
        // texts show and takes clicks over the whole row.
        auto *button = new PZButton(QRectF(0, 0, W, sheetActionItemHeight), row);
        button->setObjectName(QStringLiteral("sheetRowButton"));
        UIView_PZ::setBackgroundColor(button, std::nullopt);
        button->setFrame(QRectF(0, 0, W, sheetActionItemHeight));
        buttons.append(button);
    }
    // The scroll area takes ownership. The rows were sized before, because a non-resizable scroll
    // area leaves the widget's size alone.
    list->setWidget(rows);

    PZAlertController *controller = sheetWithTitleItem(titleItem, static_cast<QWidget *>(list), cancel, sure,
                                                       std::move(actionBlock));
    QPointer<PZAlertController> weak(controller);
    for (int i = 0; i < buttons.size(); ++i) {
        // The index is captured by value per row. No row index can be confused with another, even
        // when two actions have the same text.
        buttons.at(i)->setActionBlock([weak, i](PZButton *, int) {
            if (!weak)
                return;
            weak->setActionIndex(i);
            weak->dismissSheetView();
        });
    }
    controller->m_actionButtons = buttons;
    return controller;
}

// Stacks header, content and, in the cancel-bar form, a gap and a bar. H is the header's height, C
// the content's, F the footer's and S an extra strip for the home indicator. With a sure text both
// buttons sit in the header; with neither text the header gets a close button.
PZAlertController *PZAlertController::sheetWithTitleItem(const std::optional<PZSheetItem> &titleItem,
                                                         QWidget *contentView, const QString &cancel,
                                                         const QString &sure, ActionBlock actionBlock)
{
    const double W = UIScreen_PZ::width();
    // Fixed at first use, whereas W and B are read anew for each sheet.
    const double M = sheetContainerMaxHeight();
    const double B = UIScreen_PZ::bottomTooBarContainerHeight();
    const bool hasCancel = !cancel.isNull();
    const bool hasSure = !sure.isNull();
    const bool cancelBarForm = hasCancel && !hasSure;
    double H = 0;
    double S = 0;

    auto *container = new QWidget;
    container->setObjectName(QStringLiteral("sheetContainer"));
    UIView_PZ::setBackgroundColor(container, QBrush(Qt::white));
    auto *header = new QWidget(container);
    header->setObjectName(QStringLiteral("sheetHeader"));

    PZLabel *titleLabel = nullptr;
    PZLabel *subTitleLabel = nullptr;
    if (titleItem && !titleItem->title.isNull()) {
        H = 54;
        titleLabel = PZLabel::label(titleItem->title, titleItem->titleColor, pzAlertBoldSystemFont(14));
        titleLabel->setParent(header);
        titleLabel->setObjectName(QStringLiteral("sheetTitle"));
        const double width = UILabel_PZ::titleSize(titleLabel).width();
        // The label is as wide as its text and centred by its frame, not by alignment.
        titleLabel->setFrame(QRectF((W - width) / 2, 18, width, 18));
    }
    if (titleItem && !titleItem->subTitle.isNull()) {
        subTitleLabel = PZLabel::label(titleItem->subTitle, titleItem->subTitleColor);
        subTitleLabel->setParent(header);
        subTitleLabel->setObjectName(QStringLiteral("sheetSubTitle"));
        const double width = UILabel_PZ::titleSize(subTitleLabel).width();
        if (titleLabel) {
            H = sheetTitleSubTitleHeight;
            subTitleLabel->setFrame(QRectF((W - width) / 2, 40, width, 18));
        } else {
            subTitleLabel->setFrame(QRectF((W - width) / 2, 12, width, 18));
        }
    }
    PZButton *sureButton = nullptr;
    PZButton *cancelButton = nullptr;
    PZButton *closeButton = nullptr;
    if (hasSure) {
        // A header of 72 keeps its height. Another value, including the 0 of a sheet without a
        // title, becomes 54 so that the buttons have room.
        H = H == 72 ? 72 : 54;
        sureButton = PZButton::button(sure, UIColor_PZ::brandColor(1), UIFont_PZ::barndFont(PZFontSize(15)));
        sureButton->setParent(header);
        sureButton->setObjectName(QStringLiteral("sheetSure"));
        UIView_PZ::setBackgroundColor(sureButton, std::nullopt);
        sureButton->setFrame(QRectF(W - 40 - 15, 18, 40, 20));
        if (hasCancel) {
            cancelButton = PZButton::button(cancel, UIColor_PZ::shex(PZUIComponentsStyle::kAlertCancelTitleColor),
                                            UIFont_PZ::barndFont(PZFontSize(15)));
            cancelButton->setParent(header);
            cancelButton->setObjectName(QStringLiteral("sheetCancel"));
            UIView_PZ::setBackgroundColor(cancelButton, std::nullopt);
            cancelButton->setFrame(QRectF(15, 18, 40, 20));
        }
    } else if (!hasCancel) {
        H = H == 72 ? 72 : 54;
        // Centred vertically from the final header height, which is why H is settled first: 54
        // gives y = (54 - 32) / 2 = 11.
        closeButton = new PZButton(QRectF(W - 25 - 15, (H - 32) / 2, 32, 32), header);
        closeButton->setObjectName(QStringLiteral("sheetClose"));
        closeButton->setImage(QNImageAsset::imageNamed(QStringLiteral("pzui_icon_close_gary")));
        UIView_PZ::setBackgroundColor(closeButton, std::nullopt);
    }
    header->setGeometry(pzAlertRect(0, 0, sheetContainerMaxWidth(), H));

    double C = 0;
    if (!contentView) {
        C = cancelBarForm ? M - H - B - 10 : M - H - B - 50;
    } else if (cancelBarForm) {
        contentView->setParent(container);
        // Room is kept for the header and the bottom bar: with M = 568.4, H = 54 and B = 88 the
        // content may be 426.4 high. Lower content keeps its own height.
        C = std::min(M - H - B, double(contentView->height()));
    } else {
        contentView->setParent(container);
        C = std::min(M - H, double(contentView->height()));
        // Without a bottom bar nothing else would keep the content clear of the home indicator;
        // this strip does. In the cancel-bar form B already includes that height.
        S = UIScreen_PZ::homeIndicatorHeight();
    }
    double F = 0;
    if (cancelBarForm) {
        QWidget *gap = pzAlertPlainView(container, pzAlertRect(0, H + C, W, 10), UIColor_PZ::shex(PZUIComponentsStyle::kSheetGapColor));
        gap->setObjectName(QStringLiteral("sheetCancelGap"));
        F = 10;
        QWidget *bar = PZButton::bottomTooBarContainerView();
        bar->setObjectName(QStringLiteral("sheetCancelBar"));
        // The frame is read before the bar joins the container, since reparenting changes a
        // widget's position.
        const QRectF barFrame = PZButton::frameOf(bar);
        bar->setParent(container);
        bar->setGeometry(pzAlertRect(0, H + C + 10, barFrame.width(), barFrame.height()));
        // The footer is the gap plus the bar, 10 + 88 = 98 on a screen with a bottom inset.
        F = 10 + B;
        cancelButton = PZButton::button(cancel, UIColor_PZ::shex(PZUIComponentsStyle::kSheetCancelTitleColor),
                                        UIFont_PZ::barndFont(PZFontSize(15)));
        cancelButton->setParent(bar);
        cancelButton->setObjectName(QStringLiteral("sheetCancel"));
        UIView_PZ::setBackgroundColor(cancelButton, std::nullopt);
        cancelButton->setFrame(QRectF(0, 15, UIScreen_PZ::width(), 20));
    }
    if (contentView) {
        const double width = contentView->width();
        // Narrower content keeps its width and is centred; wider content is cut to the sheet's
        // width.
        contentView->setGeometry(pzAlertRect((sheetContentMaxWidth() - width) / 2, H,
                                             std::min(sheetContentMaxWidth(), width), C));
        // Subview order: header, content, gap, bar (the content joined the container before them).
    }
    // Example with a 375 × 812 screen, a bottom inset, a title and content 270 high in the
    // cancel-bar form: 0 + min(54 + 270 + 98, 568.4) = 422. With a sure text instead, it is 34 +
    // min(54 + 270, 568.4) = 358.
    container->setGeometry(pzAlertRect(0, 0, W, S + std::min(H + C + F, M)));

    PZAlertController *controller = sheetWithContainerView(container, std::move(actionBlock));
    QPointer<PZAlertController> weak(controller);
    // Which buttons exist depends on the form, so null ones are skipped here instead of at each
    // call below.
    auto wire = [weak](PZButton *button, int index) {
        if (!button)
            return;
        button->setActionBlock([weak, index](PZButton *, int) {
            if (!weak)
                return;
            weak->setActionIndex(index);
            weak->dismissSheetView();
        });
    };
    wire(sureButton, sureActionIndex);
    wire(cancelButton, cancelActionIndex);
    // The close button counts as cancelling, so callers need not tell the two apart.
    wire(closeButton, cancelActionIndex);
    controller->m_titleLabel = titleLabel;
    controller->m_subTitleLabel = subTitleLabel;
    controller->m_sureButton = sureButton;
    controller->m_cancelButton = cancelButton;
    controller->m_closeButton = closeButton;
    controller->m_contentView = contentView;
    return controller;
}

// Puts the container on a white sheet with rounded upper corners, parked just below the screen for
// showSheetView() to slide up.
PZAlertController *PZAlertController::sheetWithContainerView(QWidget *containerView, ActionBlock actionBlock)
{
    const double SH = UIScreen_PZ::height();
    const double W = UIScreen_PZ::width();
    auto *controller = new PZAlertController;
    controller->setActionBlock(std::move(actionBlock));
    // A null container is allowed here: it counts as a full screen and gives an empty sheet at the
    // upper limit.
    const double h = containerView ? containerView->height() : SH;
    // Between a fifth and seven tenths of the screen height: at 812 a container of 100 gets a
    // sheet of 162.4, one of 422 keeps 422, and one of 700 gets 568.4.
    const double sheetHeight = std::min(0.7 * SH, std::max(h, 0.2 * SH));
    auto *sheet = new QWidget(controller);
    sheet->hide();
    sheet->setObjectName(QStringLiteral("sheetView"));
    UIView_PZ::setBackgroundColor(sheet, QBrush(Qt::white));
    sheet->setGeometry(pzAlertRect(0, SH, W, sheetHeight));
    UIView_PZ::setCornerRadius(sheet, 8, UIRectCorner::topLeft | UIRectCorner::topRight);
    if (containerView) {
        // Remembered because setParent() moves the widget to the new parent's origin and hides it.
        const QRect frame = containerView->geometry();
        containerView->setParent(sheet);
        containerView->setGeometry(frame);
        containerView->show();
    }
    QPointer<QWidget> view(sheet);
    controller->presentLater([view](PZAlertController *self) { self->showSheetView(view); });
    return controller;
}

// -- side and top sheets -----------------------------------------------------------------------

PZAlertController *PZAlertController::sheetLeftViewWithContainerView(QWidget *containerView, double toLeft,
                                                                     ActionBlock actionBlock)
{
    // Nothing to show: no controller, and the action block is not called. Callers have to expect
    // null.
    if (!containerView)
        return nullptr;
    auto *controller = new PZAlertController;
    controller->setActionBlock(std::move(actionBlock));
    const QSize size = containerView->size();
    containerView->hide();
    containerView->setParent(controller);
    // Starts beyond the right edge at its own size. showSheetLeftView() reads this geometry back
    // as the start of the slide.
    containerView->setGeometry(pzAlertRect(UIScreen_PZ::width(), 0, size.width(), size.height()));
    QPointer<QWidget> view(containerView);
    controller->presentLater([view, toLeft](PZAlertController *self) { self->showSheetLeftView(view, toLeft); });
    return controller;
}

PZAlertController *PZAlertController::sheetRightViewWithContainerView(QWidget *containerView, ActionBlock actionBlock)
{
    if (!containerView)
        return nullptr;
    auto *controller = new PZAlertController;
    controller->setActionBlock(std::move(actionBlock));
    const QSize size = containerView->size();
    containerView->hide();
    containerView->setParent(controller);
    // Starts one screen width to the left, the opposite side from the left form.
    containerView->setGeometry(pzAlertRect(-UIScreen_PZ::width(), 0, size.width(), size.height()));
    QPointer<QWidget> view(containerView);
    controller->presentLater([view](PZAlertController *self) { self->showSheetRightView(view); });
    return controller;
}

namespace {

// Asked anew at each use, because pages may have come or gone between two queued steps. The window
// itself stands in when no page is found.
QWidget *pzTopMostPage()
{
    QWidget *window = UIAlertController_PZ::window();
    QWidget *page = UIAlertController_PZ::getCurrentVCFromVc(UIAlertController_PZ::rootViewControllerOf(window));
    return page ? page : window;
}

// The last direct child of `page` with the tag: only the top sheet's own views are looked at,
// not tagged views deeper in the page.
QWidget *pzTopSheetChild(QWidget *page, int tag)
{
    QWidget *found = nullptr;
    if (!page)
        return found;
    // raise() moves a widget to the end of its parent's children, so the last match is the one on
    // top. The property is tested besides the tag, as a panel on its way out keeps its tag but
    // loses the property.
    for (QObject *child : page->children()) {
        auto *w = qobject_cast<QWidget *>(child);
        if (w && UIView_PZ::tag(w) == tag && w->property("pz_topSheet").toBool())
            found = w;
    }
    return found;
}

} // namespace

void PZAlertController::sheetTopViewWithContainerView(QWidget *containerView, ActionBlock)
{
    // Closes a top sheet that is still open. Its lookup is queued before the new panel is put on a
    // page, and the new one carries no parent from here yet.
    dismissSheetTopView();
    if (!containerView)
        return;
    // The caller's geometry is the resting place, so the container must be positioned and sized
    // beforehand.
    const QRect rest = containerView->geometry();
    const double SH = UIScreen_PZ::height();
    UIView_PZ::setTag(containerView, sheetTopViewTag);
    containerView->setProperty("pz_topSheet", true);
    containerView->hide();
    // Parked above the page by its full height: a panel resting at y = 0 with height 300 starts at
    // -300, one resting at y = 44 at -344.
    containerView->setGeometry(pzAlertRect(rest.x(), -rest.y() - rest.height(), rest.width(), rest.height()));
    UIView_PZ::setCornerRadius(containerView, 8, UIRectCorner::bottomLeft | UIRectCorner::bottomRight);

    auto *backdrop = new PZButton(QRectF(rest.x(), rest.y(), rest.width(), SH + rest.y()));
    backdrop->hide();
    backdrop->setObjectName(QStringLiteral("sheetTopBackdrop"));
    UIView_PZ::setTag(backdrop, sheetTopViewtapBtnTag);
    backdrop->setProperty("pz_topSheet", true);
    // Fully transparent at first; the animation below raises the alpha to 0.6.
    UIView_PZ::setBackgroundColor(backdrop, QBrush(UIColor_PZ::shexA(PZUIComponentsStyle::kAlertDimColor, 0)));
    backdrop->setActionBlock([](PZButton *, int) { PZAlertController::dismissSheetTopView(); });

    QPointer<QWidget> panel(containerView);
    QPointer<PZButton> tapButton(backdrop);
    PZAnimationClock::after(timeAfter, qApp, [panel, tapButton, rest] {
        if (!panel || !tapButton) {
            // The backdrop has no parent until it joins the page, so it must be deleted by hand
            // when the sheet cannot be shown. Deleting null is harmless if it was the one that
            // vanished.
            delete tapButton.data();
            return;
        }
        QWidget *page = pzTopMostPage();
        if (!page) {
            delete tapButton.data();
            return;
        }
        tapButton->setParent(page);
        tapButton->show();
        // The backdrop is raised first and the panel after it, so the panel lies on top and taps
        // beside it reach the backdrop.
        tapButton->raise();
        panel->setParent(pzTopMostPage());
        panel->show();
        panel->raise();
        const QRect start = panel->geometry();
        PZViewAnimation::animate(panel, duration, [panel, tapButton, start, rest](double t) {
            if (panel)
                panel->setGeometry(pzAlertLerp(start, rest, t));
            if (tapButton)
                UIView_PZ::setBackgroundColor(tapButton, QBrush(UIColor_PZ::shexA(PZUIComponentsStyle::kAlertDimColor, 0.6 * t)));
        });
    });
}

// Closes the open top sheet, if there is one. It needs no handle: the widgets are found on the
// current page by tag and property, so calling it without a sheet does nothing.
void PZAlertController::dismissSheetTopView()
{
    PZAnimationClock::after(0, qApp, [] {
        QWidget *page = pzTopMostPage();
        QPointer<QWidget> panel(pzTopSheetChild(page, sheetTopViewTag));
        if (!panel)
            return;
        QPointer<QWidget> backdrop(pzTopSheetChild(page, sheetTopViewtapBtnTag));
        // Taken out of the lookup at once: a second close or a new sheet does not find it again.
        panel->setProperty("pz_topSheet", false);
        if (backdrop)
            backdrop->setProperty("pz_topSheet", false);
        const QRect start = panel->geometry();
        // Mirrors the way in: from the present position up until the lower edge passes the page's
        // top.
        const QRect target(start.x(), -start.y() - start.height(), start.width(), start.height());
        PZViewAnimation::animate(
            panel, duration,
            [panel, backdrop, start, target](double t) {
                if (panel)
                    panel->setGeometry(pzAlertLerp(start, target, t));
                if (backdrop)
                    UIView_PZ::setBackgroundColor(backdrop,
                                                  QBrush(UIColor_PZ::shexA(PZUIComponentsStyle::kAlertDimColor, 0.6 * (1 - t))));
            },
            [panel, backdrop] {
                if (panel) {
                    // The container is hidden, detached and deleted, so the caller must not use it
                    // again after the sheet has closed. Detaching takes it out of the page at
                    // once, while the deletion waits for the event loop.
                    panel->hide();
                    panel->setParent(nullptr);
                    panel->deleteLater();
                }
                if (backdrop)
                    backdrop->deleteLater();
            });
    });
}

#include "moc_PZAlertController.cpp"
