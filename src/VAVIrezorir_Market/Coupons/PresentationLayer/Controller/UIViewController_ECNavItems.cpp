/*
 * Fills the navigation bar of the page that mixes this class in: a back button, a back and close
 * pair, a title, and one or several right-hand buttons. Each setter finds the page, builds or
 * sizes its view, connects the taps, puts the result into its bar slot and schedules the former
 * occupant for deletion. Taps end in overridable handlers, the right-hand ones all in a single
 * handler that receives an index. When the object is not a widget, the setters do nothing.
 */
#include "UIViewController_ECNavItems.h"

#include "ECCouponsPageStyle.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "UIBarButtonItem_Extension.h"
#include "UIView_PZ.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>

#include <algorithm>
#include <cmath>

namespace {
namespace cpStyle = ECCouponsPageStyle;

// Button i of a row of images carries the tag 1000 + i, so the third one has 1002 and is reported
// as index 2. A tag below the base marks a button that is not from such a row.
constexpr int kNavItemsImageTagBase = 1000;

// Width of a text on one line in a font, as the bar measures its text items.
int navItemsTextWidth(const QString &text, const QFont &font)
{
    if (text.isEmpty())
        return 0;
    const QFontMetricsF metrics(font);
    // Rounded up, so that a text 30.2 wide gets 31 and its last glyph is not cut.
    return int(std::ceil(metrics.boundingRect(QRectF(0, 0, 1e6, cpStyle::kNavItemHeight), Qt::TextSingleLine, text).width()));
}

// Logical width of an image (its pixels at its own scale).
int navItemsImageWidth(const QImage &image)
{
    if (image.isNull())
        return 0;
    // For example, 31 pixels at a ratio of 2 are 15.5 points and give 16.
    return int(std::ceil(image.width() / image.devicePixelRatio()));
}

// A bar item wrapping several buttons side by side, in the order given (left to right).
QNBarButtonItem *navItemsRow(const QList<QWidget *> &buttons, QObject *owner)
{
    auto *row = new QWidget;
    auto *layout = new QHBoxLayout(row);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // Adding a button to the layout makes it a child of the row, so the buttons are destroyed with
    // the row.
    for (QWidget *button : buttons)
        layout->addWidget(button);
    // Gives the row the size of its fixed-size buttons before the bar item receives it.
    row->adjustSize();
    return new QNBarButtonItem(row, owner);
}
} // namespace

UIViewController_ECNavItems::~UIViewController_ECNavItems() = default;

// Casts across from this class to the QWidget side of the same object. The result is null when
// there is none, so callers test it before use.
QWidget *UIViewController_ECNavItems::navItemsPage() { return dynamic_cast<QWidget *>(this); }

void UIViewController_ECNavItems::setNavBack() { setNavBack(QString(), true); }

void UIViewController_ECNavItems::setNavBack(const QString &title, bool showImage)
{
    QWidget *page = navItemsPage();
    if (!page)
        return;
    auto *button = new QNButton;
    button->setObjectName(QStringLiteral("navBackButton"));
    button->setFixedSize(cpStyle::kNavItemHeight, cpStyle::kNavItemHeight);
    if (!title.isEmpty()) {
        button->setTitle(title);
        button->setTitleColor(cpStyle::hex(cpStyle::kNavTextHex));
        button->setTitleFont(cpStyle::systemFont(19));
    }
    if (showImage) {
        button->setImage(createBackArrowImage());
        button->setImageEdgeInsets({0, -40, 0, 0});
    }
    // `this` is not a pointer Qt can track, so the page's QPointer stands in for it: a click
    // arriving once the page is gone does nothing.
    QPointer<QWidget> guard(page);
    QObject::connect(button, &QAbstractButton::clicked, page, [this, guard] {
        if (guard)
            onClickNavBackAction();
    });
    auto *item = new QNBarButtonItem(button, page);
    // Read before the new item is set, since afterwards the slot no longer leads to the old one.
    QNBarButtonItem *previous = QNNavigationViewController::leftBarButtonItem(page);
    QNNavigationViewController::setLeftBarButtonItem(page, item);
    // Deleted later rather than at once, because this call may come from a click on the very
    // button being replaced, which is then still emitting its signal.
    if (previous && previous != item)
        previous->deleteLater();
}

QImage UIViewController_ECNavItems::createBackArrowImage()
{
    // The arrow is 10 by 17 points; at a ratio of 2 the image has 20 by 34 pixels. Without a GUI
    // application the ratio is 1.
    const qreal scale = qGuiApp ? qGuiApp->devicePixelRatio() : 1.0;
    QImage image(QSize(int(std::ceil(10 * scale)), int(std::ceil(17 * scale))), QImage::Format_ARGB32_Premultiplied);
    // Set before the painter starts, so that the pen and path below are given in points at any
    // ratio.
    image.setDevicePixelRatio(scale);
    // A new QImage has undefined contents, so it must be cleared before the stroke is drawn over
    // it.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    QPen pen(Qt::white, 1.76, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    painter.setPen(pen);
    QPainterPath path(QPointF(9, 1));
    path.lineTo(1, 8.5);
    path.lineTo(9, 16);
    painter.drawPath(path);
    // Ends the painting before the image is returned, so that no active painter still works on it.
    painter.end();
    return image;
}

void UIViewController_ECNavItems::setNavWebClose()
{
    QWidget *page = navItemsPage();
    if (!page)
        return;
    auto *back = new QNButton;
    back->setObjectName(QStringLiteral("navWebBackButton"));
    back->setFixedSize(cpStyle::kNavItemHeight, cpStyle::kNavItemHeight);
    back->setImage(UIBarButtonItem_Extension::imageNamed(QStringLiteral("home_icon_left")));
    back->setTitle(QStringLiteral(" 返回"));
    back->setTitleColor(cpStyle::hex(cpStyle::kNavActionHex));
    back->setTitleFont(cpStyle::systemFont(14));
    // The content sits 20 points further left, as the pair is drawn on the platform.
    back->setImageEdgeInsets({0, -20, 0, 20});
    back->setTitleEdgeInsets({0, -20, 0, 20});
    auto *close = new QNButton;
    close->setObjectName(QStringLiteral("navWebCloseButton"));
    close->setFixedSize(cpStyle::kNavItemHeight, cpStyle::kNavItemHeight);
    close->setTitle(QStringLiteral("关闭"));
    close->setTitleColor(cpStyle::hex(cpStyle::kNavActionHex));
    close->setTitleFont(cpStyle::systemFont(14));
    // Shifted 10 points further left than the back button's content, which narrows the gap between
    // the two.
    close->setTitleEdgeInsets({0, -30, 0, 30});
    QPointer<QWidget> guard(page);
    QObject::connect(back, &QAbstractButton::clicked, page, [this, guard] {
        if (guard)
            onClickNavBackAction();
    });
    QObject::connect(close, &QAbstractButton::clicked, page, [this, guard] {
        if (guard)
            onClickNavWebCloseAction();
    });
    QNBarButtonItem *previous = QNNavigationViewController::leftBarButtonItem(page);
    // The left slot takes one item, so both buttons travel in a single row.
    QNNavigationViewController::setLeftBarButtonItem(page, navItemsRow({back, close}, page));
    if (previous)
        previous->deleteLater();
}

// The returned label stays usable until the next call, which replaces it and schedules it for
// deletion.
QLabel *UIViewController_ECNavItems::setNavTitle(const QString &title)
{
    QWidget *page = navItemsPage();
    if (!page)
        return nullptr;
    auto *label = new QLabel(title, page);
    label->setObjectName(QStringLiteral("navTitleLabel"));
    // Markup in a title is shown as typed instead of being interpreted.
    label->setTextFormat(Qt::PlainText);
    label->setFont(cpStyle::systemFont(18));
    label->setAlignment(Qt::AlignCenter);
    cpStyle::setTextColor(label, cpStyle::hex(cpStyle::kNavTextHex));
    // The width is measured once from this title; a caller that later changes the label's text or
    // font must size it again.
    label->setFixedSize(navItemsTextWidth(title, label->font()), cpStyle::kNavItemHeight);
    // As a child of the page the label would otherwise show up in the page's top left corner.
    label->hide();
    QWidget *previous = QNNavigationViewController::titleView(page);
    QNNavigationViewController::setTitleView(page, label);
    if (previous && previous != label)
        previous->deleteLater();
    return label;
}

void UIViewController_ECNavItems::setNavRightImage(const QImage &image)
{
    QWidget *page = navItemsPage();
    if (!page)
        return;
    auto *button = new QNButton;
    button->setObjectName(QStringLiteral("navRightButton"));
    button->setImage(image);
    // A null image measures 0, so the button still gets the minimum width.
    button->setFixedSize(std::max(navItemsImageWidth(image), cpStyle::kNavMinImageWidth), cpStyle::kNavItemHeight);
    QPointer<QWidget> guard(page);
    QObject::connect(button, &QAbstractButton::clicked, page, [this, guard, button] {
        if (guard)
            navRightAction(button);
    });
    QNBarButtonItem *previous = QNNavigationViewController::rightBarButtonItem(page);
    QNNavigationViewController::setRightBarButtonItem(page, new QNBarButtonItem(button, page));
    if (previous)
        previous->deleteLater();
}

void UIViewController_ECNavItems::setNavRightButton(QAbstractButton *button)
{
    QWidget *page = navItemsPage();
    if (!page || !button)
        return;
    int imageWidth = 0;
    int titleWidth = 0;
    // A QNButton keeps its image and title per control state, so they are read through its own
    // accessors; other buttons are measured by icon and text.
    if (auto *own = qobject_cast<QNButton *>(button)) {
        imageWidth = navItemsImageWidth(own->imageForState(QNControlState::Normal));
        titleWidth = navItemsTextWidth(own->titleForState(QNControlState::Normal), own->titleFont());
    } else {
        imageWidth = button->icon().isNull() ? 0 : button->iconSize().width();
        titleWidth = navItemsTextWidth(button->text(), button->font());
    }
    // A 20-point image and a 40-point title ask for 65 points, then held between the two limits.
    // The minimum must not exceed the maximum, or std::clamp is undefined.
    const int width = std::clamp(imageWidth + titleWidth + 5, cpStyle::kNavMinTextWidth, cpStyle::kNavMaxButtonWidth);
    button->setFixedSize(width, cpStyle::kNavItemHeight);
    // A title wider than the button ends in an ellipsis.
    if (!qobject_cast<QNButton *>(button) && titleWidth + imageWidth + 5 > width)
        button->setText(QFontMetrics(button->font()).elidedText(button->text(), Qt::ElideRight, width - imageWidth - 5));
    QPointer<QWidget> guard(page);
    QPointer<QAbstractButton> tapped(button);
    QObject::connect(button, &QAbstractButton::clicked, page, [this, guard, tapped] {
        if (guard && tapped)
            navRightAction(tapped);
    });
    QNBarButtonItem *previous = QNNavigationViewController::rightBarButtonItem(page);
    QNNavigationViewController::setRightBarButtonItem(page, new QNBarButtonItem(button, page));
    if (previous)
        previous->deleteLater();
}

// The names run from the far right inwards: {"a", "b"} is shown as b, a, and a tap on a reports
// index 0. The returned items keep the order of the names. An empty list puts an empty row in
// place of the former item.
QList<QNBarButtonItem *> UIViewController_ECNavItems::setNavRightImages(const QStringList &imageNames)
{
    QWidget *page = navItemsPage();
    if (!page)
        return {};
    QList<QWidget *> leftToRight;
    QList<QNBarButtonItem *> items;
    QPointer<QWidget> guard(page);
    for (qsizetype i = 0; i < imageNames.size(); ++i) {
        auto *button = new QNButton;
        button->setObjectName(QStringLiteral("navRightImage%1").arg(i));
        const QImage image = UIBarButtonItem_Extension::imageNamed(imageNames.at(i));
        button->setImage(image);
        button->setFixedSize(std::max(navItemsImageWidth(image), cpStyle::kNavMinImageWidth), cpStyle::kNavItemHeight);
        UIView_PZ::setTag(button, kNavItemsImageTagBase + int(i));
        QObject::connect(button, &QAbstractButton::clicked, page, [this, guard, button] {
            if (guard)
                navRightActions(button);
        });
        leftToRight.prepend(button); // the first name stands outermost, on the far right
        items.append(new QNBarButtonItem(button));
    }
    QNBarButtonItem *row = navItemsRow(leftToRight, page);
    // The per-button items only describe their buttons; the row's item owns the views.
    for (QNBarButtonItem *item : items) {
        // Parented to the row's item, these are deleted with it when the slot is refilled, so the
        // caller must not keep them beyond that.
        item->setParent(row);
    }
    QNBarButtonItem *previous = QNNavigationViewController::rightBarButtonItem(page);
    QNNavigationViewController::setRightBarButtonItem(page, row);
    if (previous)
        previous->deleteLater();
    return items;
}

QNBarButtonItem *UIViewController_ECNavItems::setNavRightTitle(const QString &title)
{
    QWidget *page = navItemsPage();
    if (!page)
        return nullptr;
    auto *button = new QNButton;
    button->setObjectName(QStringLiteral("navRightTitleButton"));
    button->setTitle(title);
    button->setTitleColor(cpStyle::hex(cpStyle::kNavActionHex));
    button->setTitleFont(cpStyle::systemFont(15));
    const int textWidth = navItemsTextWidth(title, button->titleFont());
    const int width = std::max(textWidth, cpStyle::kNavMinTextWidth);
    button->setFixedSize(width, cpStyle::kNavItemHeight);
    // Content aligned to the right, kept off the screen's edge (the bar adds no margin) by as
    // much of the side margin as the spare width allows.
    const int spare = width - textWidth;
    // The shift is counted from centred content. With a spare width of 14 and a margin of 10, say,
    // it is 7 - 10 = -3: the text moves 3 left and ends 10 from the edge. With only 6 to spare it
    // is 3 - 6 = -3, and all 6 lie on the right. A text that fills the button is not shifted.
    const double shift = spare / 2.0 - std::min(spare, cpStyle::kNavTitleSideMargin);
    button->setTitleEdgeInsets({0, shift, 0, -shift});
    QPointer<QWidget> guard(page);
    QObject::connect(button, &QAbstractButton::clicked, page, [this, guard, button] {
        if (guard)
            navRightAction(button);
    });
    auto *item = new QNBarButtonItem(button, page);
    QNBarButtonItem *previous = QNNavigationViewController::rightBarButtonItem(page);
    QNNavigationViewController::setRightBarButtonItem(page, item);
    if (previous && previous != item)
        previous->deleteLater();
    return item;
}

void UIViewController_ECNavItems::onClickNavBackAction()
{
    QWidget *page = navItemsPage();
    QNNavigationViewController *nav = page ? QNNavigationViewController::navigationControllerOf(page) : nullptr;
    if (!nav)
        return;
    // The only page on the stack has nothing below it to return to, so the controller is dismissed
    // instead of popped.
    if (nav->viewControllers().size() < 2) {
        nav->pushDismiss();
        return;
    }
    // Pops only while this page is on top; a late or repeated tap would otherwise remove some
    // other page.
    if (nav->topViewController() == page)
        nav->popViewControllerAnimated(true);
}

// Does nothing by default; a page that shows the close button overrides it.
void UIViewController_ECNavItems::onClickNavWebCloseAction() {}

// A lone right-hand button counts as index 0, the same index as the outermost button of a row.
void UIViewController_ECNavItems::navRightAction(QAbstractButton *button) { onClickNavRightActionsWithIndex(0, button); }

void UIViewController_ECNavItems::navRightActions(QAbstractButton *button)
{
    const int tag = navItemTag(button);
    // Also stops the -1 of a null button: the unsigned conversion below would turn a negative
    // difference into a huge index.
    if (tag < kNavItemsImageTagBase)
        return;
    onClickNavRightActionsWithIndex(std::uint64_t(tag - kNavItemsImageTagBase), button);
}

// Taps on the right-hand buttons have no effect until the page overrides this.
void UIViewController_ECNavItems::onClickNavRightActionsWithIndex(std::uint64_t, QAbstractButton *) {}

int UIViewController_ECNavItems::navItemTag(const QAbstractButton *button)
{
    return button ? UIView_PZ::tag(button) : -1;
}
