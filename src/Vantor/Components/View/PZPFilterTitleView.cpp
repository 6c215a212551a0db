/*
 * Draws a title pill whose arrow turns half a turn for a new title or a tap. Both setTitle and tap
 * go through arrowRatate, which moves the target angle and starts the animation; the animation's
 * values reach showArrowAt, which redraws the arrow and remembers the angle shown. layoutParts
 * places the label, button and arrow from the label's width.
 */
#include "PZPFilterTitleView.h"

#include "PZAnimationClock.h"
#include "PZPComponentsStyle.h"
#include "QNImageAsset.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPixmap>
#include <QTransform>
#include <QVariantAnimation>

namespace {
// Left to right: a label 60 wide ends at 12 + 60 = 72, and the button starts at 72 + 10 = 82, with
// 6 more after its 20.
constexpr int kFilterTitleX = 12;
constexpr int kFilterButtonSide = 20;
constexpr int kFilterButtonGap = 10;
constexpr int kFilterArrowSide = 10;
constexpr int kFilterTrailing = 6;
constexpr int kFilterHeight = 32;
constexpr double kFilterTurnSeconds = 0.25;
} // namespace

PZPFilterTitleView::PZPFilterTitleView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("pzp_filterTitleView"));
    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("pzp_filterContent"));
    m_contentView->setAttribute(Qt::WA_StyledBackground);
    // Covers the children too, so clicks on the label or the button reach this view's own release
    // handler.
    m_contentView->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_contentView->setStyleSheet(QStringLiteral("#pzp_filterContent { background: #%1; border-radius: 15px; }")
                                     .arg(QLatin1String(PZPComponentsStyle::kFilterPill)));
    m_titleLabel = new QLabel(m_contentView);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    QFont font = m_titleLabel->font();
    font.setPixelSize(16);
    m_titleLabel->setFont(font);
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(PZPComponentsStyle::kFilterTitle)));
    m_ivContentView = new QWidget(m_contentView);
    m_ivContentView->setObjectName(QStringLiteral("pzp_filterButton"));
    m_ivContentView->setAttribute(Qt::WA_StyledBackground);
    m_ivContentView->setFixedSize(kFilterButtonSide, kFilterButtonSide);
    m_ivContentView->setStyleSheet(QStringLiteral("#pzp_filterButton { background: #%1; border-radius: %2px; }")
                                       .arg(QLatin1String(PZPComponentsStyle::kFilterButton))
                                       .arg(kFilterButtonSide / 2));
    m_iv = new QLabel(m_ivContentView);
    m_iv->setFixedSize(kFilterArrowSide, kFilterArrowSide);
    m_iv->setAlignment(Qt::AlignCenter);
    m_turn = new QVariantAnimation(this);
    m_turn->setEasingCurve(PZAnimationClock::easeInOut());
    connect(m_turn, &QVariantAnimation::valueChanged, this, [this](const QVariant &angle) { showArrowAt(angle.toDouble()); });
    // Draws the arrow at its starting angle before the first turn is set up, so m_shownAngle and
    // the picture agree.
    showArrowAt(0);
    layoutParts();
    arrowRatate();
}

void PZPFilterTitleView::setTitle(const QString &title)
{
    if (!title.isEmpty()) {
        m_title = title;
        m_titleLabel->setText(title);
        layoutParts();
    }
    arrowRatate();
}

// The arrow turns before the callback runs. If the callback calls setTitle, that adds another half
// turn to the target.
void PZPFilterTitleView::tap()
{
    arrowRatate();
    if (tapAction)
        tapAction();
}

// The target grows by 180 and is not wrapped, so the arrow keeps turning the same way. Called with
// 90 shown on the way to 180, it makes the new target 360 and covers the remaining 270 degrees in
// the same time.
void PZPFilterTitleView::arrowRatate()
{
    // From where the arrow stands now, even mid-turn.
    m_turn->stop();
    m_arrowAngle += 180;
    m_turn->setStartValue(m_shownAngle);
    m_turn->setEndValue(double(m_arrowAngle));
    m_turn->setDuration(PZAnimationClock::milliseconds(kFilterTurnSeconds));
    // With no duration there is nothing to animate, so the end angle is drawn directly.
    if (m_turn->duration() <= 0) {
        showArrowAt(m_arrowAngle);
        return;
    }
    m_turn->start();
}

void PZPFilterTitleView::showArrowAt(double angle)
{
    // Recorded even when the picture is missing, since the next turn starts from this angle.
    m_shownAngle = angle;
    const QImage arrow = QNImageAsset::imageNamed(QStringLiteral("pzp_down_arrow"), QSize(kFilterArrowSide, kFilterArrowSide));
    if (arrow.isNull()) {
        m_iv->clear();
        return;
    }
    // Turned about its centre at the picture's own pixel density; a turn between the quarter
    // turns grows the image, so its middle is cut back to the arrow's square. Scaling the
    // high-density picture to the view's point size would draw it at a fraction of that.
    QImage turned = arrow.transformed(QTransform().rotate(angle), Qt::SmoothTransformation);
    // A 10 x 10 arrow turned by 45 degrees becomes about 14 x 14, so the copy starts near (2, 2)
    // and is 10 x 10 again.
    turned = turned.copy((turned.width() - arrow.width()) / 2, (turned.height() - arrow.height()) / 2, arrow.width(),
                         arrow.height());
    // Keeps the arrow's size in points: at density 2, 20 pixels are drawn 10 points wide.
    turned.setDevicePixelRatio(arrow.devicePixelRatio());
    m_iv->setPixmap(QPixmap::fromImage(turned));
}

void PZPFilterTitleView::layoutParts()
{
    // Must come first, because the positions below are derived from the label's new width.
    m_titleLabel->adjustSize();
    const int labelRight = kFilterTitleX + m_titleLabel->width();
    const int buttonX = labelRight + kFilterButtonGap;
    resize(buttonX + kFilterButtonSide + kFilterTrailing, kFilterHeight);
    setMinimumSize(size());
    // Set here as well as in resizeEvent, because Qt holds back the resize event of a hidden
    // widget until it is shown.
    m_contentView->setGeometry(rect());
    m_titleLabel->move(kFilterTitleX, (height() - m_titleLabel->height()) / 2);
    m_ivContentView->move(buttonX, (height() - kFilterButtonSide) / 2);
    m_iv->move((kFilterButtonSide - kFilterArrowSide) / 2, (kFilterButtonSide - kFilterArrowSide) / 2);
    updateGeometry();
}

// When the view is given another size, the pill fills it while the label and button keep the
// places layoutParts gave them.
void PZPFilterTitleView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    m_contentView->setGeometry(rect());
}

void PZPFilterTitleView::mouseReleaseEvent(QMouseEvent *event)
{
    QWidget::mouseReleaseEvent(event);
    // Letting go outside the view cancels the tap.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        tap();
}

#include "moc_PZPFilterTitleView.cpp"
