#include "UIView_Copy.h"

#include "QNEasing.h"
#include "QNLog.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGraphicsOpacityEffect>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QPropertyAnimation>
#include <QTimer>
#include <QWidget>

#include <algorithm>
#include <functional>
#include <optional>

namespace {

constexpr char kShowCopyProperty[] = "isShowCopy";
constexpr char kCopyStringProperty[] = "copyString";
constexpr char kRecogniserName[] = "longPressReger";

// Turns a press held for kLongPressMs without moving away into longPressAction().
class LongPressRecogniser : public QObject
{
public:
    explicit LongPressRecogniser(QWidget *view)
        : QObject(view)
        , m_view(view)
    {
        setObjectName(QLatin1String(kRecogniserName));
        // A child, so that the press it times can be looked at with the view's other parts.
        m_timer.setParent(this);
        m_timer.setSingleShot(true);
        m_timer.setInterval(UIView_Copy::kLongPressMs);
        connect(&m_timer, &QTimer::timeout, this, [this] { UIView_Copy::longPressAction(m_view); });
    }

    bool attached = false;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched != m_view)
            return false;
        switch (event->type()) {
        case QEvent::MouseButtonPress: {
            auto *e = static_cast<QMouseEvent *>(event);
            if (e->button() == Qt::LeftButton) {
                m_pressAt = e->position().toPoint();
                m_timer.start();
            }
            break;
        }
        case QEvent::MouseMove: {
            auto *e = static_cast<QMouseEvent *>(event);
            if ((e->position().toPoint() - m_pressAt).manhattanLength() > QApplication::startDragDistance())
                m_timer.stop();
            break;
        }
        case QEvent::MouseButtonRelease:
        case QEvent::Hide:
            m_timer.stop();
            break;
        default:
            break;
        }
        return false;
    }

private:
    QWidget *m_view;
    QTimer m_timer;
    QPoint m_pressAt;
};

// The edit menu's look: a dark bubble as the toast's, white 14-point text, its arrow pointing
// at the view's frame.
constexpr char kMenuName[] = "copyMenu";
constexpr int kMenuHeight = 36;
constexpr int kMenuPadding = 14;
constexpr int kMenuRadius = 8;
constexpr int kArrowWidth = 14;
constexpr int kArrowHeight = 7;
constexpr int kWindowMargin = 8;
constexpr int kMenuFadeMs = 200;
constexpr double kMenuFontPixels = 14;
const QColor kBubbleColour(0, 0, 0, 204);
const QColor kPressedColour(255, 255, 255, 51);
const QColor kItemTextColour(Qt::white);

// The one item: its text on the bubble, lighter while pressed.
class CopyMenuItem : public QAbstractButton
{
public:
    CopyMenuItem(QWidget *parent, const QString &title)
        : QAbstractButton(parent)
    {
        setObjectName(QStringLiteral("copyMenuItem"));
        setText(title);
        QFont f = font();
        f.setPixelSize(int(kMenuFontPixels));
        setFont(f);
        setCursor(Qt::PointingHandCursor);
    }

    QSize sizeHint() const override
    {
        return {fontMetrics().horizontalAdvance(text()) + 2 * kMenuPadding, kMenuHeight};
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        if (isDown()) {
            p.setPen(Qt::NoPen);
            p.setBrush(kPressedColour);
            p.drawRoundedRect(QRectF(rect()), kMenuRadius, kMenuRadius);
        }
        p.setPen(kItemTextColour);
        p.drawText(rect(), Qt::AlignCenter, text());
    }
};

// Laid over the whole window, so a press anywhere but on the item closes the menu (and reaches
// nothing underneath, as a tap that dismisses a menu does nothing else). The bubble and its
// arrow are painted here; the item sits on the bubble.
class CopyMenu : public QWidget
{
public:
    CopyMenu(QWidget *window, QWidget *view, const QString &title, const std::optional<QRect> &target,
             bool arrowUp, std::function<void()> action)
        : QWidget(window)
        , m_view(view)
        , m_target(target)
        , m_arrowUp(arrowUp)
    {
        setObjectName(QLatin1String(kMenuName));
        setAttribute(Qt::WA_DeleteOnClose);
        m_item = new CopyMenuItem(this, title);
        QObject::connect(m_item, &QAbstractButton::clicked, this, [this, action = std::move(action)] {
            // Closed first: the action may open another page or menu.
            QPointer<QWidget> view = m_view;
            close();
            if (view && action)
                action();
        });
        // The menu belongs to its view: it goes with it.
        QObject::connect(view, &QObject::destroyed, this, &QWidget::close);
        view->installEventFilter(this);
        window->installEventFilter(this);
        setGeometry(window->rect());
        place();
    }

    QWidget *view() const { return m_view; }
    QAbstractButton *item() const { return m_item; }

    void fadeIn()
    {
        auto *effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(0);
        setGraphicsEffect(effect);
        auto *fade = new QPropertyAnimation(effect, "opacity", this);
        fade->setDuration(kMenuFadeMs);
        fade->setEasingCurve(QNEasing::inOut());
        fade->setStartValue(0.0);
        fade->setEndValue(1.0);
        // The opacity effect is dropped once opaque: nothing to blend any more.
        QObject::connect(fade, &QPropertyAnimation::finished, this, [this] { setGraphicsEffect(nullptr); });
        fade->start(QAbstractAnimation::DeleteWhenStopped);
    }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPainterPath bubble;
        bubble.addRoundedRect(QRectF(m_item->geometry()), kMenuRadius, kMenuRadius);
        QPolygonF arrow;
        const double y = m_arrowDown ? m_item->geometry().bottom() + 1 : m_item->geometry().top();
        const double tip = m_arrowDown ? y + kArrowHeight : y - kArrowHeight;
        arrow << QPointF(m_arrowX - kArrowWidth / 2.0, y) << QPointF(m_arrowX, tip)
              << QPointF(m_arrowX + kArrowWidth / 2.0, y);
        QPainterPath point;
        point.addPolygon(arrow);
        point.closeSubpath();
        p.fillPath(bubble.united(point), kBubbleColour);
    }

    void mousePressEvent(QMouseEvent *e) override
    {
        e->accept();
        close();
    }
    void mouseReleaseEvent(QMouseEvent *e) override { e->accept(); }
    void mouseDoubleClickEvent(QMouseEvent *e) override { e->accept(); }

    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // The view hidden (its page left) or the window resized (the frame moved): the menu
        // no longer points at anything.
        if ((watched == m_view && event->type() == QEvent::Hide)
            || (watched == parentWidget() && event->type() == QEvent::Resize))
            QTimer::singleShot(0, this, &QWidget::close);
        return false;
    }

private:
    // Above the target (the view's frame unless a rectangle in it is given) when the bubble and
    // its arrow fit there, else below it; asked for its arrow up, below it unless only above
    // fits. Centred on the target, kept inside the window.
    void place()
    {
        QWidget *window = parentWidget();
        const QRect inView = m_target.value_or(m_view->rect());
        const QRect target(m_view->mapTo(window, inView.topLeft()), inView.size());
        const QSize size = m_item->sizeHint();
        const int x = std::clamp(target.center().x() - size.width() / 2, kWindowMargin,
                                 std::max(kWindowMargin, window->width() - kWindowMargin - size.width()));
        const int above = target.top() - kArrowHeight - size.height();
        const int below = target.top() + target.height() + kArrowHeight;
        const bool fitsAbove = above >= 0;
        const bool fitsBelow = below + size.height() <= window->height();
        m_arrowDown = m_arrowUp ? (!fitsBelow && fitsAbove) : fitsAbove;
        const int y = m_arrowDown ? above : std::min(below, window->height() - size.height());
        m_item->setGeometry(x, std::max(0, y), size.width(), size.height());
        const double centreX = target.x() + target.width() / 2.0;
        m_arrowX = std::clamp(centreX, x + kMenuRadius + kArrowWidth / 2.0, x + size.width() - kMenuRadius - kArrowWidth / 2.0);
    }

    QPointer<QWidget> m_view;
    std::optional<QRect> m_target;
    bool m_arrowUp = false;
    CopyMenuItem *m_item = nullptr;
    bool m_arrowDown = true;
    double m_arrowX = 0;
};

CopyMenu *menuOf(const QWidget *view)
{
    if (!view || !view->window())
        return nullptr;
    const auto menus = view->window()->findChildren<CopyMenu *>(QLatin1String(kMenuName), Qt::FindDirectChildrenOnly);
    for (CopyMenu *menu : menus)
        if (menu->view() == view && menu->isVisible())
            return menu;
    return nullptr;
}

LongPressRecogniser *recogniserOf(const QWidget *view)
{
    return view ? view->findChild<LongPressRecogniser *>(QLatin1String(kRecogniserName), Qt::FindDirectChildrenOnly)
                : nullptr;
}

} // namespace

void UIView_Copy::setIsShowCopy(QWidget *view, bool on)
{
    if (!view)
        return;
    view->setProperty(kShowCopyProperty, on);
    if (on) {
        showCopy(view);
        view->setAttribute(Qt::WA_TransparentForMouseEvents, false);
    } else if (LongPressRecogniser *r = recogniserOf(view); r && r->attached) {
        view->removeEventFilter(r);
        r->attached = false;
    }
}

bool UIView_Copy::isShowCopy(const QWidget *view) { return view && view->property(kShowCopyProperty).toBool(); }

void UIView_Copy::setCopyString(QWidget *view, const QString &text)
{
    if (view)
        view->setProperty(kCopyStringProperty, text);
}

QString UIView_Copy::copyString(const QWidget *view)
{
    return view ? view->property(kCopyStringProperty).toString() : QString();
}

QObject *UIView_Copy::longPressReger(const QWidget *view) { return recogniserOf(view); }

bool UIView_Copy::isLongPressAttached(const QWidget *view)
{
    const LongPressRecogniser *r = recogniserOf(view);
    return r && r->attached;
}

void UIView_Copy::showCopy(QWidget *view)
{
    if (!isShowCopy(view))
        return;
    LongPressRecogniser *r = recogniserOf(view);
    if (!r)
        r = new LongPressRecogniser(view);
    if (!r->attached) {
        view->installEventFilter(r);
        r->attached = true;
    }
}

QWidget *UIView_Copy::longPressAction(QWidget *view)
{
    if (!view)
        return nullptr;
    view->setFocus(Qt::OtherFocusReason);
    if (copyString(view).isEmpty())
        return nullptr;
    return showEditMenu(view, QStringLiteral("拷贝"), std::nullopt, false, [view] { copyAction(view); });
}

QWidget *UIView_Copy::showEditMenu(QWidget *view, const QString &title, const std::optional<QRect> &target, bool arrowUp,
                                   std::function<void()> action)
{
    if (!view || !view->window())
        return nullptr;
    QWidget *window = view->window();
    // The window shows one edit menu at a time.
    for (CopyMenu *open : window->findChildren<CopyMenu *>(QLatin1String(kMenuName), Qt::FindDirectChildrenOnly))
        open->close();
    auto *menu = new CopyMenu(window, view, title, target, arrowUp, std::move(action));
    menu->show();
    menu->raise();
    menu->fadeIn();
    return menu;
}

QWidget *UIView_Copy::copyMenu(const QWidget *view) { return menuOf(view); }

QAbstractButton *UIView_Copy::copyMenuItem(const QWidget *menu)
{
    return menu ? menu->findChild<QAbstractButton *>(QStringLiteral("copyMenuItem")) : nullptr;
}

void UIView_Copy::copyAction(QWidget *view)
{
    if (!view)
        return;
    const QString text = copyString(view);
    if (!text.isEmpty()) {
        if (QClipboard *clipboard = QGuiApplication::clipboard())
            clipboard->setText(text);
        QNLog(QStringLiteral("已经复制--%1").arg(text));
    }
    view->clearFocus();
}

bool UIView_Copy::canBecomeFirstResponder(const QWidget *view)
{
    if (!view)
        return false;
    return isShowCopy(view) || view->focusPolicy() != Qt::NoFocus;
}
