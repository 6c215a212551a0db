/*
 * Keeps each view's border, corner, clip and background values as dynamic properties on the widget
 * itself, so the class has no state of its own. A frame setter writes its property and reruns
 * applyFrameStyle, which rebuilds the look from all the stored values; the frame setters can
 * therefore come in any order. Backgrounds go to the palette until the view has a rounded box, and
 * to that box afterwards. Text colours and the bold font are written straight to the widget's
 * palette and font, and the applied readers take values back from the properties or the palette.
 */
#include "UIView_Xib.h"

#include "QNHexColor.h"
#include "QNRoundedBox.h"

#include <QAbstractButton>
#include <QLabel>
#include <QWidget>

namespace {

// Setters and readers share these keys. A key that was never set reads as an invalid variant,
// which converts to 0, false or an invalid colour, so an untouched view needs no defaults.
constexpr char kBorderWidth[] = "qnXibBorderWidth";
constexpr char kBorderColor[] = "qnXibBorderColor";
constexpr char kCornerRadius[] = "qnXibCornerRadius";
constexpr char kClips[] = "qnXibClipsToBounds";
constexpr char kBackground[] = "qnXibBackground";

QColor hex(const char *text) { return QNHexColor::colorWithHexString(QString::fromLatin1(text), 1.0); }

// Border and corner go through a style sheet bound to this one widget (by object name), so
// children keep their own look. A corner radius rounds the background as well, and a view that
// clips to its bounds cuts its children to the rounded corners too: a palette fill alone would
// leave square corners outside a rounded border.
void applyFrameStyle(QWidget *view)
{
    // The style rule below selects by object name, so a nameless view gets one made from its
    // address in hexadecimal; an existing name is kept.
    if (view->objectName().isEmpty())
        view->setObjectName(QStringLiteral("qnXib_%1").arg(quintptr(view), 0, 16));
    const double width = view->property(kBorderWidth).toDouble();
    const QColor color = view->property(kBorderColor).value<QColor>();
    const double radius = view->property(kCornerRadius).toDouble();
    const bool clips = view->property(kClips).toBool();
    QColor fill = view->property(kBackground).value<QColor>();
    // A view filled by its palette before it had corners has no recorded background. Its Window
    // colour is taken over as the fill and recorded, so later passes find a valid colour and skip
    // this step.
    if (!fill.isValid() && radius > 0 && view->autoFillBackground()) {
        fill = view->palette().color(QPalette::Window);
        view->setProperty(kBackground, fill);
    }
    // A plain QWidget paints a style sheet background only with this attribute set.
    view->setAttribute(Qt::WA_StyledBackground);
    // This replaces the widget's whole style sheet on each pass. With radius 8 the rule ends in
    // "border-radius: 8px"; its own border is off because the rounded box draws that.
    view->setStyleSheet(QStringLiteral("#%1 { border: none; border-radius: %2px; }").arg(view->objectName()).arg(radius));
    // The border at its width (a style sheet draws a half point as a whole pixel).
    if ((width > 0 && color.isValid()) || radius > 0 || QNRoundedBox::of(view))
        QNRoundedBox::apply(view, {radius, fill, color.isValid() ? width : 0.0, color, clips});
}

void setBackground(QWidget *view, const QColor &color)
{
    if (QNRoundedBox::of(view)) {
        // The rounded box paints the fill within the corners.
        view->setProperty(kBackground, color);
        applyFrameStyle(view);
        return;
    }
    // Recorded as well as painted, so that a corner radius set later finds this colour as its
    // fill.
    view->setProperty(kBackground, color);
    QPalette pal = view->palette();
    pal.setColor(QPalette::Window, color);
    view->setPalette(pal);
    view->setAutoFillBackground(true);
}

void setTextColor(QWidget *view, const QColor &color)
{
    // Widgets that are neither buttons nor labels are left unchanged.
    if (auto *button = qobject_cast<QAbstractButton *>(view))
        UIView_Xib::setButtonTextColor(button, color);
    else if (auto *label = qobject_cast<QLabel *>(view))
        UIView_Xib::setLabelTextColor(label, color);
}

} // namespace

void UIView_Xib::setBorderWidth(QWidget *view, double width)
{
    if (!view)
        return;
    view->setProperty(kBorderWidth, width);
    applyFrameStyle(view);
}

void UIView_Xib::setBorderColor(QWidget *view, const QColor &color)
{
    if (!view)
        return;
    view->setProperty(kBorderColor, color);
    applyFrameStyle(view);
}

void UIView_Xib::setBorderColor_B(QWidget *view, bool blue)
{
    if (!view)
        return;
    // Must precede setBorderColor, whose pass through applyFrameStyle reads the clip flag.
    view->setProperty(kClips, true);
    setBorderColor(view, hex(blue ? "2589FF" : "8A8A8F"));
}

void UIView_Xib::setCornerRadius(QWidget *view, double radius)
{
    if (!view)
        return;
    view->setProperty(kCornerRadius, radius);
    applyFrameStyle(view);
}

void UIView_Xib::setViewBGGrayColor(QWidget *view, bool gray)
{
    if (view)
        setBackground(view, gray ? hex("F7F7FA") : QColor(Qt::white));
}

void UIView_Xib::setSeparatorLineColor(QWidget *view, bool separator)
{
    if (view)
        setBackground(view, separator ? hex("ecebf1") : QColor(Qt::white));
}

void UIView_Xib::setTextblueColor(QWidget *view, bool on)
{
    if (on && view)
        setTextColor(view, hex("2589FF"));
}

void UIView_Xib::setTextColor_H(QWidget *view, bool on)
{
    if (on && view)
        setTextColor(view, hex("8A8A8F"));
}

void UIView_Xib::setTextColor_M(QWidget *view, bool on)
{
    if (on && view)
        setTextColor(view, hex("61616A"));
}

void UIView_Xib::setTextColor_L(QWidget *view, bool on)
{
    if (on && view)
        setTextColor(view, hex("000000"));
}

void UIView_Xib::setTextColor_R(QWidget *view, bool on)
{
    if (on && view)
        setTextColor(view, hex("FF5050"));
}

void UIView_Xib::setBoldSize(QWidget *view, double size)
{
    // Zero means the attribute is not set, so the font stays untouched.
    if (!view || size == 0 || !(qobject_cast<QAbstractButton *>(view) || qobject_cast<QLabel *>(view)))
        return;
    QFont font = view->font();
    font.setBold(true);
    // Rounds to the nearest whole pixel, at least 1, because Qt rejects a pixel size of zero or
    // less: 13.5 gives 14, while 0.3 gives int(0.8) = 0 and is raised to 1.
    font.setPixelSize(qMax(1, int(size + 0.5)));
    view->setFont(font);
}

void UIView_Xib::setButtonTextColor(QAbstractButton *button, const QColor &color)
{
    if (!button)
        return;
    QPalette pal = button->palette();
    // Both roles are written because styles may draw button text with either one; appliedTextColor
    // reads ButtonText back.
    pal.setColor(QPalette::ButtonText, color);
    pal.setColor(QPalette::WindowText, color);
    button->setPalette(pal);
}

void UIView_Xib::setLabelTextColor(QLabel *label, const QColor &color)
{
    if (!label)
        return;
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, color);
    label->setPalette(pal);
}

double UIView_Xib::appliedBorderWidth(const QWidget *view) { return view ? view->property(kBorderWidth).toDouble() : 0; }

QColor UIView_Xib::appliedBorderColor(const QWidget *view)
{
    return view ? view->property(kBorderColor).value<QColor>() : QColor();
}

double UIView_Xib::appliedCornerRadius(const QWidget *view) { return view ? view->property(kCornerRadius).toDouble() : 0; }

bool UIView_Xib::clipsToBounds(const QWidget *view) { return view && view->property(kClips).toBool(); }

QColor UIView_Xib::appliedTextColor(const QWidget *view)
{
    if (!view)
        return {};
    if (qobject_cast<const QAbstractButton *>(view))
        return view->palette().color(QPalette::ButtonText);
    return view->palette().color(QPalette::WindowText);
}
