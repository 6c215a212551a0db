/*
 * Gives plain widgets tags, backgrounds, rounded corners, borders, loading indicators and an empty
 * state. Settings are kept as dynamic properties on the widget itself, so they go away with it,
 * and helpers such as the mask and the border painter read them back from there. Corner, border
 * and empty-state changes are queued and guarded by a QPointer, so their effect is not visible
 * when the call returns, while tags, backgrounds and hiding the empty state act at once. The empty
 * state is found again by its tag, which is what limits it to one per view.
 */
#include "UIView_PZ.h"

#include "PZButton.h"
#include "PZEmptyStatusView.h"
#include "PZImageView.h"
#include "PZLoadingView.h"
#include "QNDispatch.h"
#include "UIImageView_PZ.h"

#include <QEvent>
#include <QLayout>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QRegion>
#include <QWidget>

namespace {
// Each name is shared by a setter and its getter; a property never set reads as invalid and
// converts to 0.
constexpr char kTag[] = "tag";
constexpr char kCornerRadius[] = "pz_cornerRadius";
constexpr char kBorderWidth[] = "pz_borderWidth";
constexpr char kBorderColor[] = "pz_borderColor";

// Builds the area left visible by rounding the chosen corners. The radius is limited to half the
// shorter side: 30 on a 100 by 40 rectangle becomes 20. A radius of zero or less, or an empty
// rectangle, gives the plain rectangle. The result is in whole pixels, so its edge is not
// antialiased.
QRegion roundedRegion(const QRectF &rect, double radius, UIRectCorner corners)
{
    if (radius <= 0 || rect.isEmpty())
        return QRegion(rect.toRect());
    const double r = qMin(radius, qMin(rect.width(), rect.height()) / 2);
    QPainterPath path;
    // The squares added below overlap the rounded rectangle. Winding fill unites them with it,
    // where the default odd-even rule would cut the overlap out.
    path.setFillRule(Qt::WindingFill);
    path.addRoundedRect(rect, r, r);
    // Square again the corners that are not rounded.
    if (!hasCorner(corners, UIRectCorner::topLeft))
        path.addRect(QRectF(rect.left(), rect.top(), r, r));
    if (!hasCorner(corners, UIRectCorner::topRight))
        path.addRect(QRectF(rect.right() - r, rect.top(), r, r));
    if (!hasCorner(corners, UIRectCorner::bottomLeft))
        path.addRect(QRectF(rect.left(), rect.bottom() - r, r, r));
    if (!hasCorner(corners, UIRectCorner::bottomRight))
        path.addRect(QRectF(rect.right() - r, rect.bottom() - r, r, r));
    return QRegion(path.simplified().toFillPolygon().toPolygon());
}

// The view's mask: the corner mask (fixed at the size it was made for) intersected with the
// rounded clip of a border, which follows the current bounds.
void applyMask(QWidget *view)
{
    // The two sources are independent: setCornerRadius stores the corner mask, setBorder stores
    // the radius and the clip flag.
    const QVariant corner = view->property("pz_cornerMask");
    const double radius = UIView_PZ::cornerRadius(view);
    const bool clips = view->property("pz_clipsToBounds").toBool() && radius > 0;
    if (!corner.isValid() && !clips) {
        view->clearMask();
        return;
    }
    // A corner mask made at 100 by 40 still shows only the first 100 points after the view grows
    // to 200; setCornerRadius has to be called again to fit the new size.
    QRegion region = corner.isValid() ? corner.value<QRegion>() : QRegion(view->rect());
    if (clips)
        region &= roundedRegion(QRectF(view->rect()), radius, UIRectCorner::allCorners);
    view->setMask(region);
}

// Draws a view's border above its content and keeps the rounded clip in step with its size,
// the way a layer border and corner radius follow the bounds.
class BorderLayer : public QWidget
{
public:
    // Lies over the whole host as its child, so it lets mouse events through to the content below.
    // The filter on the host tells it about size changes and added children.
    explicit BorderLayer(QWidget *host)
        : QWidget(host)
    {
        setObjectName(QStringLiteral("PZBorderLayer"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        host->installEventFilter(this);
        follow();
    }

    // Brings geometry, stacking order, mask and painting up to date in one go, so it can be called
    // again after any change. It reads the host's properties, which must be written first.
    void follow()
    {
        QWidget *host = parentWidget();
        setGeometry(host->rect());
        raise();
        applyMask(host);
        update();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        // Queued because ChildAdded arrives while the new child may still be under construction;
        // raising the layer afterwards puts the border above that child.
        if (watched == parentWidget() && (event->type() == QEvent::Resize || event->type() == QEvent::ChildAdded))
            QNDispatch::async(this, [this] { follow(); });
        return false;
    }

    void paintEvent(QPaintEvent *) override
    {
        QWidget *host = parentWidget();
        const double width = UIView_PZ::borderWidth(host);
        const auto color = UIView_PZ::borderColor(host);
        // Without a width or a colour nothing is drawn, yet the rounded clip still applies, since
        // applyMask does not depend on either.
        if (width <= 0 || !color)
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(*color, width));
        painter.setBrush(Qt::NoBrush);
        const double r = UIView_PZ::cornerRadius(host);
        // The stroke lies inside the bounds, as a layer border does.
        const QRectF inner = QRectF(rect()).adjusted(width / 2, width / 2, -width / 2, -width / 2);
        // The pen is centred on its path, so rectangle and radius both shrink by half the width: a
        // border of 2 with radius 8 is drawn 1 inside with radius 7, and its outer edge follows
        // radius 8.
        painter.drawRoundedRect(inner, qMax(0.0, r - width / 2), qMax(0.0, r - width / 2));
    }
};

// All the show forms end here. The panel is built in a later main-loop turn, from the host's size
// and background at that time, and the arguments are captured by value because the caller's may be
// gone by then.
void addEmptyView(QWidget *view, const QImage &image, const QString &title, const QString &subTitle,
                  const QStringList &buttonTitles, PZEmptyStatusToTop toTop, UIView_PZ::EmptyButtonAction btnAction)
{
    if (!view)
        return;
    QPointer<QWidget> host(view);
    QNDispatch::async(view, [host, image, title, subTitle, buttonTitles, toTop, btnAction] {
        // Tested inside the block, so that of two shows in the same turn the first to run wins. An
        // empty view already present is kept unchanged, even one deeper in the subtree; new texts
        // need a hideEmptyView first.
        if (!host || UIView_PZ::viewWithTag(host, UIView_PZ::EmptyViewTag))
            return;
        auto *empty = new PZEmptyStatusView(QRectF(host->rect()), toTop, image, title, subTitle, buttonTitles, host);
        UIView_PZ::setTag(empty, UIView_PZ::EmptyViewTag);
        empty->setBackgroundColor(UIView_PZ::backgroundColor(host));
        // The index is the button's place in the panel, not what the button reports.
        if (PZButton *left = empty->leftBtn()) {
            left->setActionBlock([btnAction](PZButton *button, int) {
                if (btnAction)
                    btnAction(button, 0);
            });
        }
        if (PZButton *right = empty->right()) {
            right->setActionBlock([btnAction](PZButton *button, int) {
                if (btnAction)
                    btnAction(button, 1);
            });
        }
        empty->show();
        empty->raise();
    });
}
} // namespace

// Gives 0 both for a null view and for one never tagged, so 0 does not prove that a tag was set.
int UIView_PZ::tag(const QWidget *view) { return view ? view->property(kTag).toInt() : 0; }

void UIView_PZ::setTag(QWidget *view, int tag)
{
    if (view)
        view->setProperty(kTag, tag);
}

// Searches depth first, starting with the view itself, and returns the first match in child order.
QWidget *UIView_PZ::viewWithTag(QWidget *view, int tag)
{
    if (!view)
        return nullptr;
    // Testing isValid() keeps a search for tag 0 from matching every untagged widget.
    if (view->property(kTag).isValid() && view->property(kTag).toInt() == tag)
        return view;
    const auto children = view->children();
    for (QObject *child : children) {
        auto *widget = qobject_cast<QWidget *>(child);
        // Overlays already on their way out do not count.
        if (!widget || widget->property("pz_removed").toBool())
            continue;
        if (QWidget *found = viewWithTag(widget, tag))
            return found;
    }
    return nullptr;
}

// No colour switches the fill off and leaves the palette as it was; the pz_hasBackground flag is
// what tells backgroundColor() that there is none.
void UIView_PZ::setBackgroundColor(QWidget *view, const std::optional<QBrush> &color)
{
    if (!view)
        return;
    if (!color) {
        view->setAutoFillBackground(false);
        view->setProperty("pz_hasBackground", false);
        view->update();
        return;
    }
    QPalette palette = view->palette();
    // Window is set whatever the widget's own role, because backgroundColor() reads the brush back
    // from there.
    palette.setBrush(QPalette::Window, *color);
    // Auto-fill paints the widget's own role: Button for buttons, Base for text fields.
    palette.setBrush(view->backgroundRole(), *color);
    // Held as the widget's own: a role left to inheritance turns into Base once the view moves
    // into a scroll area's viewport, and auto-fill would then paint the viewport's colour.
    view->setBackgroundRole(view->backgroundRole());
    view->setPalette(palette);
    view->setAutoFillBackground(true);
    view->setProperty("pz_hasBackground", true);
    view->update();
}

std::optional<QBrush> UIView_PZ::backgroundColor(const QWidget *view)
{
    if (!view || !view->property("pz_hasBackground").toBool())
        return std::nullopt;
    return view->palette().brush(QPalette::Window);
}

// Masks the view once, for the size it has when the queued block runs. The radius is not the one
// cornerRadius() reports, which comes from setBorder alone.
void UIView_PZ::setCornerRadius(QWidget *view, double cornerRadius, UIRectCorner corners)
{
    if (!view)
        return;
    QPointer<QWidget> target(view);
    QNDispatch::async(view, [target, cornerRadius, corners] {
        if (!target)
            return;
        // Applies pending layout changes first, so that the mask is cut for the laid-out size and
        // not an outdated one.
        if (QLayout *layout = target->layout())
            layout->activate();
        target->setProperty("pz_maskRadius", cornerRadius);
        target->setProperty("pz_maskCorners", unsigned(corners));
        target->setProperty("pz_maskRect", QRectF(target->rect()));
        target->setProperty("pz_cornerMask", QVariant::fromValue(roundedRegion(QRectF(target->rect()), cornerRadius, corners)));
        applyMask(target);
    });
}

// Stores the values, then makes or reuses the single border layer, so repeated calls change the
// border instead of stacking several.
void UIView_PZ::setBorder(QWidget *view, double borderWidth, const std::optional<QColor> &borderColor,
                          double cornerRadius)
{
    if (!view)
        return;
    QPointer<QWidget> target(view);
    QNDispatch::async(view, [target, borderWidth, borderColor, cornerRadius] {
        if (!target)
            return;
        target->setProperty(kBorderWidth, borderWidth);
        // An invalid QVariant removes the dynamic property, so borderColor() reports no colour
        // again.
        target->setProperty(kBorderColor, borderColor ? QVariant(*borderColor) : QVariant());
        target->setProperty(kCornerRadius, cornerRadius);
        target->setProperty("pz_clipsToBounds", true);
        auto *layer = target->findChild<BorderLayer *>(QStringLiteral("PZBorderLayer"), Qt::FindDirectChildrenOnly);
        if (!layer)
            layer = new BorderLayer(target);
        layer->follow();
        // A child created after its parent is visible stays hidden until it is shown.
        layer->show();
    });
}

double UIView_PZ::cornerRadius(const QWidget *view) { return view ? view->property(kCornerRadius).toDouble() : 0; }

double UIView_PZ::borderWidth(const QWidget *view) { return view ? view->property(kBorderWidth).toDouble() : 0; }

std::optional<QColor> UIView_PZ::borderColor(const QWidget *view)
{
    const QVariant value = view ? view->property(kBorderColor) : QVariant();
    if (!value.isValid())
        return std::nullopt;
    return value.value<QColor>();
}

// An image view plays its own frames instead of getting a loading view; hideLoading makes the same
// choice in order to stop them.
void UIView_PZ::showLoading(QWidget *view)
{
    if (auto *imageView = qobject_cast<PZImageView *>(view)) {
        UIImageView_PZ::showLoading(imageView);
        return;
    }
    PZLoadingView::showLoading(view);
}

void UIView_PZ::showLoadingWithMessage(QWidget *view, const QString &message)
{
    PZLoadingView::showLoadingWithMessage(view, message);
}

void UIView_PZ::hideLoading(QWidget *view)
{
    if (auto *imageView = qobject_cast<PZImageView *>(view)) {
        UIImageView_PZ::hideLoading(imageView);
        return;
    }
    PZLoadingView::hideLoading(view);
}

void UIView_PZ::showEmptyViewWithTitle(QWidget *view, const QString &title)
{
    showEmptyViewWithTitle(view, title, PZEmptyStatusToTop::top24);
}

void UIView_PZ::showEmptyViewWithTitle(QWidget *view, const QString &title, PZEmptyStatusToTop toTop)
{
    addEmptyView(view, {}, title, {}, {}, toTop, {});
}

void UIView_PZ::showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle)
{
    showEmptyViewWithTitle(view, title, subtitle, PZEmptyStatusToTop::top24);
}

void UIView_PZ::showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle,
                                       PZEmptyStatusToTop toTop)
{
    addEmptyView(view, {}, title, subtitle, {}, toTop, {});
}

void UIView_PZ::showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle,
                                       const QStringList &buttonTitles, EmptyButtonAction btnAction)
{
    showEmptyViewWithTitle(view, title, subtitle, buttonTitles, PZEmptyStatusToTop::top24, std::move(btnAction));
}

// The action receives 0 for the left button and 1 for the right one, together with the button
// pressed.
void UIView_PZ::showEmptyViewWithTitle(QWidget *view, const QString &title, const QString &subtitle,
                                       const QStringList &buttonTitles, PZEmptyStatusToTop toTop,
                                       EmptyButtonAction btnAction)
{
    addEmptyView(view, {}, title, subtitle, buttonTitles, toTop, std::move(btnAction));
}

void UIView_PZ::showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title)
{
    showEmptyViewWithImage(view, image, title, PZEmptyStatusToTop::top24);
}

void UIView_PZ::showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       PZEmptyStatusToTop toTop)
{
    addEmptyView(view, image, title, {}, {}, toTop, {});
}

void UIView_PZ::showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       const QString &subTitle)
{
    showEmptyViewWithImage(view, image, title, subTitle, PZEmptyStatusToTop::top24);
}

void UIView_PZ::showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       const QString &subTitle, PZEmptyStatusToTop toTop)
{
    addEmptyView(view, image, title, subTitle, {}, toTop, {});
}

// The form with every argument explicit; it is also the one the page-level helpers call, with
// their own placement.
void UIView_PZ::showEmptyViewWithImage(QWidget *view, const QImage &image, const QString &title,
                                       const QString &subTitle, const QStringList &buttonTitles,
                                       PZEmptyStatusToTop toTop, EmptyButtonAction btnAction)
{
    addEmptyView(view, image, title, subTitle, buttonTitles, toTop, std::move(btnAction));
}

// Acts at once and does nothing if no empty view is found. A show still waiting in the queue has
// added nothing yet, so this does not cancel it.
void UIView_PZ::hideEmptyView(QWidget *view)
{
    QWidget *empty = viewWithTag(view, EmptyViewTag);
    if (!empty)
        return;
    empty->hide();
    empty->setProperty("pz_removed", true);
    // Detaching takes the panel out of the view's children immediately, so a following show can
    // add a new one.
    empty->setParent(nullptr);
    // Deletion waits for the event loop, because this may be called from the action of one of the
    // panel's own buttons.
    empty->deleteLater();
}
