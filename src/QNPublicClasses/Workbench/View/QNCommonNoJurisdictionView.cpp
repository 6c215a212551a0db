/*
 * Switches between two child panels by kind, scales the whole view in and out of a page, and turns
 * a timer-driven spinner during a retry. A left click on the fail area arrives through the event
 * filter, starts the spinner and then calls refrshEvent; the spinner turns until stopLoging or
 * removeNoJurisdictionView is called. m_timer doubles as the flag for a running retry, and
 * m_animation tracks the latest scale animation so that a removal can stop a show still in
 * progress.
 */
#include "QNCommonNoJurisdictionView.h"

#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "PZScaleEffect.h"
#include "QNLog.h"
#include "QNWorkbenchStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <QVBoxLayout>
#include <QVariantAnimation>

namespace {
// Shared by all instances, so one call to setAnimationsEnabled affects each of them.
bool g_animationsEnabled = true;

QLabel *makeText(const QString &text, QWidget *parent)
{
    auto *label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignCenter);
    label->setWordWrap(true);
    QFont font(QStringLiteral("Noto Sans CJK SC"));
    font.setPixelSize(15);
    label->setFont(font);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, QNWorkbenchStyle::kNoJurisdictionTextColor);
    label->setPalette(palette);
    return label;
}
} // namespace

QNCommonNoJurisdictionView::QNCommonNoJurisdictionView(QWidget *parent)
    : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::white);
    setPalette(palette);
    auto *layout = new QVBoxLayout(this);
    m_labTitle = makeText(QStringLiteral("暂无工作台权限，请联系管理员开通"), this);
    m_labTitle->setObjectName(QStringLiteral("labTitle"));
    layout->addWidget(m_labTitle);
    m_failView = new QWidget(this);
    m_failView->setObjectName(QStringLiteral("failView"));
    auto *failLayout = new QVBoxLayout(m_failView);
    m_imgLoading = new QLabel(m_failView);
    m_imgLoading->setAlignment(Qt::AlignCenter);
    m_imgLoading->setFixedSize(40, 40);
    failLayout->addWidget(m_imgLoading, 0, Qt::AlignHCenter);
    failLayout->addWidget(makeText(QStringLiteral("加载失败，点击重试"), m_failView));
    // The image and text labels leave mouse events unhandled, so Qt passes clicks on them up to
    // m_failView, where this filter sees them.
    m_failView->installEventFilter(this);
    layout->addWidget(m_failView);
    drawLoadingImage();
    setNoJurisdictionType(1);
}

QNCommonNoJurisdictionView::~QNCommonNoJurisdictionView()
{
    qCDebug(qnLog) << "-----  QNCommonNoJurisdictionView  dealloc  ------";
}

void QNCommonNoJurisdictionView::setAnimationsEnabled(bool enabled)
{
    g_animationsEnabled = enabled;
}

// The view returned has no parent until it is shown. The constructor starts it as kind 1, and the
// requested kind then replaces that.
QNCommonNoJurisdictionView *QNCommonNoJurisdictionView::noJurisdictionViewWithNoJurisdictionType(
    int noJurisdictionType, const QString &, std::function<void()> refrshEvent)
{
    auto *view = new QNCommonNoJurisdictionView;
    view->refrshEvent = std::move(refrshEvent);
    view->setNoJurisdictionType(noJurisdictionType);
    return view;
}

// Both panels are hidden first, so a kind other than 0 or 1 leaves only the white background.
void QNCommonNoJurisdictionView::setNoJurisdictionType(int type)
{
    m_noJurisdictionType = type;
    m_labTitle->hide();
    m_failView->hide();
    if (type == 0)
        m_labTitle->show();
    else if (type == 1)
        m_failView->show();
}

void QNCommonNoJurisdictionView::showNoJurisdictionViewInView(QWidget *view)
{
    if (!view || parentWidget() == view)
        return;
    // The view starts below both bars: on a notched phone top is 44 + 44 = 88, so a page 812 high
    // leaves it 724.
    const int statusBar = PZIphoneAdaptation::isIPhoneX() ? kNotchedStatusBarHeight : kStatusBarHeight;
    const int top = statusBar + kNavigationBarHeight;
    const QRect target(0, top, view->width(), view->height() - top);
    setParent(view);
    setGeometry(target);
    // Needed even if the view was visible before, because setParent hides a widget.
    show();
    raise();
    if (!g_animationsEnabled || PZAnimationClock::milliseconds(kAnimationMs / 1000.0) <= 0)
        return;
    // Grows from its centre to full size, its content scaled with it.
    PZScaleEffect::on(this)->setScale(0, 0);
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(PZAnimationClock::milliseconds(kAnimationMs / 1000.0));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(0.0);
    animation->setEndValue(1.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        PZScaleEffect::on(this)->setScale(value.toDouble(), value.toDouble());
    });
    connect(animation, &QVariantAnimation::finished, this, [this] { PZScaleEffect::clear(this); });
    // DeleteWhenStopped destroys the animation by itself; m_animation is a QPointer and then
    // becomes null instead of dangling.
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNCommonNoJurisdictionView::removeNoJurisdictionView()
{
    stopLoging();
    if (m_animation)
        m_animation->stop();
    if (!parentWidget())
        return;
    // Detaching leaves the view alive without a parent, so it can be shown again and no page
    // deletes it.
    auto finish = [this] {
        hide();
        setParent(nullptr);
    };
    if (!g_animationsEnabled || PZAnimationClock::milliseconds(kAnimationMs / 1000.0) <= 0) {
        finish();
        return;
    }
    auto *animation = new QVariantAnimation(this);
    animation->setDuration(PZAnimationClock::milliseconds(kAnimationMs / 1000.0));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(1.0);
    animation->setEndValue(0.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        PZScaleEffect::on(this)->setScale(value.toDouble(), value.toDouble());
    });
    // Back to its normal size once out of its container.
    connect(animation, &QVariantAnimation::finished, this, [this, finish] {
        finish();
        PZScaleEffect::clear(this);
    });
    m_animation = animation;
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void QNCommonNoJurisdictionView::failViewTapEvent()
{
    if (m_timer)
        return; // a retry is running
    // Started before the callback, so a refrshEvent that finishes at once and calls stopLoging
    // finds a timer to stop.
    doingAnimation();
    if (refrshEvent)
        refrshEvent();
}

void QNCommonNoJurisdictionView::doingAnimation()
{
    // A second timer would advance the same counter and turn the image twice as fast.
    if (m_timer)
        return;
    m_timer = new QTimer(this);
    m_timer->setInterval(kLoadingTickMs);
    connect(m_timer, &QTimer::timeout, this, [this] {
        ++m_quarterTurns;
        drawLoadingImage();
    });
    m_timer->start();
}

// Clearing m_timer is what allows the next tap to retry. The counter is reset before drawing so
// that the image returns to its upright position.
void QNCommonNoJurisdictionView::stopLoging()
{
    if (!m_timer)
        return;
    m_timer->stop();
    m_timer->deleteLater();
    m_timer = nullptr;
    m_quarterTurns = 0;
    drawLoadingImage();
}

void QNCommonNoJurisdictionView::drawLoadingImage()
{
    QPixmap pixmap(32, 32);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.translate(16, 16);
    // Only the remainder matters: after 5 ticks the angle is 90 * 1 = 90 degrees. At 100 ms a
    // tick, a full turn takes 400 ms.
    painter.rotate(90.0 * (m_quarterTurns % 4));
    painter.setPen(QPen(QNWorkbenchStyle::kNoJurisdictionSpinnerColor, 3));
    // Qt measures arcs in sixteenths of a degree, so this is three quarters of a circle; the gap
    // makes the turning visible.
    painter.drawArc(QRectF(-12, -12, 24, 24), 0, 270 * 16);
    m_imgLoading->setPixmap(pixmap);
}

bool QNCommonNoJurisdictionView::eventFilter(QObject *watched, QEvent *event)
{
    // Only a left-button release counts as a tap, and returning true ends its handling here. Other
    // events go on to the base class.
    if (watched == m_failView && event->type() == QEvent::MouseButtonRelease
        && static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton) {
        failViewTapEvent();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

#include "moc_QNCommonNoJurisdictionView.cpp"
