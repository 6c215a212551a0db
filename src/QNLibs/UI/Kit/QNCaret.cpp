#include "QNCaret.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTimer>

namespace {
constexpr const char *kCaretName = "qn_caret";

// The field's own caret, zero pixels wide; everything else as the application's style.
class QNCaretHiddenStyle : public QProxyStyle
{
public:
    int pixelMetric(PixelMetric metric, const QStyleOption *option, const QWidget *widget) const override
    {
        if (metric == PM_TextCursorWidth)
            return 0;
        return QProxyStyle::pixelMetric(metric, option, widget);
    }
};

QStyle *hiddenCaretStyle()
{
    static QPointer<QNCaretHiddenStyle> style;
    if (!style) {
        style = new QNCaretHiddenStyle;
        style->setParent(qApp);
    }
    return style;
}

// The caret of the given colour, over the field; it never takes a touch.
class QNCaretView : public QWidget
{
public:
    QNCaretView(QLineEdit *field, const QColor &color)
        : QWidget(field)
        , m_field(field)
        , m_color(color)
        , m_blink(new QTimer(this))
    {
        setObjectName(QString::fromLatin1(kCaretName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        if (flash > 0)
            m_blink->setInterval(flash / 2);
        connect(m_blink, &QTimer::timeout, this, [this] {
            m_on = !m_on;
            update();
        });
        connect(field, &QLineEdit::cursorPositionChanged, this, &QNCaretView::restart);
        connect(field, &QLineEdit::textChanged, this, &QNCaretView::restart);
        connect(field, &QLineEdit::selectionChanged, this, &QNCaretView::restart);
        field->installEventFilter(this);
        setGeometry(field->rect());
        show();
    }

    QColor color() const { return m_color; }
    void setColor(const QColor &color)
    {
        m_color = color;
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        if (watched == m_field) {
            switch (event->type()) {
            case QEvent::Resize:
                setGeometry(m_field->rect());
                break;
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::EnabledChange:
            case QEvent::Show:
                restart();
                break;
            case QEvent::StyleChange:
                // A style sheet set later puts its own style in place: hide the field's caret again.
                if (!m_restyling && m_field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, m_field) != 0)
                    QMetaObject::invokeMethod(this, [this] { hideFieldCaret(); }, Qt::QueuedConnection);
                break;
            default:
                break;
            }
        }
        return QWidget::eventFilter(watched, event);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!m_on || !showsCaret())
            return;
        // The field's cursor rectangle is ten pixels wider than its caret, which stands in its middle.
        const QRect around = m_field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        const int caretWidth = qApp->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, m_field);
        QPainter painter(this);
        painter.fillRect(QRect(around.left() + around.width() / 2, around.top(), qMax(1, caretWidth), around.height()),
                         m_color);
    }

public:
    void hideFieldCaret()
    {
        m_restyling = true;
        m_field->setStyle(hiddenCaretStyle());
        m_restyling = false;
    }

private:
    bool showsCaret() const
    {
        return m_field->hasFocus() && m_field->isEnabled() && !m_field->isReadOnly() && !m_field->hasSelectedText();
    }

    void restart()
    {
        m_on = true;
        raise();
        if (showsCaret() && m_blink->interval() > 0)
            m_blink->start();
        else
            m_blink->stop();
        update();
    }

    QLineEdit *m_field;
    QColor m_color;
    QTimer *m_blink;
    bool m_on = true;
    bool m_restyling = false;
};

QNCaretView *caretOf(const QLineEdit *field)
{
    return field ? static_cast<QNCaretView *>(field->findChild<QWidget *>(QString::fromLatin1(kCaretName),
                                                                          Qt::FindDirectChildrenOnly))
                 : nullptr;
}
} // namespace

namespace QNCaret {

void setColor(QLineEdit *field, const QColor &color)
{
    if (!field)
        return;
    if (QNCaretView *caret = caretOf(field)) {
        caret->setColor(color);
        return;
    }
    auto *caret = new QNCaretView(field, color);
    caret->hideFieldCaret();
}

QColor color(const QLineEdit *field)
{
    const QNCaretView *caret = caretOf(field);
    return caret ? caret->color() : QColor();
}

} // namespace QNCaret
