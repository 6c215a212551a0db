/*
 * Draws a status strip and a navigation bar in one shared colour, and turns mouse events on the
 * title group and the more icon into callbacks. The constructor paints the blue look directly;
 * changeStyle swaps icons and text colour at once and fades the background to its new colour. Taps
 * are caught by an event filter, which pairs a press with its release through m_pressed. The place
 * method lays everything out and runs after a resize and after a new title, because the title
 * group is as wide as its text.
 */
#include "QNMWBHeaderView.h"

#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNCommonTool.h"
#include "QNHexColor.h"
#include "QNImageAsset.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNScreen.h"
#include "UIScreen_PZ.h"

#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QVariantAnimation>

namespace S = QNMergeWorkBenchStyle;

namespace {
constexpr int kMoreLeft = 20;
constexpr int kMoreSize = 20;
constexpr int kHeaderTitleGap = 14;
constexpr int kTitleRightMargin = 30;
constexpr int kHeaderTitleHeight = 18;
constexpr int kHeaderArrowSize = 18;
constexpr int kHeaderArrowGap = 4;

using QNMergeWorkBenchStyle::hex;

QPixmap image(const QString &name)
{
    return QPixmap::fromImage(QNImageAsset::imageNamed(name));
}

void headerFill(QWidget *widget, const QColor &color)
{
    // Works through the palette rather than a style sheet, so a fade step does not need a style
    // sheet parsed again.
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, color);
    widget->setPalette(palette);
    widget->setAutoFillBackground(true);
}
} // namespace

QNMWBHeaderView::QNMWBHeaderView(QWidget *parent)
    : QWidget(parent)
    , m_statusBar(new QWidget(this))
    , m_bar(new QWidget(this))
{
    m_titleContainer = new QWidget(m_bar);
    m_titleLabel = new QLabel(m_titleContainer);
    m_titleLabel->setTextFormat(Qt::PlainText);
    QFont font(QStringList{QStringLiteral("PingFang SC"), QStringLiteral("Noto Sans CJK SC")});
    font.setWeight(QFont::Medium);
    font.setPixelSize(15);
    m_titleLabel->setFont(font);
    m_arrow = new QLabel(m_titleContainer);
    m_arrow->setScaledContents(true);
    m_more = new QLabel(m_bar);
    m_more->setScaledContents(true);
    // The filter sits on the container, so the name and the arrow act as one tap target; the
    // labels let their mouse events pass up to it.
    m_titleContainer->installEventFilter(this);
    m_more->installEventFilter(this);

    m_targetColor = hex(S::kBrandBlue);
    // Painted without a fade. This state must match the initial m_style, since
    // changeStyle(StyleBlue) returns early on a new header.
    applyBarColor(m_targetColor);
    m_arrow->setPixmap(image(QN_PICTURE("QNMWB_Arrow_Light")));
    m_more->setPixmap(image(QN_PICTURE("QNMWB_More_Light")));
    m_titleLabel->setStyleSheet(QStringLiteral("color: white;"));
    // height() here is the static method of this class, which hides QWidget::height(), so the
    // header starts at its full nominal height.
    resize(int(QNScreen::mainScreenWidth()), int(height()));
}

double QNMWBHeaderView::statusBarHeight()
{
    const double frame = UIScreen_PZ::statusBarFrameHeight();
    // A height of 0 means no status bar is reported; the fallback keeps the bar clear of the top
    // of the screen.
    if (frame > 0)
        return frame;
    return PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
}

double QNMWBHeaderView::height()
{
    return statusBarHeight() + S::kNavigationBarHeight;
}

bool QNMWBHeaderView::isAnimatingStyle() const
{
    // The animation does not exist until the first change of style.
    return m_animation && m_animation->state() == QAbstractAnimation::Running;
}

void QNMWBHeaderView::setUpTitle(const QString &title)
{
    m_titleLabel->setText(title);
    place();
}

void QNMWBHeaderView::changeStyle(uint style)
{
    // Repeated calls with the same style, as while scrolling, neither restart the fade nor reload
    // the icons.
    if (style == m_style)
        return;
    // Any value other than StyleBlue gives the white look.
    const bool blue = style == StyleBlue;
    // Has to be read before the next line replaces it, as it is the colour the fade starts from.
    const QColor from = m_targetColor;
    m_targetColor = blue ? hex(S::kBrandBlue) : QColor(Qt::white);
    m_arrow->setPixmap(image(blue ? QN_PICTURE("QNMWB_Arrow_Light") : QN_PICTURE("QNMWB_Arrow")));
    m_more->setPixmap(image(blue ? QN_PICTURE("QNMWB_More_Light") : QN_PICTURE("QNMWB_More")));
    m_titleLabel->setStyleSheet(blue ? QStringLiteral("color: white;")
                                     : QStringLiteral("color: #%1;").arg(QString::fromLatin1(S::kMainText)));
    // Made once and reused, so valueChanged is connected a single time and a step does not paint
    // the bars twice. The header owns the animation.
    if (!m_animation) {
        m_animation = new QVariantAnimation(this);
        m_animation->setDuration(S::kStyleAnimationMs);
        m_animation->setEasingCurve(PZAnimationClock::easeInOut());
        connect(m_animation, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &value) { applyBarColor(value.value<QColor>()); });
    }
    // A fade still running is ended before its end points are replaced, and start() then begins
    // from time zero.
    m_animation->stop();
    m_animation->setStartValue(from);
    m_animation->setEndValue(m_targetColor);
    m_animation->start();
    m_style = style;
}

void QNMWBHeaderView::applyBarColor(const QColor &color)
{
    // Strip and bar are painted in the same step, so no seam shows between them during a fade.
    headerFill(m_statusBar, color);
    headerFill(m_bar, color);
}

bool QNMWBHeaderView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_titleContainer && watched != m_more)
        return QWidget::eventFilter(watched, event);
    if (event->type() == QEvent::MouseButtonPress) {
        // Remembered so that the release can be matched to the widget where the press began.
        m_pressed = watched;
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease) {
        auto *widget = static_cast<QWidget *>(watched);
        // A tap needs the release on the pressed widget and inside its bounds; dragging off
        // cancels it.
        const bool tapped = m_pressed == watched
                            && widget->rect().contains(static_cast<QMouseEvent *>(event)->position().toPoint());
        // Cleared before the callbacks run, so a handler that opens a menu or another page leaves
        // no press pending.
        m_pressed = nullptr;
        if (!tapped)
            return true;
        if (watched == m_titleContainer) {
            if (clickTitleBlock)
                clickTitleBlock();
        } else if (clickMoreBlock) {
            // Map into the key window only when the header lies in it (mapTo needs an ancestor).
            QWidget *window = QNCommonTool::keyWindow();
            if (!window || !window->isAncestorOf(m_more))
                window = m_more->window();
            // The icon's frame in window coordinates, which the receiver can use as an anchor.
            clickMoreBlock(QRectF(m_more->mapTo(window, QPoint(0, 0)), QSizeF(m_more->size())));
        }
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void QNMWBHeaderView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    place();
}

void QNMWBHeaderView::place()
{
    const int statusHeight = int(statusBarHeight());
    m_statusBar->setGeometry(0, 0, width(), statusHeight);
    // QWidget:: is needed here: plain height() would give the nominal header height instead of the
    // widget's actual one.
    m_bar->setGeometry(0, statusHeight, width(), std::max(0, QWidget::height() - statusHeight));
    const int barHeight = m_bar->height();
    m_more->setGeometry(kMoreLeft, (barHeight - kMoreSize) / 2, kMoreSize, kMoreSize);
    const int left = kMoreLeft + kMoreSize + kHeaderTitleGap;
    const int maxWidth = std::max(0, width() - kTitleRightMargin - left);
    // Room for the arrow is set aside first, so a long name loses width and the arrow stays
    // visible. At a width of 375 the group starts at 54 and may take 291, which leaves the name at
    // most 291 - 4 - 18 = 269.
    const int titleWidth = std::min(m_titleLabel->sizeHint().width(), std::max(0, maxWidth - kHeaderArrowGap - kHeaderArrowSize));
    // The container ends right after the arrow, so the empty bar to its right is no tap target. A
    // name 100 wide gives 122.
    m_titleContainer->setGeometry(left, (barHeight - kHeaderTitleHeight) / 2, titleWidth + kHeaderArrowGap + kHeaderArrowSize, kHeaderTitleHeight);
    m_titleLabel->setGeometry(0, 0, titleWidth, kHeaderTitleHeight);
    m_arrow->setGeometry(titleWidth + kHeaderArrowGap, (kHeaderTitleHeight - kHeaderArrowSize) / 2, kHeaderArrowSize, kHeaderArrowSize);
}

#include "moc_QNMWBHeaderView.cpp"
