/*
 * Draws a coloured text cursor over a line field or a text area whose own caret has been made zero
 * pixels wide. Both setColor() overloads describe their field as a QNCaretField, a set of
 * callbacks, so the view and setCaret() need not know which kind they serve. The first call
 * creates a QNCaretView as a child of the canvas and then hides the field's caret; a later call
 * finds that view by its object name and changes only the colour. From then on the field's signals
 * and filtered events drive the view: they restart the blink, and painting asks the callbacks
 * afresh for position and state.
 */
#include "QNCaret.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleHints>
#include <QTimer>

#include <functional>

namespace {
// The name is the key by which caretOf() finds the view again, so no other direct child of the
// canvas may carry it.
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
    // One style serves all line fields. QWidget::setStyle() takes no ownership, so the application
    // owns it; the QPointer turns null if the application is destroyed, and the next call builds a
    // new style.
    static QPointer<QNCaretHiddenStyle> style;
    if (!style) {
        style = new QNCaretHiddenStyle;
        style->setParent(qApp);
    }
    return style;
}

// What the caret view reads of the field it stands in for.
struct QNCaretField
{
    QWidget *field = nullptr;
    // Where the view draws (the line field itself, a text area's viewport).
    QWidget *canvas = nullptr;
    // The caret's rectangle in the canvas.
    std::function<QRect()> caretRect;
    std::function<bool()> editable;
    std::function<bool()> hasSelection;
    // Hides the field's own caret; answers whether it is hidden now.
    std::function<void()> hide;
    // True while the field would still draw a caret of its own, that is, while its caret width is
    // not 0.
    std::function<bool()> ownCaretShows;
};

// The caret of the given colour, over the field; it never takes a touch.
class QNCaretView : public QWidget
{
public:
    QNCaretView(const QNCaretField &f, const QColor &color)
        : QWidget(f.canvas)
        , m_field(f.field)
        , m_f(f)
        , m_color(color)
        , m_blink(new QTimer(this))
    {
        setObjectName(QString::fromLatin1(kCaretName));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        const int flash = QGuiApplication::styleHints()->cursorFlashTime();
        // The flash time covers one full on and off cycle, so each phase gets half: 1000 ms gives
        // a 500 ms interval. At 0 or less the platform wants no blinking; the interval stays 0 and
        // restart() leaves the caret steady.
        if (flash > 0)
            m_blink->setInterval(flash / 2);
        connect(m_blink, &QTimer::timeout, this, [this] {
            m_on = !m_on;
            update();
        });
        if (auto *line = qobject_cast<QLineEdit *>(f.field)) {
            connect(line, &QLineEdit::cursorPositionChanged, this, &QNCaretView::restart);
            connect(line, &QLineEdit::textChanged, this, &QNCaretView::restart);
            connect(line, &QLineEdit::selectionChanged, this, &QNCaretView::restart);
        } else if (auto *area = qobject_cast<QPlainTextEdit *>(f.field)) {
            connect(area, &QPlainTextEdit::cursorPositionChanged, this, &QNCaretView::restart);
            connect(area, &QPlainTextEdit::textChanged, this, &QNCaretView::restart);
            connect(area, &QPlainTextEdit::selectionChanged, this, &QNCaretView::restart);
            // Scrolling moves the caret within the viewport without changing the cursor position,
            // so the view must repaint here too.
            connect(area, &QPlainTextEdit::updateRequest, this, [this] { update(); });
        }
        f.field->installEventFilter(this);
        // A text area gets its focus on the area but its canvas is the viewport, so both are
        // watched. For a line field they are the same object, which one filter covers.
        if (f.canvas != f.field)
            f.canvas->installEventFilter(this);
        setGeometry(f.canvas->rect());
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
        if (watched == m_f.canvas && event->type() == QEvent::Resize)
            setGeometry(m_f.canvas->rect());
        if (watched == m_field) {
            switch (event->type()) {
            case QEvent::FocusIn:
            case QEvent::FocusOut:
            case QEvent::EnabledChange:
            case QEvent::Show:
                // Qt changes the focus widget before it sends FocusIn or FocusOut, so showsCaret()
                // already sees the new state here.
                restart();
                break;
            case QEvent::StyleChange:
                // A style sheet set later puts its own style in place: hide the field's caret again.
                if (!m_restyling && m_f.ownCaretShows())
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
        // The state is checked again at each paint, since a field can become read-only without a
        // call to restart().
        if (!m_on || !showsCaret())
            return;
        QPainter painter(this);
        painter.fillRect(m_f.caretRect(), m_color);
    }

public:
    void hideFieldCaret()
    {
        // Setting the field's style sends it a StyleChange at once; the flag keeps eventFilter()
        // from answering that one with another round of hiding.
        m_restyling = true;
        m_f.hide();
        m_restyling = false;
    }

private:
    bool showsCaret() const
    {
        return m_field->hasFocus() && m_field->isEnabled() && m_f.editable() && !m_f.hasSelection();
    }

    void restart()
    {
        // Typing or moving begins a fresh visible phase, so the caret does not vanish while the
        // user works.
        m_on = true;
        raise();
        if (showsCaret() && m_blink->interval() > 0)
            m_blink->start();
        else
            m_blink->stop();
        update();
    }

    // A plain pointer is enough: the view is a descendant of the field and is destroyed with it.
    QWidget *m_field;
    QNCaretField m_f;
    QColor m_color;
    QTimer *m_blink;
    bool m_on = true;
    bool m_restyling = false;
};

QNCaretView *caretOf(const QWidget *canvas)
{
    // The view class has no Q_OBJECT and cannot be searched for by type, so the cast relies on the
    // name alone.
    return canvas ? static_cast<QNCaretView *>(canvas->findChild<QWidget *>(QString::fromLatin1(kCaretName),
                                                                            Qt::FindDirectChildrenOnly))
                  : nullptr;
}

void setCaret(const QNCaretField &f, const QColor &color)
{
    if (QNCaretView *caret = caretOf(f.canvas)) {
        caret->setColor(color);
        return;
    }
    auto *caret = new QNCaretView(f, color);
    caret->hideFieldCaret();
}
} // namespace

namespace QNCaret {

void setColor(QLineEdit *field, const QColor &color)
{
    if (!field)
        return;
    QNCaretField f;
    f.field = field;
    f.canvas = field;
    // The field's cursor rectangle is ten pixels wider than its caret, which stands in its middle.
    f.caretRect = [field] {
        const QRect around = field->inputMethodQuery(Qt::ImCursorRectangle).toRect();
        // Asked of the application's style, because the field's own style now answers 0. With a
        // rectangle at left 20 and 10 wide, the caret is drawn at 25.
        const int caretWidth = qApp->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field);
        return QRect(around.left() + around.width() / 2, around.top(), qMax(1, caretWidth), around.height());
    };
    f.editable = [field] { return !field->isReadOnly(); };
    f.hasSelection = [field] { return field->hasSelectedText(); };
    f.hide = [field] { field->setStyle(hiddenCaretStyle()); };
    f.ownCaretShows = [field] { return field->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, field) != 0; };
    setCaret(f, color);
}

void setColor(QPlainTextEdit *area, const QColor &color)
{
    if (!area)
        return;
    QNCaretField f;
    f.field = area;
    f.canvas = area->viewport();
    const int caretWidth = qMax(1, qApp->style()->pixelMetric(QStyle::PM_TextCursorWidth, nullptr, area));
    // The area's cursor rectangle is its caret, in the viewport.
    f.caretRect = [area, caretWidth] {
        const QRect at = area->cursorRect();
        return QRect(at.left(), at.top(), caretWidth, at.height());
    };
    f.editable = [area] { return !area->isReadOnly(); };
    f.hasSelection = [area] { return area->textCursor().hasSelection(); };
    f.hide = [area] { area->setCursorWidth(0); };
    f.ownCaretShows = [area] { return area->cursorWidth() != 0; };
    setCaret(f, color);
}

QColor color(const QLineEdit *field)
{
    const QNCaretView *caret = caretOf(field);
    return caret ? caret->color() : QColor();
}

QColor color(const QPlainTextEdit *area)
{
    const QNCaretView *caret = area ? caretOf(area->viewport()) : nullptr;
    return caret ? caret->color() : QColor();
}

} // namespace QNCaret
