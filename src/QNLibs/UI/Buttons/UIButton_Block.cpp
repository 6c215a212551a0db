#include "UIButton_Block.h"

#include "QNActivityIndicatorView.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

namespace {
constexpr char kActionTargetName[] = "qn_actionTarget";
constexpr char kIndicatorName[] = "qn_activityIndicator";
constexpr char kWorkingProperty[] = "qn_working";
constexpr char kEdgeProperty[] = "qn_enlargeEdge";
constexpr char kAssociatedProperty[] = "qn_associatedObject";

bool hasOwnTouchArea(const QAbstractButton *button);

// Touches just outside a button with an enlarged area land on whatever lies there; this
// application-wide filter hands them to the button instead (clamped into its bounds, so any
// button class accepts them), and hands touches on a button outside its shrunken area to what
// lies beneath. Who gets a press is decided once, where the window delivers it first, by the
// touch-screen rule: the frontmost widget under the finger wins, a button counting by its touch
// area and any other widget by its bounds, and nothing outside a parent's bounds is hit. So an
// enlarged edge never reaches under a pop-up or a sibling drawn above the button, and a press
// the button gets by itself is never handed to it a second time.
class EnlargedTouchFilter : public QObject
{
public:
    static EnlargedTouchFilter *instance()
    {
        static QPointer<EnlargedTouchFilter> filter;
        if (!filter && qApp) {
            filter = new EnlargedTouchFilter(qApp);
            qApp->installEventFilter(filter);
        }
        return filter;
    }
    void add(QAbstractButton *button)
    {
        for (const auto &b : std::as_const(m_buttons))
            if (b == button)
                return;
        m_buttons.append(button);
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if (m_forwarding || (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonRelease
                             && type != QEvent::MouseMove && type != QEvent::MouseButtonDblClick))
            return false;
        if (!watched->isWidgetType())
            return false;
        auto *receiver = static_cast<QWidget *>(watched);
        auto *me = static_cast<QMouseEvent *>(event);
        const QPointF global = me->globalPosition();

        if (m_grabbed && (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
            QPointer<QWidget> target = m_grabbed;
            if (type == QEvent::MouseButtonRelease)
                m_grabbed.clear();
            forward(target, me, global);
            me->accept();
            return true;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;
        m_grabbed.clear();

        QWidget *window = receiver->window();
        if (!involvesOwnArea(window, global))
            return false;
        // Qt passes an unaccepted press on to the parents, and each passes through here: only
        // the first delivery, to the widget under the point, is judged.
        const QPoint inWindow = window->mapFromGlobal(global.toPoint());
        QWidget *under = window->childAt(inWindow);
        if (receiver != (under ? under : window))
            return false;
        QWidget *target = frontmostAt(window, QPointF(window->mapFromGlobal(global)));
        if (!target || target == receiver || target->isAncestorOf(receiver))
            return false;
        // Only a touch area of a button's own moves a press: into an enlarged edge, or off a
        // shrunken button to what lies beneath; any other difference stays Qt's to decide.
        auto *button = qobject_cast<QAbstractButton *>(target);
        if (!(button && hasOwnTouchArea(button)) && !onShrunkenButton(receiver))
            return false;
        m_grabbed = target;
        forward(target, me, global);
        me->accept(); // taken here: the parents must not see it
        return true;
    }

private:
    using QObject::QObject;

    // Whether a button of `window` with a touch area of its own has the point in that area or
    // in its bounds; otherwise the standard delivery stands untouched.
    bool involvesOwnArea(const QWidget *window, const QPointF &global)
    {
        m_buttons.removeAll(QPointer<QAbstractButton>());
        for (const QPointer<QAbstractButton> &button : std::as_const(m_buttons)) {
            if (!button || !button->isVisible() || button->window() != window || !hasOwnTouchArea(button))
                continue;
            const QPointF local = button->mapFromGlobal(global);
            if (UIButton_Block::enlargedRect(button).contains(local) || QRectF(button->rect()).contains(local))
                return true;
        }
        return false;
    }

    // The widget a touch at `point` (in `widget`'s coordinates, inside it) is for: children
    // front to back, an enabled button with a touch area of its own by that area, every other
    // widget by its bounds; `widget` itself when no child is hit.
    static QWidget *frontmostAt(QWidget *widget, const QPointF &point)
    {
        const QObjectList &children = widget->children();
        for (auto it = children.crbegin(); it != children.crend(); ++it) {
            if (!(*it)->isWidgetType())
                continue;
            auto *child = static_cast<QWidget *>(*it);
            if (child->isWindow() || child->isHidden() || child->testAttribute(Qt::WA_TransparentForMouseEvents))
                continue;
            const QPointF inChild = point - QPointF(child->pos());
            auto *button = qobject_cast<QAbstractButton *>(child);
            if (button && button->isEnabled() && hasOwnTouchArea(button)) {
                if (UIButton_Block::enlargedRect(button).contains(inChild))
                    return button;
                continue;
            }
            if (QRectF(child->rect()).contains(inChild)
                && (child->mask().isEmpty() || child->mask().contains(inChild.toPoint())))
                return frontmostAt(child, inChild);
        }
        return widget;
    }

    // Whether `widget` is, or lies in, a button whose touch area leaves out part of its bounds.
    static bool onShrunkenButton(QWidget *widget)
    {
        for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
            auto *button = qobject_cast<QAbstractButton *>(w);
            if (button && hasOwnTouchArea(button)
                && !UIButton_Block::enlargedRect(button).contains(QRectF(button->rect())))
                return true;
        }
        return false;
    }

    void forward(QWidget *target, QMouseEvent *original, const QPointF &global)
    {
        if (!target)
            return;
        QPointF local = target->mapFromGlobal(global);
        auto *button = qobject_cast<QAbstractButton *>(target);
        if (button && hasOwnTouchArea(button) && UIButton_Block::enlargedRect(button).contains(local)) {
            local.setX(std::clamp(local.x(), 0.0, double(std::max(0, button->width() - 1))));
            local.setY(std::clamp(local.y(), 0.0, double(std::max(0, button->height() - 1))));
        }
        QMouseEvent copy(original->type(), local, target->window()->mapFromGlobal(target->mapToGlobal(local)),
                         target->mapToGlobal(local), original->button(), original->buttons(), original->modifiers());
        m_forwarding = true;
        QCoreApplication::sendEvent(target, &copy);
        m_forwarding = false;
    }
    QList<QPointer<QAbstractButton>> m_buttons;
    QPointer<QWidget> m_grabbed;
    bool m_forwarding = false;
};

QList<double> edges(const QAbstractButton *button)
{
    QList<double> result;
    const QVariantList stored = button->property(kEdgeProperty).toList();
    if (stored.size() != 4)
        return result;
    for (const QVariant &v : stored)
        result.append(double(v.toFloat()));
    return result;
}

bool hasOwnTouchArea(const QAbstractButton *button)
{
    return UIButton_Block::enlargedRect(button) != QRectF(button->rect());
}
} // namespace

WBUIButtonBlockTarget::WBUIButtonBlockTarget(Block block, QObject *parent)
    : QObject(parent)
    , m_block(std::move(block))
{
}

void WBUIButtonBlockTarget::invoke(QAbstractButton *sender)
{
    if (m_block)
        m_block(sender);
}

void UIButton_Block::setActionBlock(QAbstractButton *button, ActionBlock action)
{
    if (!button)
        return;
    delete button->findChild<WBUIButtonBlockTarget *>(QLatin1String(kActionTargetName), Qt::FindDirectChildrenOnly);
    auto *target = new WBUIButtonBlockTarget(std::move(action), button);
    target->setObjectName(QLatin1String(kActionTargetName));
    QPointer<QAbstractButton> guard(button);
    QObject::connect(button, &QAbstractButton::clicked, target, [target, guard] {
        if (guard)
            target->invoke(guard);
    });
}

UIButton_Block::ActionBlock UIButton_Block::actionBlock(const QAbstractButton *button)
{
    if (!button)
        return {};
    const auto *target = button->findChild<WBUIButtonBlockTarget *>(QLatin1String(kActionTargetName), Qt::FindDirectChildrenOnly);
    return target ? target->block() : ActionBlock();
}

QImage UIButton_Block::imageWithColor(const QColor &color)
{
    QImage image(1, 1, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(1);
    image.fill(color.isValid() ? color : QColor(Qt::transparent));
    return image;
}

QImage UIButton_Block::roundedImageWithColor(const QColor &color, int side, double radius)
{
    QImage image(side * 2, side * 2, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(2);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(0, 0, side, side), radius, radius);
    painter.fillPath(path, color);
    return image;
}

void UIButton_Block::setBackgroundColor(QNButton *button, const QColor &color, QNControlState state)
{
    if (button)
        button->setBackgroundImage(imageWithColor(color), state);
}

void UIButton_Block::setWorking(QAbstractButton *button, bool working)
{
    if (!button)
        return;
    button->setProperty(kWorkingProperty, working);
    QNActivityIndicatorView *indicator = activityIndicator(button);
    if (working && !indicator) {
        indicator = new QNActivityIndicatorView(button);
        indicator->setObjectName(QLatin1String(kIndicatorName));
        indicator->setHidesWhenStopped(true);
    }
    button->setEnabled(!working);
    if (!indicator)
        return;
    if (working)
        indicator->startAnimating();
    else
        indicator->stopAnimating();
}

bool UIButton_Block::isWorking(const QAbstractButton *button)
{
    return button && button->property(kWorkingProperty).toBool();
}

QNActivityIndicatorView *UIButton_Block::activityIndicator(const QAbstractButton *button)
{
    if (!button)
        return nullptr;
    return button->findChild<QNActivityIndicatorView *>(QLatin1String(kIndicatorName), Qt::FindDirectChildrenOnly);
}

void UIButton_Block::setActivityIndicator(QAbstractButton *button, QNActivityIndicatorView *indicator)
{
    if (!button)
        return;
    QNActivityIndicatorView *old = activityIndicator(button);
    if (old == indicator)
        return;
    delete old;
    if (indicator) {
        indicator->setParent(button);
        indicator->setObjectName(QLatin1String(kIndicatorName));
        button->installEventFilter(indicator);
    }
}

void UIButton_Block::setEnlargeEdgeWithTop(QAbstractButton *button, double top, double right, double bottom, double left)
{
    if (!button)
        return;
    button->setProperty(kEdgeProperty, QVariantList{float(top), float(right), float(bottom), float(left)});
    if (auto *filter = EnlargedTouchFilter::instance())
        filter->add(button);
}

QRectF UIButton_Block::enlargedRect(const QAbstractButton *button)
{
    if (!button)
        return {};
    const QRectF bounds(button->rect());
    const QList<double> e = edges(button);
    if (e.size() != 4)
        return bounds;
    const double top = e[0], right = e[1], bottom = e[2], left = e[3];
    return QRectF(bounds.x() - left, bounds.y() - top, bounds.width() + left + right,
                  bounds.height() + top + bottom);
}

QWidget *UIButton_Block::hitTest(QAbstractButton *button, const QPointF &point)
{
    if (!button)
        return nullptr;
    const QRectF area = enlargedRect(button);
    if (area == QRectF(button->rect())) {
        if (!button->rect().contains(point.toPoint()))
            return nullptr;
        QWidget *child = button->childAt(point.toPoint());
        return child ? child : button;
    }
    return area.contains(point) ? button : nullptr;
}

void UIButton_Block::setAssociatedObject(QAbstractButton *button, const QVariant &object)
{
    if (button)
        button->setProperty(kAssociatedProperty, object);
}

QVariant UIButton_Block::associatedObject(const QAbstractButton *button)
{
    return button ? button->property(kAssociatedProperty) : QVariant();
}

#include "moc_UIButton_Block.cpp"
