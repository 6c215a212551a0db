#include "UIView_Copy.h"

#include "QNLog.h"

#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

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

QMenu *UIView_Copy::longPressAction(QWidget *view)
{
    if (!view)
        return nullptr;
    view->setFocus(Qt::OtherFocusReason);
    if (copyString(view).isEmpty())
        return nullptr;
    auto *menu = new QMenu(view);
    menu->setObjectName(QStringLiteral("copyMenu"));
    menu->setAttribute(Qt::WA_DeleteOnClose);
    QAction *copy = menu->addAction(QStringLiteral("拷贝"));
    QObject::connect(copy, &QAction::triggered, view, [view] { copyAction(view); });
    menu->popup(view->mapToGlobal(QPoint(view->width() / 2, view->height())));
    return menu;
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
