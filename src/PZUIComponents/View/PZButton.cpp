/*
 * Draws a push button whose image and title are child widgets placed by hand, and builds styled
 * buttons and toolbar panels from it. Titles, colours and background images are kept per control
 * state; refreshTitle() reads the current state, fills the label and calls layoutContent(), while
 * paintEvent() picks the background itself. Layout works from a frame with fractions, m_frame, of
 * which the widget geometry is the rounded copy. A click reaches the action block through
 * pz_btnAction(). Factory results have no parent, so the caller must adopt or delete them.
 */
#include "PZButton.h"

#include "PZImageView.h"
#include "QNCommonTool.h"
#include "QNDispatch.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIImageView_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "PZUIComponentsStyle.h"

#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>

namespace {
const QColor kPressedTint() { return UIColor_PZ::shexA(PZUIComponentsStyle::kButtonPressedTintColor, 0.1); }

// Keeps the alpha: HexArgb gives #AARRGGBB, which style sheets accept, while the default name
// would drop a tint's transparency.
QString colorName(const QColor &c) { return c.name(QColor::HexArgb); }

// Widget geometry holds whole numbers, so the exact frame is kept in the "pz_frame" property,
// where frameOf() reads it back. The panel has no parent yet.
QWidget *makePanel(const QRectF &frame)
{
    auto *panel = new QWidget;
    panel->setObjectName(QStringLiteral("PZBarPanel"));
    panel->setProperty("pz_frame", frame);
    panel->setGeometry(frame.toRect());
    UIView_PZ::setBackgroundColor(panel, QBrush(Qt::white));
    return panel;
}

// Whether the page's view starts below the navigation bar: a page says so with the dynamic
// property "edgesForExtendedLayout" = 0 (no edge extends under the bars); the default is all.
bool pageStartsBelowNavigationBar()
{
    QWidget *page = QNCommonTool::getCurrentVC();
    if (!page)
        return false;
    const QVariant edges = page->property("edgesForExtendedLayout");
    // An unset property is an invalid QVariant whose toInt() is also 0. Without isValid(), a page
    // that says nothing would count as starting below the bar.
    return edges.isValid() && edges.toInt() == 0;
}

// The gradient is made for one size, so callers set the button's frame first. If no gradient brush
// comes back, the plain start colour is used.
const QBrush barGradient(const QSizeF &size)
{
    return UIColor_PZ::gColor(UIColor_PZ::shex(PZUIComponentsStyle::kButtonGradientStartColor), UIColor_PZ::shex(PZUIComponentsStyle::kButtonGradientEndColor),
                              GCColorDirection::leftToRight, size)
        .value_or(QBrush(UIColor_PZ::shex(PZUIComponentsStyle::kButtonGradientStartColor)));
}

// The styled factories' common start: the title in the height's font size, as wide as its text.
PZButton *styled(PZButtonHeight height, const QString &text, const QColor &titleColor)
{
    const int size = PZButtonMetrics::titleFontSize(height);
    PZButton *button = PZButton::button(text, titleColor, UIFont_PZ::barndFont(size));
    // The enum's integer value is the height itself. The width is the bare text width with no
    // padding, and it can be measured only after button() has set text and font.
    button->setFrame(QRectF(0, 0, button->titleSize().width(), double(int(height))));
    return button;
}
} // namespace

// The children are made first because setFrame() and refreshTitle() lay them out. The factories
// pass an empty frame and so skip the highlighted and disabled background images; a later
// setFrame() does not add them.
PZButton::PZButton(const QRectF &frame, QWidget *parent)
    : QAbstractButton(parent)
{
    setObjectName(QStringLiteral("PZButton"));
    m_imageView = new PZImageView(this);
    m_imageView->setObjectName(QStringLiteral("PZButtonImageView"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("PZButtonTitleLabel"));
    // Lets presses on the text reach the button instead of stopping at the label.
    m_titleLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Text that looks like markup is shown as typed.
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(UIFont_PZ::barndFont(14));
    m_titleColors.insert(UIControlState::normal, Qt::black);
    m_titleColors.insert(UIControlState::highlighted, kPressedTint());
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    if (frame.width() > 0 && frame.height() > 0) {
        m_backgroundImages.insert(UIControlState::highlighted, UIImage_PZ::image(kPressedTint(), frame.size(), 0));
        m_backgroundImages.insert(UIControlState::disabled,
                                  UIImage_PZ::image(UIColor_PZ::shexA(PZUIComponentsStyle::kButtonDisabledVeilColor, 0.1), frame.size(), 0));
    }
    setFrame(frame);
    connect(this, &QAbstractButton::clicked, this, [this] { pz_btnAction(); });
    // Qt has already changed isDown() when it emits pressed or released, so currentState() gives
    // the new state here and the title and colour can follow it.
    connect(this, &QAbstractButton::pressed, this, [this] { refreshTitle(); });
    connect(this, &QAbstractButton::released, this, [this] { refreshTitle(); });
    refreshTitle();
}

PZButton *PZButton::button(const QString &text) { return button(text, QColor(Qt::black)); }

PZButton *PZButton::button(const QString &text, const std::optional<QColor> &textColor)
{
    return button(text, textColor, UIFont_PZ::barndFont(12));
}

PZButton *PZButton::button(const QString &text, const std::optional<QColor> &textColor,
                           const std::optional<QFont> &font)
{
    auto *b = new PZButton(QRectF());
    b->update(text, textColor, font);
    return b;
}

// Gives the three states the same title and colour, so the text does not change while pressed;
// disabled falls back to normal unless it has its own entry. A null text removes the titles, no
// colour ends as black in refreshTitle(), and no font means the system family at Qt's default
// size.
void PZButton::update(const QString &text, const std::optional<QColor> &textColor, const std::optional<QFont> &font)
{
    for (UIControlState state : {UIControlState::normal, UIControlState::highlighted, UIControlState::selected}) {
        setTitle(text, state);
        setTitleColor(textColor, state);
    }
    m_titleLabel->setFont(font.value_or(QFont(UIFont_PZ::systemFontFamily())));
    // The setters above refreshed with the old font. The new font changes the text size, so the
    // title must be placed again.
    refreshTitle();
}

// Image, title and frame are read when the queued block runs, not when this is called, so the
// block uses the values current at that time. The QPointer covers a button deleted before then.
void PZButton::setLayout(ButtonLayout layout, double spacing, double padding)
{
    QPointer<PZButton> self(this);
    QNDispatch::async(this, [self, layout, spacing, padding] {
        if (!self)
            return;
        // An image view with neither a still image nor animation frames counts as no image,
        // whatever its own size hint says.
        const QSizeF imageSize = self->m_image.isNull() && self->m_imageView->animationImages().isEmpty()
            ? QSizeF(0, 0)
            : QSizeF(self->m_imageView->sizeHint());
        const QSizeF titleSize = self->title(self->currentState()).isEmpty() ? QSizeF(0, 0) : self->titleSize();
        const auto a = PZButtonMetrics::arrange(layout, spacing, padding, imageSize, titleSize);
        // The content insets change only if the arrangement supplies new ones; title and image
        // insets are replaced in any case.
        if (a.contentInsets)
            self->m_contentInsets = *a.contentInsets;
        self->m_titleInsets = a.titleInsets;
        self->m_imageInsets = a.imageInsets;
        // The width only grows. With 100 needed, a frame 80 wide becomes 100 and one 120 wide
        // stays as it is.
        if (self->m_frame.width() < a.neededWidth) {
            QRectF frame = self->m_frame;
            frame.setWidth(a.neededWidth);
            self->setFrame(frame);
        }
        self->updateGeometry();
        self->layoutContent();
    });
}

void PZButton::pz_btnAction()
{
    if (m_actionBlock) {
        // The closure may replace itself; keep it alive for the call.
        const ActionBlock block = m_actionBlock;
        block(this, 0);
    }
}

void PZButton::showLoading(const QList<QImage> &images) { UIImageView_PZ::showLoading(m_imageView, images); }

void PZButton::showLoading() { UIImageView_PZ::showLoading(m_imageView); }

void PZButton::hideLoading() { UIImageView_PZ::hideLoading(m_imageView); }

// Separate from Qt's enabled flag: isEnabled() stays true, so currentState() does not turn to
// disabled and the disabled title or background is not used. The mouse handlers test the flag, and
// the half opacity shows it.
void PZButton::setUserInteractionEnabled(bool enabled)
{
    m_userInteractionEnabled = enabled;
    m_alpha = enabled ? 1.0 : 0.5;
    if (enabled) {
        // Qt deletes the installed effect when it is cleared or replaced, so repeated calls leave
        // at most one.
        setGraphicsEffect(nullptr);
    } else {
        auto *effect = new QGraphicsOpacityEffect(this);
        effect->setOpacity(m_alpha);
        setGraphicsEffect(effect);
    }
}

PZButton *PZButton::facetButton(PZButtonHeight height, const QString &text, PZButtonShowType type)
{
    PZButton *b = styled(height, text, Qt::white);
    UIView_PZ::setBorder(b, 0, std::nullopt, 4);
    const int size = PZButtonMetrics::titleFontSize(height);
    switch (type) {
    case PZButtonShowType::normal:
        UIView_PZ::setBackgroundColor(b, QBrush(UIColor_PZ::brandColor(1)));
        b->update(text, QColor(Qt::white), UIFont_PZ::barndFont(size));
        break;
    case PZButtonShowType::light:
        UIView_PZ::setBackgroundColor(b, QBrush(UIColor_PZ::brandColor(0.1)));
        b->update(text, UIColor_PZ::brandColor(1), UIFont_PZ::barndMediumFont(size));
        break;
    case PZButtonShowType::disabled:
        UIView_PZ::setBackgroundColor(b, QBrush(UIColor_PZ::shex(PZUIComponentsStyle::kButtonDisabledFillColor)));
        b->update(text, QColor(Qt::white), UIFont_PZ::barndFont(size));
        // Fades the button to half opacity on top of the fill chosen above, and makes it ignore
        // the mouse.
        b->setUserInteractionEnabled(false);
        break;
    }
    return b;
}

PZButton *PZButton::linearlyButton(PZButtonHeight height, const QString &text, PZButtonShowType type)
{
    PZButton *b = styled(height, text, UIColor_PZ::brandColor(1));
    const int size = PZButtonMetrics::titleFontSize(height);
    const QColor grey = UIColor_PZ::shex(PZUIComponentsStyle::kButtonGreyBorderColor);
    const QColor greyTitle = UIColor_PZ::shex(PZUIComponentsStyle::kButtonGreyTitleColor);
    switch (type) {
    case PZButtonShowType::normal:
        UIView_PZ::setBorder(b, 1, UIColor_PZ::brandColor(1), 4);
        b->update(text, UIColor_PZ::brandColor(1), UIFont_PZ::barndFont(size));
        break;
    case PZButtonShowType::light:
    case PZButtonShowType::disabled:
        UIView_PZ::setBorder(b, 1, grey, 4);
        b->update(text, greyTitle, UIFont_PZ::barndMediumFont(size));
        // Both types share the grey look. Only disabled passes false here and so also gets the
        // half opacity and ignores the mouse.
        b->setUserInteractionEnabled(type != PZButtonShowType::disabled);
        break;
    }
    return b;
}

PZButton *PZButton::textButton(PZButtonHeight height, const QString &text)
{
    return styled(height, text, UIColor_PZ::brandColor(1));
}

// The frame depends on the page that is current at the moment of the call, so build the panel
// while its own page is on top.
QWidget *PZButton::bottomTooBarContainerView()
{
    QWidget *panel = makePanel(PZButtonMetrics::bottomPanelFrame(pageStartsBelowNavigationBar()));
    UIView_PZ::setCornerRadius(panel, PZButtonMetrics::kPanelCornerRadius,
                               UIRectCorner::topLeft | UIRectCorner::topRight);
    return panel;
}

QWidget *PZButton::topTooBarContainerView() { return makePanel(PZButtonMetrics::topPanelFrame()); }

QWidget *PZButton::bottomButtonView(const QString &text, ActionBlock actoionBlock)
{
    QWidget *panel = bottomTooBarContainerView();
    PZButton *b = button(text, QColor(Qt::white), UIFont_PZ::barndMediumFont(14));
    b->setFrame(PZButtonMetrics::oneButtonFrame());
    // Must follow setFrame(), because the gradient is built for the button's size.
    UIView_PZ::setBackgroundColor(b, barGradient(b->frame().size()));
    UIView_PZ::setCornerRadius(b, 6, UIRectCorner::allCorners);
    b->setActionBlock(std::move(actoionBlock));
    // From here the panel owns the button and deletes it with itself.
    b->setParent(panel);
    return panel;
}

QWidget *PZButton::bottomTooBarView(const QString &leftText, const QString &rightText, ActionBlock actoionBlock)
{
    return bottomTooBarView(QStringList{leftText, rightText}, std::move(actoionBlock));
}

// Makes two buttons whatever the list's length. A missing entry becomes an empty title and entries
// after the second are ignored: {"A"} gives "A" and a blank button, {"A", "B", "C"} gives "A" and
// "B".
QWidget *PZButton::bottomTooBarView(const QStringList &texts, ActionBlock actoionBlock)
{
    QWidget *panel = bottomTooBarContainerView();
    const QString leftText = texts.value(0, QStringLiteral(""));
    const QString rightText = texts.value(1, QStringLiteral(""));

    PZButton *left = button(leftText, UIColor_PZ::brandColor(1), UIFont_PZ::barndMediumFont(14));
    left->setObjectName(QStringLiteral("PZBarLeftButton"));
    left->setFrame(PZButtonMetrics::leftButtonFrame());
    UIView_PZ::setBackgroundColor(left, QBrush(UIColor_PZ::brandColor(0.1)));
    UIView_PZ::setCornerRadius(left, 4, UIRectCorner::allCorners);
    // The bar reports the button's place, whatever index the button's own tap passes.
    left->setActionBlock([actoionBlock](PZButton *b, int) {
        if (actoionBlock)
            actoionBlock(b, 0);
    });

    PZButton *right = button(rightText, QColor(Qt::white), UIFont_PZ::barndMediumFont(14));
    right->setObjectName(QStringLiteral("PZBarRightButton"));
    right->setFrame(PZButtonMetrics::rightButtonFrame());
    UIView_PZ::setBackgroundColor(right, barGradient(right->frame().size()));
    UIView_PZ::setCornerRadius(right, 4, UIRectCorner::allCorners);
    // The right button reports 1, the left one 0. Each closure holds its own copy of the block,
    // and with an empty block a tap does nothing.
    right->setActionBlock([actoionBlock](PZButton *b, int) {
        if (actoionBlock)
            actoionBlock(b, 1);
    });

    left->setParent(panel);
    right->setParent(panel);
    return panel;
}

// Prefers the exact frame over the rounded geometry: a button's own m_frame, then the "pz_frame"
// property, which wins while it is set, then the plain geometry. A null view gives an empty
// rectangle.
QRectF PZButton::frameOf(const QWidget *view)
{
    if (!view)
        return {};
    if (auto *b = qobject_cast<const PZButton *>(view))
        return b->frame();
    const QVariant frame = view->property("pz_frame");
    return frame.isValid() ? frame.toRectF() : QRectF(view->geometry());
}

void PZButton::setFrame(const QRectF &frame)
{
    // Stored before setGeometry(), whose resize and move events compare the geometry with the
    // rounded m_frame. They then match, and the fractions survive: a width of 100.4 gives a widget
    // 100 wide while m_frame keeps 100.4.
    m_frame = frame;
    setGeometry(frame.toRect());
    // Needed even after setGeometry(), which sends no resize event when the rounded size is
    // unchanged.
    layoutContent();
}

QString PZButton::title(UIControlState state) const
{
    // Tests for the entry, not for its text, so an empty title set for a state shows as empty
    // instead of falling back to the normal one.
    if (m_titles.contains(state))
        return m_titles.value(state);
    return m_titles.value(UIControlState::normal);
}

void PZButton::setTitle(const QString &title, UIControlState state)
{
    // Null removes the state's own title and brings back the fallback to normal; an empty string
    // is stored as a real title.
    if (title.isNull())
        m_titles.remove(state);
    else
        m_titles.insert(state, title);
    refreshTitle();
}

std::optional<QColor> PZButton::titleColor(UIControlState state) const
{
    if (m_titleColors.contains(state))
        return m_titleColors.value(state);
    if (m_titleColors.contains(UIControlState::normal))
        return m_titleColors.value(UIControlState::normal);
    // Reached when neither the state nor normal has a colour; refreshTitle() then uses black.
    return std::nullopt;
}

void PZButton::setTitleColor(const std::optional<QColor> &color, UIControlState state)
{
    if (color)
        m_titleColors.insert(state, *color);
    else
        m_titleColors.remove(state);
    refreshTitle();
}

void PZButton::setBackgroundImage(const PZImage &image, UIControlState state)
{
    if (image.isNull())
        m_backgroundImages.remove(state);
    else
        m_backgroundImages.insert(state, image);
    // Qualified because update() in this class is the title setter and hides QWidget's repaint
    // request.
    QWidget::update();
}

void PZButton::setImage(const QImage &image)
{
    m_image = image;
    // The view must hold the image before layoutContent(), which takes the image size from the
    // view's size hint.
    m_imageView->setImage(image);
    layoutContent();
}

QFont PZButton::titleFont() const { return m_titleLabel->font(); }

// Measures the label's present text, that of the state last refreshed, as a single line. An empty
// title has no height either, so it adds nothing to sizeHint().
QSizeF PZButton::titleSize() const
{
    const QString text = m_titleLabel->text();
    if (text.isEmpty())
        return {0, 0};
    const QFontMetricsF metrics(m_titleLabel->font());
    return {metrics.horizontalAdvance(text), metrics.height()};
}

// The inset setters lay out at once but never widen the frame. Title and image insets last only
// until a setLayout() block runs and replaces them.
void PZButton::setContentEdgeInsets(const PZEdgeInsets &insets)
{
    m_contentInsets = insets;
    layoutContent();
}

void PZButton::setTitleEdgeInsets(const PZEdgeInsets &insets)
{
    m_titleInsets = insets;
    layoutContent();
}

void PZButton::setImageEdgeInsets(const PZEdgeInsets &insets)
{
    m_imageInsets = insets;
    layoutContent();
}

// Title and image are centred side by side (image first) in the content area; their insets
// then move them by half the difference of opposite sides, as the platform's button does.
QRectF PZButton::imageRect() const
{
    const QSizeF image = m_imageView->sizeHint();
    const QSizeF title = titleSize();
    const QRectF content = QRectF(QPointF(0, 0), m_frame.size())
                               .adjusted(m_contentInsets.left, m_contentInsets.top, -m_contentInsets.right,
                                         -m_contentInsets.bottom);
    // Left edge of the image and title taken as one group. With content 100 wide, an image of 20
    // and a title of 40, it is 50 - 30 = 20.
    const double x = content.center().x() - (image.width() + title.width()) / 2;
    const double y = content.center().y() - image.height() / 2;
    // Insets move the image without resizing it: left -10 and right 10 shift it by (-10 - 10) / 2
    // = -10, from 20 to 10.
    return QRectF(QPointF(x + (m_imageInsets.left - m_imageInsets.right) / 2,
                          y + (m_imageInsets.top - m_imageInsets.bottom) / 2),
                  image);
}

QRectF PZButton::titleRect() const
{
    const QSizeF image = m_imageView->sizeHint();
    const QSizeF title = titleSize();
    const QRectF content = QRectF(QPointF(0, 0), m_frame.size())
                               .adjusted(m_contentInsets.left, m_contentInsets.top, -m_contentInsets.right,
                                         -m_contentInsets.bottom);
    // The same group start as in imageRect() plus the image width, so the two formulas must change
    // together. In the example there the image covers 20 to 40 and the title 40 to 80.
    const double x = content.center().x() - (image.width() + title.width()) / 2 + image.width();
    const double y = content.center().y() - title.height() / 2;
    return QRectF(QPointF(x + (m_titleInsets.left - m_titleInsets.right) / 2,
                          y + (m_titleInsets.top - m_titleInsets.bottom) / 2),
                  title);
}

// The order sets the precedence: disabled hides all else, and a checked button shows as
// highlighted while it is held down.
UIControlState PZButton::currentState() const
{
    if (!isEnabled())
        return UIControlState::disabled;
    if (isDown())
        return UIControlState::highlighted;
    if (isChecked())
        return UIControlState::selected;
    return UIControlState::normal;
}

// Title and image insets are not counted, only content insets. An image of 20 x 20, a title of
// 40.3 x 15 and side insets of 8 give 76.3 x 20, rounded to 76 x 20.
QSize PZButton::sizeHint() const
{
    const QSizeF image = m_imageView->sizeHint();
    const QSizeF title = titleSize();
    return QSizeF(image.width() + title.width() + m_contentInsets.left + m_contentInsets.right,
                  qMax(image.height(), title.height()) + m_contentInsets.top + m_contentInsets.bottom)
        .toSize();
}

// Call after any change to the state, titles or colours. The text is set before layoutContent(),
// which measures it through titleSize().
void PZButton::refreshTitle()
{
    const UIControlState state = currentState();
    m_titleLabel->setText(title(state));
    const QColor color = titleColor(state).value_or(QColor(Qt::black));
    m_titleLabel->setStyleSheet(QStringLiteral("color: %1; background: transparent;").arg(colorName(color)));
    layoutContent();
    QWidget::update();
}

void PZButton::layoutContent()
{
    if (!m_titleLabel || !m_imageView)
        return;
    m_imageView->setGeometry(imageRect().toRect());
    // Hidden unless there is a still image, a running animation or loaded animation frames.
    m_imageView->setVisible(!m_image.isNull() || m_imageView->isAnimating()
                            || !m_imageView->animationImages().isEmpty());
    m_titleLabel->setGeometry(titleRect().toRect());
}

void PZButton::paintEvent(QPaintEvent *)
{
    // Unlike titles, backgrounds have no fallback to normal: a state without an image paints
    // nothing here. Title and image are child widgets and appear on top.
    const PZImage image = m_backgroundImages.value(currentState());
    if (image.isNull())
        return;
    QPainter painter(this);
    UIImage_PZ::draw(&painter, QRectF(rect()), image);
}

void PZButton::resizeEvent(QResizeEvent *event)
{
    QAbstractButton::resizeEvent(event);
    // Follows a size set from outside, such as by a layout. If the geometry is just the rounded
    // m_frame, the change came from setFrame() and the fractions are kept.
    if (geometry() != m_frame.toRect())
        m_frame = QRectF(geometry());
    layoutContent();
}

// No new layout is needed, as the children are placed relative to the button and depend on its
// size alone.
void PZButton::moveEvent(QMoveEvent *event)
{
    QAbstractButton::moveEvent(event);
    if (geometry() != m_frame.toRect())
        m_frame = QRectF(geometry());
}

void PZButton::mousePressEvent(QMouseEvent *event)
{
    if (!m_userInteractionEnabled) {
        // An ignored event goes on to the parent widget, and the button never goes down.
        event->ignore();
        return;
    }
    QAbstractButton::mousePressEvent(event);
}

void PZButton::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_userInteractionEnabled) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseReleaseEvent(event);
}

// Qt's handler presses and releases a held button as the pointer crosses its edge, so moves are
// held back by the same flag.
void PZButton::mouseMoveEvent(QMouseEvent *event)
{
    if (!m_userInteractionEnabled) {
        event->ignore();
        return;
    }
    QAbstractButton::mouseMoveEvent(event);
}

void PZButton::changeEvent(QEvent *event)
{
    QAbstractButton::changeEvent(event);
    // setEnabled() ends up here. The refresh switches to or from the disabled title and colour and
    // requests the repaint that changes the background image.
    if (event->type() == QEvent::EnabledChange)
        refreshTitle();
}

#include "moc_PZButton.cpp"
