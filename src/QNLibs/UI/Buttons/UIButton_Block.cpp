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

// Touches just outside a button with an enlarged area land on whatever lies there; this
// application-wide filter hands them to the button instead (clamped into its bounds, so any
// button class accepts them), and drops touches on the button outside a shrunken area.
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
        auto *receiver = qobject_cast<QWidget *>(watched);
        if (!receiver)
            return false;
        auto *me = static_cast<QMouseEvent *>(event);
        const QPointF global = me->globalPosition();

        if (m_grabbed && (type == QEvent::MouseMove || type == QEvent::MouseButtonRelease)) {
            QPointer<QAbstractButton> target = m_grabbed;
            if (type == QEvent::MouseButtonRelease)
                m_grabbed.clear();
            forward(target, me, global);
            return true;
        }
        if (type != QEvent::MouseButtonPress && type != QEvent::MouseButtonDblClick)
            return false;

        m_buttons.removeAll(QPointer<QAbstractButton>());
        for (auto it = m_buttons.crbegin(); it != m_buttons.crend(); ++it) {
            QAbstractButton *button = *it;
            if (!button || !button->isEnabled() || !button->isVisible() || button->window() != receiver->window())
                continue;
            const QRectF area = UIButton_Block::enlargedRect(button);
            if (area == QRectF(button->rect()))
                continue;
            const QPointF local = button->mapFromGlobal(global);
            const bool onButton = receiver == button || button->isAncestorOf(receiver);
            if (onButton && !area.contains(local))
                return true;
            // A press on a button itself is that button's: an enlarged edge of another one
            // (such as a row's button under a pop-up) must not take it.
            if (onButton)
                return false;
            if (!onButton && area.contains(local) && !QRectF(button->rect()).contains(local)) {
                if (type == QEvent::MouseButtonPress)
                    m_grabbed = button;
                forward(button, me, global);
                return true;
            }
        }
        return false;
    }

private:
    using QObject::QObject;
    void forward(QAbstractButton *button, QMouseEvent *original, const QPointF &global)
    {
        if (!button)
            return;
        QPointF local = button->mapFromGlobal(global);
        if (UIButton_Block::enlargedRect(button).contains(local)) {
            local.setX(std::clamp(local.x(), 0.0, double(std::max(0, button->width() - 1))));
            local.setY(std::clamp(local.y(), 0.0, double(std::max(0, button->height() - 1))));
        }
        QMouseEvent copy(original->type(), local, button->mapToGlobal(local), original->button(),
                         original->buttons(), original->modifiers());
        m_forwarding = true;
        QCoreApplication::sendEvent(button, &copy);
        m_forwarding = false;
    }
    QList<QPointer<QAbstractButton>> m_buttons;
    QPointer<QAbstractButton> m_grabbed;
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
