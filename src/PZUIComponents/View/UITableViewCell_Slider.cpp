/*
 * Slides a row's content aside to uncover an action panel, and back again. Swipe recognisers on
 * the content view, or direct calls, end up in slide(), which runs one animation for content and
 * panel together and records the last content frame. That frame, the panel, the open flag and the
 * running animation live in one SliderState child per cell, created by the first call that has to
 * store something. The same object filters the cell's events and holds the content at the recorded
 * place between slides. A content view bound by hand has to be set before the gestures are added.
 */
#include "UITableViewCell_Slider.h"

#include "PZAnimationClock.h"
#include "PZFrame.h"

#include "PZSliderActionMetrics.h"
#include "PZTVCellSliderActionView.h"
#include "UIColor_PZ.h"
#include "UIScreen_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QEasingCurve>
#include <QMouseEvent>
#include <QPointer>
#include <QVariantAnimation>
#include <QWidget>

#include <cmath>
#include <optional>

namespace {
using PZFrame::placed;

// Moves each of x, y, width and height linearly: from x 0 to x -200, t 0.25 gives -50. Easing is
// already in t, since the animation's curve shapes it.
QRectF lerp(const QRectF &from, const QRectF &to, double t)
{
    return QRectF(from.x() + (to.x() - from.x()) * t, from.y() + (to.y() - from.y()) * t,
                  from.width() + (to.width() - from.width()) * t, from.height() + (to.height() - from.height()) * t);
}

// A horizontal drag this long (and more sideways than up or down) is a swipe.
constexpr int kSwipeDistance = 30;

// What a cell carries for its swipe actions; a child of the cell, so it lives as long as it.
class SliderState : public QObject
{
public:
    // The object name is the key by which stateOf() finds this object again, so the two literals
    // must stay the same.
    explicit SliderState(QWidget *cell)
        : QObject(cell)
    {
        setObjectName(QStringLiteral("pz_sliderState"));
        cell->installEventFilter(this);
    }

    // A cell that lays out its content view (a box layout, say) puts it back at x 0 whenever
    // it is resized or re-laid out; the layout acts before event filters, so an open row is
    // slid back into place here.
    bool eventFilter(QObject *, QEvent *event) override
    {
        // Without a recorded frame the row has never slid and its layout decides. During a slide
        // every tick places the content anyway, so correcting it here would only interfere.
        if ((event->type() == QEvent::Resize || event->type() == QEvent::LayoutRequest) && contentFrame && !animation)
            keepContentInPlace();
        return false;
    }

    void keepContentInPlace();

    QPointer<PZTVCellSliderActionView> panel;
    bool showing = false;
    QPointer<QWidget> contentView;
    // The last frame a slide gave the content, in fractions of a point. It stays set after
    // closing, with x 0, so a closed row is held in place as well.
    std::optional<QRectF> contentFrame;
    QPointer<QVariantAnimation> animation;
    bool animationOpens = false;
};

// Restores the position only; the size stays as the layout made it. The comparison avoids a move,
// and the events it causes, when nothing has shifted.
void SliderState::keepContentInPlace()
{
    auto *cell = static_cast<QWidget *>(parent());
    QWidget *content = contentView ? contentView.data()
                                   : cell->findChild<QWidget *>(QStringLiteral("contentView"), Qt::FindDirectChildrenOnly);
    if (!content || !contentFrame)
        return;
    const QPoint at = placed(*contentFrame).topLeft();
    if (content->pos() != at)
        content->move(at);
}

// With create false a cell without state gives null, so plain queries neither add a child nor
// install an event filter. A null cell gives null either way, which is why the callers test the
// result.
SliderState *stateOf(QWidget *cell, bool create)
{
    if (!cell)
        return nullptr;
    auto *state = cell->findChild<SliderState *>(QStringLiteral("pz_sliderState"), Qt::FindDirectChildrenOnly);
    if (!state && create)
        state = new SliderState(cell);
    return state;
}

// One swipe direction on the content view, as one recogniser.
class SwipeRecognizer : public QObject
{
public:
    // The recogniser is a child of the cell it points to, so the plain pointer cannot outlive the
    // cell.
    SwipeRecognizer(QWidget *cell, bool left)
        : QObject(cell)
        , m_cell(cell)
        , m_left(left)
    {
    }

    // Decides on release and always returns false, so the content still receives its clicks. A
    // drag of (-40, 10) counts as a left swipe; (-40, 40) does not, because the sideways part must
    // be strictly larger, and (-29, 0) is too short.
    bool eventFilter(QObject *, QEvent *event) override
    {
        if (event->type() == QEvent::MouseButtonPress) {
            // Global coordinates keep the distance right even if the content moves under the
            // pointer between press and release.
            m_start = static_cast<QMouseEvent *>(event)->globalPosition().toPoint();
            m_tracking = true;
        } else if (event->type() == QEvent::MouseButtonRelease && m_tracking) {
            m_tracking = false;
            const QPoint delta = static_cast<QMouseEvent *>(event)->globalPosition().toPoint() - m_start;
            if (std::abs(delta.x()) < kSwipeDistance || std::abs(delta.x()) <= std::abs(delta.y()))
                return false;
            if (m_left && delta.x() < 0)
                UITableViewCell_Slider::showSliderActionView(m_cell);
            else if (!m_left && delta.x() > 0)
                UITableViewCell_Slider::hiddenSliderActionView(m_cell);
        }
        return false;
    }

private:
    QWidget *m_cell;
    bool m_left;
    QPoint m_start;
    bool m_tracking = false;
};

// Animates content and panel from where they are now to the given x, both ending at y 0 with their
// size unchanged. panelX must hold a value whenever the cell has a panel. `opens` becomes the open
// flag only when the slide ends or is interrupted.
void slide(QWidget *cell, double contentX, std::optional<double> panelX, bool opens)
{
    SliderState *state = stateOf(cell, true);
    // A slide interrupted by the next one still ends: its flag is set as if it had finished.
    if (state->animation) {
        const bool interruptedOpens = state->animationOpens;
        QVariantAnimation *old = state->animation;
        // Cleared before stop(), so that the finished handler, which compares against this
        // pointer, would ignore the old animation.
        state->animation = nullptr;
        old->stop();
        old->deleteLater();
        state->showing = interruptedOpens;
    }

    QPointer<QWidget> content = UITableViewCell_Slider::contentView(cell);
    // This is the recorded frame if there is one, so a slide that interrupts another carries on
    // from the point reached without a jump.
    const QRectF contentFrom = UITableViewCell_Slider::contentViewFrame(cell);
    const QRectF contentTo(contentX, 0, contentFrom.width(), contentFrom.height());
    QPointer<PZTVCellSliderActionView> panel = state->panel;
    const QRectF panelFrom = panel ? panel->frame() : QRectF();
    const QRectF panelTo = panel ? QRectF(*panelX, 0, panelFrom.width(), panelFrom.height()) : QRectF();

    auto *animation = new QVariantAnimation(state);
    animation->setDuration(UITableViewCell_Slider::kAnimationDuration);
    // The platform's default curve for a view animation that names none.
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    QPointer<SliderState> guard(state);
    auto apply = [guard, content, panel, contentFrom, contentTo, panelFrom, panelTo](double t) {
        if (!guard)
            return;
        const QRectF frame = lerp(contentFrom, contentTo, t);
        guard->contentFrame = frame;
        if (content)
            content->setGeometry(placed(frame));
        if (panel)
            panel->setFrame(lerp(panelFrom, panelTo, t));
    };
    QObject::connect(animation, &QVariantAnimation::valueChanged, state,
                     [apply](const QVariant &value) { apply(value.toDouble()); });
    // Lands exactly on the target, then clears the pointer, which lets the event filter hold the
    // content again. The animation is deleted later because this runs inside its own signal.
    QObject::connect(animation, &QAbstractAnimation::finished, state, [guard, animation, apply, opens] {
        if (!guard || guard->animation != animation)
            return;
        apply(1.0);
        guard->animation = nullptr;
        guard->showing = opens;
        animation->deleteLater();
    });
    // Stored before start(), so that the handlers and the event filter see a running slide from
    // the first tick.
    state->animation = animation;
    state->animationOpens = opens;
    animation->start();
}
} // namespace

void UITableViewCell_Slider::setContentView(QWidget *cell, QWidget *contentView)
{
    if (SliderState *state = stateOf(cell, true))
        state->contentView = contentView;
}

QWidget *UITableViewCell_Slider::contentView(QWidget *cell)
{
    if (!cell)
        return nullptr;
    // If the bound view has been destroyed its QPointer is null and the search by name takes over.
    if (SliderState *state = stateOf(cell, false); state && state->contentView)
        return state->contentView;
    return cell->findChild<QWidget *>(QStringLiteral("contentView"), Qt::FindDirectChildrenOnly);
}

PZTVCellSliderActionView *UITableViewCell_Slider::sliderActionView(QWidget *cell)
{
    SliderState *state = stateOf(cell, false);
    return state ? state->panel.data() : nullptr;
}

// Storing null makes the next addSliderActionView build another panel.
void UITableViewCell_Slider::setSliderActionView(QWidget *cell, PZTVCellSliderActionView *view)
{
    if (SliderState *state = stateOf(cell, true))
        state->panel = view;
}

bool UITableViewCell_Slider::sliderActionViewShowIng(QWidget *cell)
{
    SliderState *state = stateOf(cell, false);
    return state && state->showing;
}

// Changes the flag and moves nothing; the end of the next slide overwrites it.
void UITableViewCell_Slider::setSliderActionViewShowIng(QWidget *cell, bool showing)
{
    if (SliderState *state = stateOf(cell, true))
        state->showing = showing;
}

void UITableViewCell_Slider::addSliderActionView(QWidget *cell, const QList<PZTVCellSliderActionItem> &actionItems,
                                                 ActionBlock actionBlock)
{
    if (!cell)
        return;
    if (!sliderActionView(cell)) {
        // The panel takes the cell's height as it is now, so the cell should have its size before
        // this call. It goes under the content, which covers it until it slides aside.
        auto *panel = new PZTVCellSliderActionView(double(cell->height()), actionItems, std::move(actionBlock), cell);
        setSliderActionView(cell, panel);
        if (QWidget *content = contentView(cell))
            panel->stackUnder(content);
        panel->show();
    }
    hiddenSliderActionView(cell);
}

void UITableViewCell_Slider::addSwipeGesture(QWidget *cell)
{
    if (!cell)
        return;
    cell->setProperty("selectionStyle", 0);
    cell->setAutoFillBackground(true);
    QPalette palette = cell->palette();
    palette.setColor(QPalette::Window, UIColor_PZ::shex(PZUIComponentsStyle::kSliderCellBackground));
    cell->setPalette(palette);
    // Without a content view at this moment no recogniser is installed, and one bound later gets
    // none from this call.
    if (QWidget *content = contentView(cell)) {
        content->installEventFilter(new SwipeRecognizer(cell, true));
        content->installEventFilter(new SwipeRecognizer(cell, false));
    }
}

void UITableViewCell_Slider::showSliderActionView(QWidget *cell)
{
    if (!cell)
        return;
    // With a cell 375 wide and a reveal of 200 the content goes to x -200 and the panel to x 175,
    // where the right edge of a full-width content ends up.
    const double reveal = PZSliderActionMetrics::revealDistance(double(cell->height()));
    slide(cell, -reveal, double(cell->width()) - reveal, true);
}

void UITableViewCell_Slider::hiddenSliderActionView(QWidget *cell)
{
    if (!cell)
        return;
    slide(cell, 0, UIScreen_PZ::width(), false);
}

// Before the first slide this is the content's real geometry, and an empty rectangle if there is
// no content view.
QRectF UITableViewCell_Slider::contentViewFrame(QWidget *cell)
{
    if (SliderState *state = stateOf(cell, false); state && state->contentFrame)
        return *state->contentFrame;
    QWidget *content = contentView(cell);
    return content ? QRectF(content->geometry()) : QRectF();
}

QAbstractAnimation *UITableViewCell_Slider::runningAnimation(QWidget *cell)
{
    SliderState *state = stateOf(cell, false);
    return state ? state->animation.data() : nullptr;
}
