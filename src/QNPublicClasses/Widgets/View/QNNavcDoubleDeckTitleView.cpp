/*
 * Shows a bold title with an arrow after it and a smaller subtitle below, the whole area acting as
 * one tap target. A left press and release inside the view turns the arrow by half a turn and then
 * calls the click callback. The view can also attach itself to a host, whose resizes it follows
 * through an event filter. The angle drawn lives in the arrow widget, while the angle aimed for
 * lives in the view, so a turn can be interrupted without losing count.
 */
#include "QNNavcDoubleDeckTitleView.h"

#include "PZAnimationClock.h"
#include "QNImageAsset.h"
#include "QNWidgetControlsStyle.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
namespace ControlsStyle = QNWidgetControlsStyle;

constexpr double kDoubleDeckTitleFontSize = 16;
constexpr double kDoubleDeckSubTitleFontSize = 11;
constexpr int kDoubleDeckArrowGap = 4;
// Kept free on both the left and the right of the host.
constexpr int kDoubleDeckHostInset = 100;

// The arrow: its picture drawn about its centre at the current turn.
class DoubleDeckArrowView final : public QWidget
{
public:
    explicit DoubleDeckArrowView(QWidget *parent)
        : QWidget(parent)
        , m_image(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_down_black_28_32")))
    {
        setObjectName(QStringLiteral("imageView"));
        // Presses on the arrow reach the title view below it, which handles the tap.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        // Without a picture the arrow paints nothing but still takes up 14 by 16 in the title row.
        const QSize size = m_image.isNull() ? QSize(14, 16) : m_image.deviceIndependentSize().toSize();
        setFixedSize(size);
    }
    // Degrees clockwise, written by the animation in reset() and read back as the start of the
    // next turn.
    double rotation = 0;

protected:
    void paintEvent(QPaintEvent *) override
    {
        if (m_image.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        // The origin moves to the widget's centre before rotating, and the picture is drawn from
        // minus half its size, so a 14 by 16 picture starts at (-7, -8) and turns in place.
        painter.translate(width() / 2.0, height() / 2.0);
        painter.rotate(rotation);
        const QSizeF size = m_image.deviceIndependentSize();
        painter.drawImage(QRectF(QPointF(-size.width() / 2, -size.height() / 2), size), m_image);
    }

private:
    QImage m_image;
};
} // namespace

QNNavcDoubleDeckTitleView::QNNavcDoubleDeckTitleView(QWidget *parent)
    : QWidget(parent)
{
    // What the view's interface file holds: the title with the arrow after it, the subtitle
    // below, both centred.
    setObjectName(QStringLiteral("QNNavcDoubleDeckTitleView"));
    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(ControlsStyle::systemFont(kDoubleDeckTitleFontSize, true));
    m_subTitleLabel = new QLabel(this);
    m_subTitleLabel->setObjectName(QStringLiteral("subTitleLabel"));
    m_subTitleLabel->setTextFormat(Qt::PlainText);
    m_subTitleLabel->setFont(ControlsStyle::systemFont(kDoubleDeckSubTitleFontSize));
    m_subTitleLabel->setAlignment(Qt::AlignCenter);
    // reset() and shownArrowRotation() cast this member back to the arrow class without a check,
    // so it must stay that type.
    m_imageView = new DoubleDeckArrowView(this);

    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);
    auto *titleRow = new QHBoxLayout;
    titleRow->setSpacing(kDoubleDeckArrowGap);
    titleRow->addStretch(1);
    titleRow->addWidget(m_titleLabel);
    titleRow->addWidget(m_imageView, 0, Qt::AlignVCenter);
    titleRow->addStretch(1);
    column->addStretch(1);
    column->addLayout(titleRow);
    column->addWidget(m_subTitleLabel);
    column->addStretch(1);
}

QNNavcDoubleDeckTitleView::~QNNavcDoubleDeckTitleView() = default;

QNNavcDoubleDeckTitleView *QNNavcDoubleDeckTitleView::navcDoubleDeckTitleViewWithTitle(
    const QString &title, const QString &subTitle, bool isShowArrow,
    std::function<void(QNNavcDoubleDeckTitleView *titleView)> onClickedAction)
{
    // Created without a parent: the caller owns it until it is given one, for instance by
    // enSureLocationWithView.
    auto *view = new QNNavcDoubleDeckTitleView;
    view->setTitle(title);
    view->setSubTitle(subTitle);
    view->m_isShowArrow = isShowArrow;
    view->onClilckedAction = std::move(onClickedAction);
    return view;
}

void QNNavcDoubleDeckTitleView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void QNNavcDoubleDeckTitleView::setSubTitle(const QString &subTitle)
{
    m_subTitle = subTitle;
    m_subTitleLabel->setText(subTitle);
}

void QNNavcDoubleDeckTitleView::setTitleColor(const QColor &color)
{
    m_titleColor = color;
    QPalette palette = m_titleLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_titleLabel->setPalette(palette);
}

void QNNavcDoubleDeckTitleView::setSubTitleColor(const QColor &color)
{
    m_subTitleColor = color;
    QPalette palette = m_subTitleLabel->palette();
    palette.setColor(QPalette::WindowText, color);
    m_subTitleLabel->setPalette(palette);
}

double QNNavcDoubleDeckTitleView::shownArrowRotation() const
{
    return static_cast<DoubleDeckArrowView *>(m_imageView)->rotation;
}

QNNavcDoubleDeckTitleView *QNNavcDoubleDeckTitleView::enSureLocationWithView(QWidget *host)
{
    if (!host)
        return this;
    // The old host's filter goes first, so a view moved to another host no longer reacts to the
    // old one's resizes.
    if (m_host)
        m_host->removeEventFilter(this);
    m_host = host;
    setParent(host);
    host->installEventFilter(this);
    placeInHost();
    // setParent hides a widget, so it has to be shown again even if it was visible before the
    // move.
    show();
    return this;
}

void QNNavcDoubleDeckTitleView::placeInHost()
{
    if (!m_host)
        return;
    // A host 375 wide gives a title 175 wide starting at x 100; a host of 200 or less gives width
    // 0.
    const int width = qMax(0, m_host->width() - 2 * kDoubleDeckHostInset);
    setGeometry(kDoubleDeckHostInset, 0, width, m_host->height());
}

bool QNNavcDoubleDeckTitleView::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_host && event->type() == QEvent::Resize)
        placeInHost();
    // The resize is only observed; the host still handles it itself.
    return QWidget::eventFilter(watched, event);
}

void QNNavcDoubleDeckTitleView::reset()
{
    auto *arrow = static_cast<DoubleDeckArrowView *>(m_imageView);
    // Each turn starts from where the arrow is drawn now, so quick taps still alternate.
    if (m_turn)
        m_turn->stop();
    // A turn stopped early does not emit finished, so the arrow still has the angle of its last
    // step.
    const double from = arrow->rotation;
    m_targetRotation = std::fmod(m_targetRotation + 180.0, 360.0);
    // Keeps the second half-turn going forward. The first tap runs from 0 to 180; the second makes
    // the target 0, which is run as 180 to 360. Tapped again at 90, the arrow goes on from 90 to
    // 360. With the arrow still at 0 and a target of 0, there is nothing to turn.
    const double to = m_targetRotation == 0 && from > 0 ? 360.0 : m_targetRotation;
    auto *turn = new QVariantAnimation(this);
    turn->setDuration(ControlsStyle::kArrowTurnMs);
    turn->setEasingCurve(PZAnimationClock::easeInOut());
    turn->setStartValue(from);
    turn->setEndValue(to);
    connect(turn, &QVariantAnimation::valueChanged, arrow, [arrow](const QVariant &value) {
        // Wraps 360 back to 0, so the next turn starts from an angle below 360.
        arrow->rotation = std::fmod(value.toDouble(), 360.0);
        arrow->update();
    });
    // Sets the exact end angle, so rounding in the last step cannot carry over into later turns.
    connect(turn, &QVariantAnimation::finished, arrow, [arrow, to] {
        arrow->rotation = std::fmod(to, 360.0);
        arrow->update();
    });
    turn->start(QAbstractAnimation::DeleteWhenStopped);
    m_turn = turn;
}

void QNNavcDoubleDeckTitleView::titleViewTapAction()
{
    reset();
    // Runs after the turn has started, and nothing here touches the view afterwards.
    if (onClilckedAction)
        onClilckedAction(this);
}

void QNNavcDoubleDeckTitleView::mousePressEvent(QMouseEvent *event)
{
    // Pressing any other button clears the flag, so a tap needs a left press followed by a left
    // release.
    m_pressed = event->button() == Qt::LeftButton;
    event->accept();
}

void QNNavcDoubleDeckTitleView::mouseReleaseEvent(QMouseEvent *event)
{
    if (!m_pressed || event->button() != Qt::LeftButton)
        return;
    m_pressed = false;
    // Dragging off the view before letting go cancels the tap; the flag is already cleared by
    // then, so the next tap needs a new press.
    if (rect().contains(event->position().toPoint()))
        titleViewTapAction();
}

#include "moc_QNNavcDoubleDeckTitleView.cpp"
