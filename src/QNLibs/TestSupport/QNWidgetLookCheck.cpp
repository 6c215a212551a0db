#include "QNWidgetLookCheck.h"

#include "QNUserInput.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QStyleOption>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// What the platform style drew for a widget.
enum class PlatformPart { button, checkBox, radioButton, lineEditFrame, focusFrame, frameLine };

QString partName(PlatformPart part)
{
    switch (part) {
    case PlatformPart::button: return QStringLiteral("the platform's grey push button");
    case PlatformPart::checkBox: return QStringLiteral("the platform's square check box");
    case PlatformPart::radioButton: return QStringLiteral("the platform's radio button");
    case PlatformPart::lineEditFrame: return QStringLiteral("the platform's framed line edit");
    case PlatformPart::focusFrame: return QStringLiteral("a focus frame");
    case PlatformPart::frameLine: return QStringLiteral("the platform's frame line");
    }
    return {};
}

struct Drawn
{
    QPointer<const QWidget> widget;
    PlatformPart part;
};

// Sits on top of the app's style: every part the platform draws passes here first (the styles
// below call back through their outermost proxy), so what it draws for which widget is known.
class QNPlatformPartRecorder : public QProxyStyle
{
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption *option, QPainter *painter,
                       const QWidget *widget) const override
    {
        note(element, option, widget);
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override
    {
        if (element == CE_ShapedFrame && widget) {
            const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            if (frame && frame->frameShape != QFrame::NoFrame && frame->lineWidth > 0)
                record(widget, PlatformPart::frameLine);
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }

    QList<Drawn> drawn;

private:
    void note(PrimitiveElement element, const QStyleOption *option, const QWidget *widget) const
    {
        if (!widget)
            return;
        switch (element) {
        case PE_PanelButtonCommand:
        case PE_PanelButtonBevel:
            if (qobject_cast<const QPushButton *>(widget))
                record(widget, PlatformPart::button);
            break;
        case PE_IndicatorCheckBox:
            if (qobject_cast<const QCheckBox *>(widget))
                record(widget, PlatformPart::checkBox);
            break;
        case PE_IndicatorRadioButton:
            if (qobject_cast<const QRadioButton *>(widget))
                record(widget, PlatformPart::radioButton);
            break;
        case PE_PanelLineEdit:
        case PE_FrameLineEdit: {
            const auto *frame = qstyleoption_cast<const QStyleOptionFrame *>(option);
            // The field inside a spin box or combo box is the box's, drawn without a frame.
            if (qobject_cast<const QLineEdit *>(widget) && frame && frame->lineWidth > 0)
                record(widget, PlatformPart::lineEditFrame);
            break;
        }
        case PE_FrameFocusRect:
            record(widget, PlatformPart::focusFrame);
            break;
        default:
            break;
        }
    }

    void record(const QWidget *widget, PlatformPart part) const
    {
        auto *self = const_cast<QNPlatformPartRecorder *>(this);
        self->drawn.append({QPointer<const QWidget>(widget), part});
    }
};

QPointer<QNPlatformPartRecorder> &recorder()
{
    static QPointer<QNPlatformPartRecorder> instance;
    return instance;
}

// The part of `widget` a user can see: its rect clipped by every ancestor, in `root`'s
// coordinates; empty when it is hidden or scrolled away.
QRect visibleRect(const QWidget *widget, const QWidget *root)
{
    if (!widget->isVisible())
        return {};
    // In the window's coordinates: `root` may itself be the widget, its ancestors then clip it.
    const QWidget *window = widget->window();
    QRect rect(widget->mapTo(window, QPoint(0, 0)), widget->size());
    for (const QWidget *w = widget->parentWidget(); w; w = w->parentWidget()) {
        rect &= QRect(w->mapTo(window, QPoint(0, 0)), w->size());
        if (w == root || w->isWindow())
            break;
    }
    return rect.translated(-root->mapTo(window, QPoint(0, 0)));
}

// The widget as the messages name it; a nameless, titleless one with the widgets it sits in.
QString nameOf(const QWidget *widget)
{
    QString name = QNUserInput::describe(widget);
    const QWidget *w = widget;
    for (int depth = 0; depth < 3 && w && name.indexOf(QLatin1Char('#')) < 0 && name.indexOf(QLatin1Char('\'')) < 0; ++depth) {
        w = w->parentWidget();
        if (!w)
            break;
        name += QStringLiteral(" in ") + QNUserInput::describe(w);
    }
    return name;
}

bool allowed(const QWidget *widget)
{
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        if (w->property("qnSystemControl").toBool())
            return true;
        if (w->isWindow())
            break;
    }
    return false;
}

QString labelFault(const QLabel *label)
{
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull())
        return {};
    // A markup label draws its text from its own document and measures it there; any other
    // label is measured as QLabel does (a subclass's hint may ask for less than its text).
    const bool markup = label->inherits("QNMarkupLabel");
    const QSize natural = markup ? label->sizeHint() : label->QLabel::sizeHint();
    if (label->wordWrap()) {
        // A line's leading below the last glyphs may be cut without cutting a glyph.
        const int slack = std::max(3, QFontMetrics(label->font()).height() / 4);
        const int needed = label->heightForWidth(label->width());
        // A text folded to whole lines under a control that unfolds it ("全文") is not cut.
        if (needed > label->height() + slack && !label->property("qnFoldedText").toBool())
            return QStringLiteral("%1: its text needs %2 px of height, the label has %3 (the text is cut)")
                .arg(QNUserInput::describe(label)).arg(needed).arg(label->height());
        return {};
    }
    constexpr int kSlack = 1; // rounding of advances
    if (natural.width() > label->width() + kSlack)
        return QStringLiteral("%1: its text needs %2 px, the label has %3 (elide it with an ellipsis or give it room)")
            .arg(QNUserInput::describe(label)).arg(natural.width()).arg(label->width());
    return {};
}

// A push button's title of several lines (a vertical tab's stacked characters) needs their
// height: the platform centres it and cuts what does not fit, top and bottom.
QString buttonTitleFault(const QPushButton *button)
{
    const QString title = button->text();
    if (!title.contains(QLatin1Char('\n')) || !button->icon().isNull())
        return {};
    const QFontMetrics metrics(button->font());
    const int needed = metrics.boundingRect(QRect(0, 0, 10000, 10000), Qt::AlignCenter, title).height();
    if (needed > button->height() + 1)
        return QStringLiteral("%1: its title needs %2 px of height, the button has %3 (the title is cut)")
            .arg(QNUserInput::describe(button).replace(QLatin1Char('\n'), QString())).arg(needed).arg(button->height());
    return {};
}

// Where a label's text is drawn, in `root`'s coordinates: a line of plain text by its alignment,
// any other text over the whole label.
QRect labelTextRect(const QLabel *label, const QWidget *root)
{
    const QRect contents = label->contentsRect();
    QRect text = contents;
    if (!label->wordWrap() && label->textFormat() == Qt::PlainText && !label->text().contains(QLatin1Char('\n'))
        && !Qt::mightBeRichText(label->text())) {
        const QSize size(QFontMetrics(label->font()).horizontalAdvance(label->text()), QFontMetrics(label->font()).height());
        text = QStyle::alignedRect(label->layoutDirection(), label->alignment(), size.boundedTo(contents.size()), contents);
    }
    const QWidget *window = label->window();
    return text.translated(label->mapTo(window, QPoint(0, 0)) - root->mapTo(window, QPoint(0, 0)));
}

// A control a user taps: an enabled, visible button that takes taps, with some of it exposed
// (the window's widget under one of its centre or inset corners is the button or inside it).
bool tappable(const QAbstractButton *button, const QRect &visible, const QWidget *root)
{
    if (!button->isEnabled() || button->testAttribute(Qt::WA_TransparentForMouseEvents))
        return false;
    const QWidget *window = button->window();
    const QRect inset = visible.adjusted(2, 2, -2, -2);
    const QPoint points[] = {visible.center(), inset.topLeft(), inset.topRight(), inset.bottomLeft(), inset.bottomRight()};
    for (const QPoint &p : points) {
        const QWidget *hit = window->childAt(root->mapTo(window, p));
        if (hit && (hit == button || button->isAncestorOf(hit)))
            return true;
    }
    return false;
}

} // namespace

namespace QNWidgetLookCheck {

void install()
{
    if (recorder())
        return;
    auto *style = new QNPlatformPartRecorder(QApplication::style());
    QApplication::setStyle(style);
    recorder() = style;
}

QStringList phoneWidgetFaults(QWidget *root)
{
    install();
    if (!root)
        return {QStringLiteral("there is no page to check")};
    QNPlatformPartRecorder *style = recorder();
    style->drawn.clear();
    root->grab();
    QStringList faults;
    QHash<const QWidget *, QList<PlatformPart>> told;
    for (const Drawn &d : std::as_const(style->drawn)) {
        const QWidget *w = d.widget;
        if (!w || (w != root && !root->isAncestorOf(w)) || visibleRect(w, root).isEmpty() || allowed(w))
            continue;
        if (told.value(w).contains(d.part))
            continue;
        told[w].append(d.part);
        faults.append(QStringLiteral("%1 is drawn as %2").arg(nameOf(w), partName(d.part)));
    }
    style->drawn.clear();
    return faults;
}

QStringList textAndCoverFaults(QWidget *root)
{
    if (!root)
        return {QStringLiteral("there is no page to check")};
    // Geometry as painted: pending layouts first.
    root->grab();
    QStringList faults;
    QList<QLabel *> labels = root->findChildren<QLabel *>();
    if (auto *self = qobject_cast<QLabel *>(root))
        labels.prepend(self);
    for (const QLabel *label : std::as_const(labels)) {
        if (visibleRect(label, root).isEmpty() || allowed(label))
            continue;
        if (const QString fault = labelFault(label); !fault.isEmpty())
            faults.append(fault);
    }
    QList<QPushButton *> pushButtons = root->findChildren<QPushButton *>();
    if (auto *self = qobject_cast<QPushButton *>(root))
        pushButtons.prepend(self);
    for (const QPushButton *button : std::as_const(pushButtons)) {
        if (visibleRect(button, root).isEmpty() || allowed(button))
            continue;
        if (const QString fault = buttonTitleFault(button); !fault.isEmpty())
            faults.append(fault);
    }
    QList<const QAbstractButton *> buttons;
    QList<QRect> rects;
    for (const QAbstractButton *button : root->findChildren<QAbstractButton *>()) {
        const QRect rect = visibleRect(button, root);
        if (rect.width() < 2 || rect.height() < 2 || !tappable(button, rect, root))
            continue;
        buttons.append(button);
        rects.append(rect);
    }
    for (qsizetype i = 0; i < buttons.size(); ++i) {
        for (qsizetype j = i + 1; j < buttons.size(); ++j) {
            if (buttons[i]->isAncestorOf(buttons[j]) || buttons[j]->isAncestorOf(buttons[i]))
                continue;
            // A tap area behind a whole panel (a sheet's backdrop that closes it) holds the panel's
            // buttons; they lie on it, not over a part of it.
            if (rects[i].contains(rects[j]) || rects[j].contains(rects[i]))
                continue;
            const QRect common = rects[i] & rects[j];
            // A shared border pixel is two buttons side by side, not one over the other.
            if (common.width() > 1 && common.height() > 1)
                faults.append(QStringLiteral("%1 and %2 overlap (%3 × %4 px): one covers what the other shows")
                                  .arg(nameOf(buttons[i]), nameOf(buttons[j]))
                                  .arg(common.width()).arg(common.height()));
        }
    }
    // A floating tool (a developer build's performance tab or test-tool button) lies over the
    // pages: no button a user taps and no text a user reads may be under it.
    for (const QWidget *tool : root->findChildren<QWidget *>()) {
        if (!tool->property("qnFloatingTool").toBool())
            continue;
        const QRect toolRect = visibleRect(tool, root);
        if (toolRect.width() < 2 || toolRect.height() < 2)
            continue;
        auto under = [&](const QWidget *w, const QRect &shown) {
            if (w == tool || tool->isAncestorOf(w) || w->isAncestorOf(tool))
                return;
            // The tools cross each other's places (the performance bar opens over the test-tool
            // button): the one the user tapped last is in front.
            for (const QWidget *up = w; up; up = up->parentWidget()) {
                if (up->property("qnFloatingTool").toBool())
                    return;
            }
            const QRect common = shown & toolRect;
            if (common.width() > 1 && common.height() > 1)
                faults.append(QStringLiteral("%1 covers %2 (%3 × %4 px)")
                                  .arg(nameOf(tool), nameOf(w)).arg(common.width()).arg(common.height()));
        };
        for (qsizetype i = 0; i < buttons.size(); ++i) {
            // A tap area far larger than the tool (a sheet's backdrop that closes it) still
            // takes the user's tap around it.
            const QRect &r = rects[i];
            if (r.contains(toolRect) && qint64(r.width()) * r.height() >= 4 * qint64(toolRect.width()) * toolRect.height())
                continue;
            under(buttons[i], r);
        }
        for (const QLabel *label : std::as_const(labels)) {
            const QRect shown = visibleRect(label, root);
            if (shown.isEmpty() || label->text().trimmed().isEmpty() || qobject_cast<const QAbstractButton *>(label->parentWidget()))
                continue;
            under(label, labelTextRect(label, root) & shown);
        }
    }
    return faults;
}

QStringList faults(QWidget *root)
{
    return phoneWidgetFaults(root) + textAndCoverFaults(root);
}

} // namespace QNWidgetLookCheck
