/*
 * Shows a card with a text field that drops in from above the window, and reports the typed text
 * with the tag of the tapped button. The factory stores the settings, and the first show() builds
 * the widgets. One animation object serves both the drop and the slide back up; both move the card
 * through placeCard(), which records the position in m_top, so either can start from wherever the
 * card is. A button reports first and then dismisses, while a press outside the controls only
 * dismisses.
 */
#include "QNPopReasonController.h"

#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZViewAnimation.h"
#include "QNBarsOverlay.h"
#include "QNBarsStyle.h"
#include "QNButton.h"
#include "QNPlaceholderTextView.h"
#include "QNPopCard.h"
#include "QNScreen.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPointer>
#include <QList>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <tuple>

namespace {
constexpr int kPopReasonTextHeight = 110;
constexpr int kPopReasonButtonHeight = 40;

// Entries turn null when their card is deleted and are removed at the next show().
QList<QPointer<QNPopReasonController>> &popReasonShown()
{
    static QList<QPointer<QNPopReasonController>> list;
    return list;
}
} // namespace

QNPopReasonController::QNPopReasonController(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("QNPopReasonController"));
    hide();
}

QNPopReasonController *QNPopReasonController::popControllerWithShowTitle(const QString &showTitle, const QString &placeHoder,
                                                                         qint64 limt, const QString &confirmTitle,
                                                                         SelectedBlock didSelectedBlock)
{
    auto *vc = new QNPopReasonController;
    vc->m_showTitle = showTitle;
    vc->m_placeHoder = placeHoder;
    // A negative limit is stored as 0.
    vc->m_limt = qMax<qint64>(0, limt);
    vc->m_confirmTitle = confirmTitle;
    vc->m_didSelectedBlock = std::move(didSelectedBlock);
    return vc;
}

// Cards that are sliding out are already marked as dismissed and are not returned.
QList<QNPopReasonController *> QNPopReasonController::shownControllers()
{
    QList<QNPopReasonController *> list;
    for (const auto &vc : popReasonShown())
        if (vc && !vc->m_dismissed)
            list.append(vc);
    return list;
}

double QNPopReasonController::restingTop()
{
    // The status bar is hidden over the card: its height is the device's fixed one.
    const double statusBar = PZIphoneAdaptation::isIPhoneX() ? QNBarsStyle::kNotchStatusBar : QNBarsStyle::kPlainStatusBar;
    return QNBarsStyle::kReasonCardSideMargin + statusBar;
}

// Runs once, from the first show(). Until then the widget pointers are null, which placeCard(),
// resizeEvent() and dismiss() check for.
void QNPopReasonController::viewDidLoad()
{
    m_contentView = QNPopCard::dimLayer(this, QStringLiteral("popReasonContentView"));
    m_popMessageView = QNPopCard::card(m_contentView, QStringLiteral("QNPopReasonView"));
    auto *layout = new QVBoxLayout(m_popMessageView);
    layout->setContentsMargins(QNBarsStyle::kCardSideMargin, 16, QNBarsStyle::kCardSideMargin, QNBarsStyle::kCardSideMargin);
    layout->setSpacing(12);

    m_labShowTitle = QNPopCard::titleLabel(m_popMessageView, QStringLiteral("labShowTitle"), false);
    layout->addWidget(m_labShowTitle);

    m_textView = new QNPlaceholderTextView(m_popMessageView);
    m_textView->setObjectName(QStringLiteral("textView"));
    m_textView->setFixedHeight(kPopReasonTextHeight);
    QFont textFont = m_textView->font();
    textFont.setPixelSize(QNBarsStyle::kFilterFontSize);
    m_textView->setFont(textFont);
    layout->addWidget(m_textView);

    // The side margins are 0 because this card's layout already has its own; the list card has
    // none at the sides and passes them here.
    std::tie(m_btnCancel, m_btnConfirm) = QNPopCard::buttonRow(
        m_popMessageView, layout, QStringLiteral("btnCancel"), QStringLiteral("btnConfirm"), kPopReasonButtonHeight, 0, 0,
        [this](QAbstractButton *button) { tapEvent(button); });

    // Cut to the int range before the cast, so a limit of 3000000000 becomes 2147483647 instead of
    // wrapping to a negative number.
    m_textView->setMaxLength(int(qMin<qint64>(m_limt, std::numeric_limits<int>::max())));
    m_textView->addPlaceHolder(m_placeHoder);
    m_btnConfirm->setTitle(m_confirmTitle);
    m_labShowTitle->setText(m_showTitle);
}

void QNPopReasonController::show()
{
    if (!m_loaded) {
        m_loaded = true;
        viewDidLoad();
    }
    QNBarsOverlay::present(this);
    popReasonShown().removeAll(nullptr);
    if (!popReasonShown().contains(this))
        popReasonShown().append(this);
    m_contentView->show();
    // Gives the card its size first, since its height decides the starting position: a card 260 px
    // high starts at -260, with its lower edge on the window's top.
    resizeEvent(nullptr);
    // The card starts just above the window.
    placeCard(-m_popMessageView->height());
    // Lets the user type at once, without tapping the field.
    m_textView->setFocus(Qt::OtherFocusReason);
    // Presented with a cross-dissolve: the dimmed screen fades in as the card drops.
    PZViewAnimation::fade(this, 0, 1);
    viewWillAppear();
}

// Drops the card from its current top to restingTop() in three steps: 20 px short of the rest, 8
// px past it, then back. With a rest of 50 the stops are 30, 58 and 50.
void QNPopReasonController::viewWillAppear()
{
    const double rest = restingTop();
    if (!m_animation)
        m_animation = new QVariantAnimation(this);
    m_animation->stop();
    // The object is reused, so the handler of an earlier run has to go, or two handlers would
    // place the card on each tick.
    m_animation->disconnect(this);
    const double start = m_top;
    const int total = QNBarsStyle::kSlideMs + 2 * QNBarsStyle::kCardStepMs;
    // The step ends are fractions of the whole run. With a slide of 300 ms and steps of 100 ms,
    // for example, the total is 500 and the ends are 0.6, 0.8 and 1.
    const double first = double(QNBarsStyle::kSlideMs) / total;
    const double second = double(QNBarsStyle::kSlideMs + QNBarsStyle::kCardStepMs) / total;
    // Three steps, one after the other: in with an ease-in, then the two settling steps easing in
    // and out. The driver runs evenly from 0 to 1 and each step eases its own stretch.
    struct Step
    {
        // The end of the step on the 0 to 1 scale; it begins where the step before it ended.
        double until;
        double from;
        double to;
        QEasingCurve curve;
    };
    const QList<Step> steps = {{first, start, rest - 20, PZAnimationClock::easeIn()},
                               {second, rest - 20, rest + 8, PZAnimationClock::easeInOut()},
                               {1.0, rest + 8, rest, PZAnimationClock::easeInOut()}};
    m_animation->setDuration(total);
    // The driver runs evenly: the steps ease their own stretches.
    m_animation->setEasingCurve(QEasingCurve::Linear);
    m_animation->setKeyValues({{0.0, 0.0}, {1.0, 1.0}});
    // The steps are captured by value, because the local list is gone when the ticks arrive.
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this, steps](const QVariant &v) {
        const double t = v.toDouble();
        double begin = 0;
        for (const Step &step : steps) {
            // The last step takes whatever is left, so the final tick always places the card.
            if (t <= step.until || &step == &steps.last()) {
                // Turns the overall progress into the step's own: in a step from 0.6 to 0.8, t =
                // 0.7 gives 0.5. A step of no length counts as finished, which avoids dividing by
                // zero.
                const double u = step.until > begin ? qBound(0.0, (t - begin) / (step.until - begin), 1.0) : 1.0;
                placeCard(step.from + (step.to - step.from) * step.curve.valueForProgress(u));
                return;
            }
            begin = step.until;
        }
    });
    m_animation->start();
}

// Slides the card up and out while the page fades. The handler of the drop is removed first, so a
// card dismissed halfway down turns back without a fight over its position.
void QNPopReasonController::viewWillDisappear()
{
    if (!m_animation)
        m_animation = new QVariantAnimation(this);
    m_animation->stop();
    m_animation->disconnect(this);
    m_animation->setDuration(QNBarsStyle::kSlideMs);
    m_animation->setEasingCurve(PZAnimationClock::easeInOut());
    // Starts at m_top, not at the resting place, so there is no jump when the drop was cut short.
    m_animation->setKeyValues({{0.0, m_top}, {1.0, double(-m_popMessageView->height())}});
    connect(m_animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) { placeCard(v.toDouble()); });
    m_animation->start();
    // Dismissed with a cross-dissolve: the page fades out while the card slides up, and goes
    // when the fade has ended.
    PZViewAnimation::fadeAway(this);
    // At once, not at the end of the slide.
    if (m_popWillDisappear) {
        const WillDisappearBlock block = m_popWillDisappear;
        block();
    }
}

// Moves the card to `top` and works out its width and height afresh. m_top keeps the unrounded
// value; only the geometry is rounded to whole pixels.
void QNPopReasonController::placeCard(double top)
{
    if (!m_popMessageView)
        return;
    m_top = top;
    // On a screen narrower than the two margins the width stops at 0 rather than going negative.
    const int width = qMax(0, int(QNScreen::mainScreenWidth()) - 2 * QNBarsStyle::kReasonCardSideMargin);
    const int h = m_popMessageView->layout()->totalSizeHint().height();
    m_popMessageView->setGeometry(QNBarsStyle::kReasonCardSideMargin, qRound(top), width, h);
}

void QNPopReasonController::resizeEvent(QResizeEvent *)
{
    if (!m_contentView)
        return;
    m_contentView->setGeometry(rect());
    // Keeps the vertical position, so a resize during the drop or the slide does not throw the
    // card to its resting place.
    placeCard(m_top);
}

void QNPopReasonController::mousePressEvent(QMouseEvent *event)
{
    // Presses on the dimming layer and on the card's bare parts reach the controller.
    event->accept();
    // Closes without calling m_didSelectedBlock; the typed text is not reported.
    dismiss();
}

void QNPopReasonController::dismiss()
{
    if (m_dismissed)
        return;
    // Set first, so a second call, or one made from a callback, returns at once.
    m_dismissed = true;
    if (m_textView)
        m_textView->clearFocus();
    // A card that was never shown has nothing to slide or fade, so it is simply deleted once
    // control returns to the event loop.
    if (m_popMessageView)
        viewWillDisappear();
    else
        deleteLater();
}

// Cancel reports the text as well, with tag 0, so the receiver must look at the tag before using
// it.
void QNPopReasonController::tapEvent(QAbstractButton *sender)
{
    if (m_dismissed || !sender)
        return;
    // The callback may delete the card; the guard then keeps dismiss() from running on it.
    QPointer<QNPopReasonController> guard(this);
    if (m_didSelectedBlock) {
        // A copy, so the callback outlives the member if the card is deleted during the call.
        const SelectedBlock block = m_didSelectedBlock;
        block(sender->property("tag").toLongLong(), m_textView->toPlainText());
    }
    if (guard)
        dismiss();
}

#include "moc_QNPopReasonController.cpp"
