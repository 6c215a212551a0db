#include "QNWidgetLookCheck.h"

#include "QNRoundedBox.h"
#include "QNUserInput.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QScrollBar>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QFrame>
#include <QGraphicsOpacityEffect>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QProxyStyle>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QStyleOption>
#include <QTextDocument>
#include <QToolButton>

#include <algorithm>
#include <cmath>
#include <optional>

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

// The widget's whole rect, unclipped, in `root`'s coordinates.
QRect fullRect(const QWidget *widget, const QWidget *root)
{
    const QWidget *window = widget->window();
    return QRect(widget->mapTo(window, QPoint(0, 0)) - root->mapTo(window, QPoint(0, 0)), widget->size());
}

// The picture of `root` as painted, addressed in its logical pixels.
struct Picture
{
    QImage image;
    double ratio = 1;
    bool has(QPoint p) const { return image.rect().contains(QPoint(int(p.x() * ratio), int(p.y() * ratio))); }
    QColor at(QPoint p) const { return image.pixelColor(int(p.x() * ratio), int(p.y() * ratio)); }
};

bool near(const QColor &a, const QColor &b, int tolerance = 6)
{
    return std::abs(a.red() - b.red()) <= tolerance && std::abs(a.green() - b.green()) <= tolerance
        && std::abs(a.blue() - b.blue()) <= tolerance;
}

// Relative luminance of an sRGB colour, as the WCAG contrast formula defines it.
double luminance(const QColor &c)
{
    auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
    return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) + 0.0722 * channel(c.blueF());
}

double contrastRatio(const QColor &a, const QColor &b)
{
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// Whether the pixel at `p` (in `root`'s coordinates) is `widget`'s own: inside the rounded shape
// of every box that cuts it or an ancestor (its rim, a blend with the page beneath, aside) and
// inside every mask on the way. What a cut corner shows is the page under the box, not the box.
bool insideCuts(const QWidget *widget, QPoint p, const QWidget *root)
{
    if (!widget)
        return true;
    for (const QWidget *w = widget; w; w = w->parentWidget()) {
        const QPoint local = w->mapFrom(root, p);
        if (const QNRoundedBox *box = QNRoundedBox::of(w); box && box->look().clip && box->look().radius > 0) {
            // The pixel's centre a pixel inside the shape.
            const QRectF shape = box->roundedShape().adjusted(1, 1, -1, -1);
            const double radius = std::max(0.0, box->look().radius - 1);
            const QPointF c(local.x() + 0.5, local.y() + 0.5);
            if (!shape.contains(c))
                return false;
            const double cx = std::clamp(c.x(), shape.left() + radius, shape.right() - radius);
            const double cy = std::clamp(c.y(), shape.top() + radius, shape.bottom() - radius);
            if (std::hypot(c.x() - cx, c.y() - cy) > radius)
                return false;
        } else if (const QRegion mask = w->mask(); !mask.isEmpty()) {
            for (const QPoint q : {local, local + QPoint(1, 0), local - QPoint(1, 0), local + QPoint(0, 1), local - QPoint(0, 1)}) {
                if (!mask.contains(q))
                    return false;
            }
        }
        if (w == root || w->isWindow())
            break;
    }
    return true;
}

// The colour most of `rect` is painted with, when one colour holds at least a third of it (and no
// other as much: a picture or a gradient beneath has no one colour). With `owner`, only the pixels
// that are its own count (insideCuts).
std::optional<QColor> groundOf(const Picture &picture, const QRect &rect, const QWidget *owner = nullptr,
                               const QWidget *root = nullptr)
{
    QHash<QRgb, int> counts;
    int total = 0;
    const int step = std::max(1, std::min(rect.width(), rect.height()) / 12);
    for (int y = rect.top(); y <= rect.bottom(); y += step) {
        for (int x = rect.left(); x <= rect.right(); x += step) {
            if (!picture.has({x, y}) || (owner && !insideCuts(owner, {x, y}, root)))
                continue;
            ++counts[picture.at({x, y}).rgb() | 0xff000000u];
            ++total;
        }
    }
    QRgb best = 0;
    int bestCount = 0;
    for (auto it = counts.cbegin(); it != counts.cend(); ++it) {
        if (it.value() > bestCount) {
            best = it.key();
            bestCount = it.value();
        }
    }
    if (total == 0 || bestCount * 3 < total)
        return std::nullopt;
    return QColor::fromRgb(best);
}

// Nothing lies over `widget` at `point` (in `root`'s coordinates): the window's widget there is it,
// inside it, or one it sits in (a label that lets taps through leaves its parent there).
bool exposedAt(const QWidget *widget, QPoint point, const QWidget *root)
{
    const QWidget *window = widget->window();
    const QWidget *hit = window->childAt(root->mapTo(window, point));
    if (!hit)
        hit = window;
    return hit == widget || widget->isAncestorOf(hit) || hit->isAncestorOf(widget);
}

constexpr int kCutSlack = 2;        // px past the edge before a widget counts as cut
// WCAG ratio of text to what is painted beneath it. Under 2.5:1 text fades into its ground (white
// on cyan is 1.3 to 2.3); the app's white on its orange (2.9) and grey #999999 on white (2.8) read well.
constexpr double kMinContrast = 2.5;
constexpr int kSheetBand = 48;      // px of nothing above a sheet's first content (a bar is 44)

// (a) A label's text or a button that runs past the window's right edge or past the part of its
// parents a user can see: the rest is cut off, with no sign that there is more.
QString cutFault(const QWidget *widget, const QWidget *root)
{
    QRect full;
    if (const auto *label = qobject_cast<const QLabel *>(widget)) {
        if (label->text().trimmed().isEmpty() && label->pixmap().isNull())
            return {};
        full = label->pixmap().isNull() ? labelTextRect(label, root) : fullRect(label, root);
    } else if (const auto *button = qobject_cast<const QAbstractButton *>(widget)) {
        if (button->text().trimmed().isEmpty() && button->icon().isNull())
            return {};
        full = fullRect(button, root);
    } else if (widget->inherits("QNTableViewCell")) {
        full = fullRect(widget, root);
    } else {
        return {};
    }
    const QRect shown = visibleRect(widget, root) & full;
    if (shown.isEmpty() || full.right() <= shown.right() + kCutSlack || !exposedAt(widget, shown.center(), root))
        return {};
    // Cut by a list that scrolls sideways and has more to its right: the card that peeks in is
    // the sign that there is more, as phone carousels show it. A scroll area with room left, or
    // a strip of cards or pages far wider than what shows it (a row laid out a little too wide
    // is no list).
    for (const QWidget *w = widget; w && w->parentWidget() && !w->isWindow(); w = w->parentWidget()) {
        const QWidget *clip = w->parentWidget();
        const auto *area = qobject_cast<const QAbstractScrollArea *>(clip->parentWidget());
        if (area && area->viewport() == clip && area->horizontalScrollBar()->value() < area->horizontalScrollBar()->maximum())
            return {};
        if (w->width() * 2 >= clip->width() * 3 && w->geometry().right() > clip->width())
            return {};
    }
    const QWidget *window = widget->window();
    const int windowRight = window->width() - 1 - root->mapTo(window, QPoint(0, 0)).x();
    const QString edge = full.right() > windowRight + kCutSlack && shown.right() >= windowRight - kCutSlack
        ? QStringLiteral("the window's right edge") : QStringLiteral("the right edge of what its parent shows");
    return QStringLiteral("%1 is cut at %2 (%3 of its %4 px shown)")
        .arg(nameOf(widget), edge).arg(shown.right() - full.left() + 1).arg(full.width());
}

// (b) A check box drawn as a character: the glyph stands for a control a user taps.
QString glyphFault(const QWidget *widget)
{
    QString text;
    if (const auto *label = qobject_cast<const QLabel *>(widget))
        text = label->text();
    else if (const auto *button = qobject_cast<const QAbstractButton *>(widget))
        text = button->text();
    else
        return {};
    static const QStringList glyphs = {QStringLiteral("☑"), QStringLiteral("☐"), QStringLiteral("☒"),
                                       QStringLiteral("✓"), QStringLiteral("✔")};
    const QString shown = text.trimmed();
    if (!glyphs.contains(shown))
        return {};
    return QStringLiteral("%1 draws a check box as the character «%2» (a control needs its picture)")
        .arg(nameOf(widget), shown);
}

// (b2) A style sheet, as the widget holds it (composed by .arg() or not), that gives a border a
// fractional width: Qt draws it a whole pixel, twice the design's half-point line at ratio 2.
QString fractionalBorderFault(const QWidget *widget)
{
    static const QRegularExpression border(
        QStringLiteral(R"(\bborder(?:-(?:top|right|bottom|left))?(?:-width)?\s*:\s*[^;{}]*?(?<![\w.])\d*\.\d+\s*px)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = border.match(widget->styleSheet());
    if (!m.hasMatch())
        return {};
    return QStringLiteral("%1 has a fractional style-sheet border «%2» (drawn a whole pixel)").arg(nameOf(widget), m.captured(0));
}

// (c) A button that is a plain grey rectangle: a flat fill to its square corners, no border and no
// radius, standing out from what surrounds it (the platform's flat look, not the app's).
QString greyBoxFault(const QAbstractButton *button, const QWidget *root, const Picture &picture)
{
    if (button->text().trimmed().isEmpty() || button->width() < 24 || button->height() < 20)
        return {};
    const QRect r = fullRect(button, root);
    // A bar across the whole window is square by design.
    if (r.width() >= button->window()->width() * 9 / 10 || visibleRect(button, root) != r || !exposedAt(button, r.center(), root))
        return {};
    const QColor fill = picture.at(r.topLeft() + QPoint(3, 3));
    const int spread = std::max({fill.red(), fill.green(), fill.blue()}) - std::min({fill.red(), fill.green(), fill.blue()});
    if (spread > 10 || fill.value() < 0x90 || fill.value() > 0xf2)
        return {};
    const QPoint square[] = {r.topLeft(), r.topRight(), r.bottomLeft(), r.bottomRight(),
                             QPoint(r.center().x(), r.top()), QPoint(r.left(), r.center().y()),
                             r.topRight() + QPoint(-3, 3), r.bottomLeft() + QPoint(3, -3)};
    for (const QPoint &p : square) {
        if (!near(picture.at(p), fill, 3))
            return {};
    }
    // Grey text on a grey page is not a rectangle: the fill must differ from around it.
    const QPoint around[] = {r.topLeft() + QPoint(-3, r.height() / 2), r.topLeft() + QPoint(r.width() / 2, -3)};
    bool standsOut = false;
    for (const QPoint &p : around)
        standsOut = standsOut || (picture.has(p) && !near(picture.at(p), fill, 12));
    if (!standsOut)
        return {};
    return QStringLiteral("%1 is a flat grey rectangle (%2, square corners, no border): a button the app did not style")
        .arg(nameOf(button), fill.name());
}

// The pairs under 2.5:1 the design draws on purpose, each as narrow as the design draws it:
// white countdowns and captions on the group-buy strips' warm orange (the flat #FFB025 and the
// gradient #FF9C25 to #FFBF00, about 1.8:1: pure white on a ground within those strips'
// channels, never under 1.7:1), and the override login's leave button, #2589FF on #BDDBFF
// (2.42:1). White on a yellow or a cyan, a paler text on the orange, or any other blue is still
// a fault.
bool designedPair(const QColor &text, const QColor &ground, double ratio)
{
    const bool whiteOnOrange = near(text, QColor(255, 255, 255), 3) && ground.red() >= 250 && ground.green() >= 150
                               && ground.green() <= 195 && ground.blue() <= 40 && ratio >= 1.7;
    const bool leaveButton = near(text, QColor(0x25, 0x89, 0xFF), 4) && near(ground, QColor(0xBD, 0xDB, 0xFF), 4);
    return whiteOnOrange || leaveButton;
}

// (d) Text a user can hardly read against the coloured fill painted beneath it.
QString contrastFault(const QLabel *label, const QWidget *root, const Picture &picture)
{
    // A disabled control is faint on purpose.
    if (label->text().trimmed().isEmpty() || !label->pixmap().isNull() || !label->isEnabled())
        return {};
    // Nor is a control faded while it takes no taps (drawn through an opacity effect; a rounded
    // box's cut is an effect too, and fades nothing).
    for (const QWidget *w = label; w && !w->isWindow(); w = w->parentWidget()) {
        if (qobject_cast<const QGraphicsOpacityEffect *>(w->graphicsEffect()))
            return {};
    }
    const QRect area = labelTextRect(label, root) & visibleRect(label, root);
    if (area.width() < 4 || area.height() < 4 || !exposedAt(label, area.center(), root))
        return {};
    // Glyphs fill much of a tight text box: the ground is read with a margin around it.
    const QRect shown = visibleRect(label, root);
    const auto ground = groundOf(picture, area.adjusted(-3, -3, 3, 3) & shown, label, root);
    // Light grey secondary text on a white or grey ground is the pages' design; text that fades
    // into a coloured fill (white on cyan) is not.
    if (!ground || ground->hsvSaturationF() < 0.25)
        return {};
    QColor text = label->palette().color(label->isEnabled() ? QPalette::Active : QPalette::Disabled, label->foregroundRole());
    if (text.alpha() < 255) { // drawn over the ground
        const double a = text.alphaF();
        text = QColor::fromRgbF(float(text.redF() * a + ground->redF() * (1 - a)), float(text.greenF() * a + ground->greenF() * (1 - a)),
                                float(text.blueF() * a + ground->blueF() * (1 - a)));
    }
    // The glyphs as painted: a style sheet's colour need not be in the palette. The palette's
    // colour when the glyphs show it, else the painted pixel farthest from the ground.
    auto distance = [](const QColor &a, const QColor &b) {
        return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
    };
    QColor farthest = *ground;
    bool paletteShown = false;
    for (int y = area.top(); y <= area.bottom() && !paletteShown; ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (!picture.has({x, y}) || !insideCuts(label, {x, y}, root))
                continue;
            const QColor c = picture.at({x, y});
            if (distance(c, text) <= 24) {
                paletteShown = true;
                break;
            }
            if (distance(c, *ground) > distance(farthest, *ground))
                farthest = c;
        }
    }
    if (!paletteShown) {
        if (distance(farthest, *ground) <= 24)
            return {}; // nothing drawn there
        text = farthest;
    }
    const double ratio = contrastRatio(text, *ground);
    if (ratio >= kMinContrast || designedPair(text, *ground, ratio))
        return {};
    return QStringLiteral("%1: its text %2 on %3 has a contrast of %4:1 (under 2.5:1 it fades into its ground)")
        .arg(nameOf(label), text.name(), ground->name()).arg(ratio, 0, 'f', 2);
}

// (e) A sheet (a full-width panel at the window's bottom over a dimmed page) whose first content
// starts far below its top edge: an empty band the user sees as a gap.
QString sheetBandFault(const QWidget *sheet, const QWidget *root, const Picture &picture)
{
    const QWidget *window = sheet->window();
    const QRect r = fullRect(sheet, root);
    const QRect windowRect(-root->mapTo(window, QPoint(0, 0)), window->size());
    if (visibleRect(sheet, root) != r || r.width() < windowRect.width() * 95 / 100 || r.bottom() < windowRect.bottom() - 2
        || r.top() < windowRect.top() + windowRect.height() / 4 || r.height() < 2 * kSheetBand)
        return {};
    // Over a dimmed page: what is just above the sheet is dark all along.
    int dark = 0, samples = 0;
    for (int x = r.left() + r.width() / 20; x < r.right(); x += r.width() / 10) {
        const QPoint p(x, r.top() - 3);
        if (!picture.has(p))
            return {};
        ++samples;
        dark += picture.at(p).value() <= 128 ? 1 : 0;
    }
    if (samples == 0 || dark * 10 < samples * 9)
        return {};
    // Rows of the sheet's own colour across its middle (rounded corners aside) from its top down.
    const int left = r.left() + r.width() / 10, right = r.right() - r.width() / 10;
    const QColor fill = picture.at(QPoint(r.center().x(), r.top() + 1));
    if (fill.value() <= 128)
        return {};
    int band = 0;
    for (int y = r.top() + 1; y < r.bottom(); ++y, ++band) {
        bool plain = true;
        for (int x = left; x <= right && plain; x += 2)
            plain = near(picture.at(QPoint(x, y)), fill, 4);
        if (!plain)
            break;
    }
    if (band < kSheetBand)
        return {};
    return QStringLiteral("%1 leaves an empty band of %2 px at its top above its first content")
        .arg(nameOf(sheet)).arg(band);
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

QStringList fitAndDrawingFaults(QWidget *root)
{
    if (!root)
        return {QStringLiteral("there is no page to check")};
    Picture picture;
    picture.image = root->grab().toImage();
    picture.ratio = picture.image.devicePixelRatio();
    QStringList faults;
    QList<QWidget *> widgets = root->findChildren<QWidget *>();
    widgets.prepend(root);
    QList<const QWidget *> sheets; // told for their band; ancestors come before their children
    for (const QWidget *w : std::as_const(widgets)) {
        if (visibleRect(w, root).isEmpty() || allowed(w))
            continue;
        QStringList found = {cutFault(w, root), glyphFault(w), fractionalBorderFault(w)};
        if (const auto *button = qobject_cast<const QAbstractButton *>(w))
            found << greyBoxFault(button, root, picture);
        if (const auto *label = qobject_cast<const QLabel *>(w))
            found << contrastFault(label, root, picture);
        // A sheet's band is told once: not again for the panel inside it that starts with it.
        const bool inToldSheet = std::any_of(sheets.cbegin(), sheets.cend(), [w](const QWidget *s) { return s->isAncestorOf(w); });
        if (const QString band = inToldSheet ? QString() : sheetBandFault(w, root, picture); !band.isEmpty()) {
            found << band;
            sheets.append(w);
        }
        for (const QString &fault : std::as_const(found)) {
            if (!fault.isEmpty())
                faults.append(fault);
        }
    }
    return faults;
}

QStringList faults(QWidget *root)
{
    return phoneWidgetFaults(root) + textAndCoverFaults(root) + fitAndDrawingFaults(root);
}

} // namespace QNWidgetLookCheck
