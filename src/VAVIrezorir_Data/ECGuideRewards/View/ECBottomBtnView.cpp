/*
 * Builds a bar holding one button and keeps it at the bottom edge of a host view.
 * buttonsViewWithFrame makes the bar and addSuperView attaches it; from then on an event filter on
 * the host docks the bar again at each resize. dock and the slide in setBottomInset use one
 * formula, host height less bar height less inset, so a slide ends where dock would put the bar.
 * The style, enabled and colour setters store their value and leave all the drawing to
 * reloadButtonType.
 */
#include "ECBottomBtnView.h"

#include "ECGuideRewardStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZAnimationClock.h"
#include "QNRoundedBox.h"
#include "QNString.h"

#include <QEvent>
#include <QGraphicsOpacityEffect>
#include <QPointer>
#include <QPushButton>
#include <QVariantAnimation>

#include <cmath>

ECBottomBtnView::ECBottomBtnView(QWidget *parent) : QWidget(parent)
{
    namespace S = ECGuideRewardStyle;
    m_bgView = new QWidget(this);
    m_bgView->setAttribute(Qt::WA_StyledBackground, true);
    S::setBackground(m_bgView, S::hex(S::kCardColour));
    m_button = new QPushButton(this);
    m_button->setFont(S::systemFont(18));
    m_button->setGraphicsEffect(new QGraphicsOpacityEffect(m_button));
    connect(m_button, &QPushButton::clicked, this, [this] {
        // The flag is checked as well as the button's own state: button() hands the widget out,
        // and enabling it there does not change m_buttonEnabled. actionBlock is read at the click,
        // so it may be set or replaced after construction.
        if (m_buttonEnabled && actionBlock)
            actionBlock();
    });
}

ECBottomBtnView *ECBottomBtnView::buttonsViewWithFrame(const QRect &frame, const QString &buttonTitle,
                                                       int buttonsViewStyle, int bottomBtnStyle)
{
    auto *bar = new ECBottomBtnView;
    bar->setGeometry(frame);
    bar->m_button->setText(QNString::isEmpty(buttonTitle) ? QString() : buttonTitle);
    bar->m_buttonsViewStyle = buttonsViewStyle;
    bar->m_bottomBtnStyle = bottomBtnStyle;
    // Comes after both styles are stored, because this call is what first paints the button; the
    // constructor leaves it unstyled.
    bar->setButtonEnabled(true);
    return bar;
}

int ECBottomBtnView::barHeight()
{
    return PZIphoneAdaptation::isIPhoneX() ? kBarHeightWithHomeIndicator : kBarHeight;
}

void ECBottomBtnView::addSuperView(QWidget *view)
{
    // The parent is set first, since dock reads parentWidget(). Setting a parent hides a widget in
    // Qt, hence the show() below, and raise() puts the bar over the host's other children. The
    // view must not be null.
    setParent(view);
    view->installEventFilter(this);
    dock();
    show();
    raise();
}

void ECBottomBtnView::setBottomInset(int inset, double seconds)
{
    // A new keyboard report takes over from the slide under way, from where the bar is now: two
    // slides at once would fight over the bar, and the longer one would leave it where the
    // keyboard no longer is.
    if (m_slide)
        m_slide->stop();
    QWidget *view = parentWidget();
    // The formula of dock solved for the inset. In a host 800 high with a 60 bar caught at y 590,
    // the slide starts from 800 - 60 - 590 = 150, not from the inset last asked for.
    const int from = view ? view->height() - barHeight() - y() : m_bottomInset;
    m_bottomInset = qMax(0, inset);
    const int ms = PZAnimationClock::milliseconds(seconds);
    // No duration, or no distance to cover: the bar goes to its place at once.
    if (ms <= 0 || from == m_bottomInset) {
        dock();
        return;
    }
    // The bar rides with the keyboard: the same distance over the keyboard's own duration.
    auto *slide = new QVariantAnimation(this);
    slide->setStartValue(double(from));
    slide->setEndValue(double(m_bottomInset));
    slide->setDuration(ms);
    slide->setEasingCurve(PZAnimationClock::easeInOut());
    connect(slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        // Each step works from the host's present size, so the bar keeps its full width if the
        // host is resized meanwhile. Without a parent a step does nothing.
        if (QWidget *view = parentWidget())
            setGeometry(0, view->height() - barHeight() - int(std::lround(value.toDouble())), view->width(), barHeight());
    });
    m_slide = slide;
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECBottomBtnView::dock()
{
    // Does nothing until the bar has a parent. With a host 800 high, a 60 bar and an inset of 300,
    // the top lands at 440.
    if (QWidget *view = parentWidget())
        setGeometry(0, view->height() - barHeight() - m_bottomInset, view->width(), barHeight());
}

void ECBottomBtnView::setButtonEnabled(bool enabled)
{
    m_buttonEnabled = enabled;
    m_button->setEnabled(enabled);
    reloadButtonType();
}

void ECBottomBtnView::setBottomBtnStyle(int style)
{
    m_bottomBtnStyle = style;
    reloadButtonType();
}

void ECBottomBtnView::setTitleColor(const QColor &colour)
{
    m_titleColor = colour;
    reloadButtonType();
}

void ECBottomBtnView::setBoderColor(const QColor &colour)
{
    m_boderColor = colour;
    reloadButtonType();
}

void ECBottomBtnView::setButtonBackgroundColor(const QColor &colour)
{
    m_backgroundColor = colour;
    reloadButtonType();
}

// Works out title, fill, outline and opacity afresh from the style, the flag and the stored
// colours, so nothing of the style before remains. The starting values are those of style 0 when
// enabled.
void ECBottomBtnView::reloadButtonType()
{
    namespace S = ECGuideRewardStyle;
    QColor title = S::hex(S::kButtonTitleWhite);
    QColor fill = S::theme("kMain_one");
    QColor border;
    double opacity = 1.0;
    switch (m_bottomBtnStyle) {
    case 0:
        opacity = m_buttonEnabled ? 1.0 : 0.4;
        break;
    case 1:
        title = S::hex(S::kOutlineButtonTitle);
        fill = Qt::transparent;
        border = S::theme("kMain_four");
        break;
    case 2:
        fill = S::hex(S::kLightButtonFill);
        break;
    case 3:
        title = S::theme("kMain_one");
        fill = S::hex(S::kCardColour);
        break;
    case 4:
        title = m_titleColor;
        // Colours not yet set are invalid: the fill then becomes transparent, the outline gets
        // width 0 and the title falls back to white below.
        fill = m_backgroundColor.isValid() ? m_backgroundColor : QColor(Qt::transparent);
        border = m_boderColor;
        break;
    default:
        break;
    }
    m_button->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: %2; border: none; border-radius: 20px; }")
                                .arg(fill.name(QColor::HexArgb),
                                     (title.isValid() ? title : QColor(Qt::white)).name(QColor::HexArgb)));
    // The outline is half a point wide: a style sheet would draw it a whole pixel.
    QNRoundedBox::apply(m_button, {20, QColor(), border.isValid() ? 0.5 : 0, border, false});
    // The cast relies on the effect installed by the constructor; the button must keep it. Opacity
    // is set for every style, so leaving a dimmed style 0 brings back 1.0.
    static_cast<QGraphicsOpacityEffect *>(m_button->graphicsEffect())->setOpacity(opacity);
}

bool ECBottomBtnView::eventFilter(QObject *watched, QEvent *event)
{
    // Only the present parent counts, so a resize of an earlier host moves nothing. The event is
    // passed on, and the host still handles it.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        dock();
    return QWidget::eventFilter(watched, event);
}

void ECBottomBtnView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_bgView->setGeometry(rect());
    // Fixed to the top, not centred: a 60 bar leaves 10 below the button, a 94 bar leaves 44. The
    // height of 40 with a radius of 20 gives round ends.
    m_button->setGeometry(15, 10, width() - 30, 40);
}

#include "moc_ECBottomBtnView.cpp"
