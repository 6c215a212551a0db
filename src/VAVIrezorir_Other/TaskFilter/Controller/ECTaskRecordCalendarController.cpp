/*
 * Paints a dim layer over the whole page and moves the inherited header and month table across it.
 * Their position lives in m_panelX: viewDidLoad parks it off the right edge, slideTo animates it,
 * and layoutPanel turns it into geometry. Opening and closing both go through slideTo, so a new
 * slide picks up where an interrupted one stopped.
 */
#include "ECTaskRecordCalendarController.h"

#include "ECTaskPagesStyle.h"
#include "PZAnimationClock.h"
#include "QNCalendarControllerHeaderView.h"

#include <QPainter>
#include <QPushButton>
#include <QVariantAnimation>

namespace {
constexpr double kCalendarSheetLeft = 45;
constexpr double kCalendarSheetDim = 0.6;
} // namespace

ECTaskRecordCalendarController::ECTaskRecordCalendarController(QWidget *parent)
    : QNCalendarController(parent)
{
}

ECTaskRecordCalendarController::~ECTaskRecordCalendarController() = default;

void ECTaskRecordCalendarController::viewDidLoad()
{
    QNCalendarController::viewDidLoad();
    // The page's own background would hide the dimmed page below.
    setAutoFillBackground(false);
    setAttribute(Qt::WA_StyledBackground, false);
    // The button fills the sheet, but the header and table are raised above it below, so an open
    // sheet leaves it just the strip on the left for taps.
    m_blankButton = new QPushButton(this);
    m_blankButton->setFlat(true);
    m_blankButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    m_blankButton->setGeometry(rect());
    m_blankButton->show();
    connect(m_blankButton, &QPushButton::clicked, this, [this] { subDismiss(); });
    if (m_panelX < 0)
        m_panelX = width() > 0 ? width() : ECTaskPagesStyle::screenWidth();
    headerView()->raise();
    tableView()->raise();
    layoutPanel();
}

void ECTaskRecordCalendarController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ECTaskPagesStyle::calendarSheetDimColor(int(255 * kCalendarSheetDim)));
}

void ECTaskRecordCalendarController::layoutPanel()
{
    // Negative until viewDidLoad has picked a starting position; there is nothing to place before
    // that.
    if (m_panelX < 0)
        return;
    const int x = int(m_panelX);
    // The width doesn't depend on x, so the panel slides without being resized: on a page 375 wide
    // it stays 330 wide while x runs from 375 to 45.
    const int panelWidth = width() - int(kCalendarSheetLeft);
    const int headerHeight = headerView()->height();
    headerView()->setGeometry(x, 0, panelWidth, headerHeight);
    tableView()->setGeometry(x, headerHeight, panelWidth, height() - headerHeight);
    if (m_blankButton)
        m_blankButton->setGeometry(rect());
}

void ECTaskRecordCalendarController::slideTo(double x, std::function<void()> done)
{
    // An animation stopped early doesn't emit finished, so its done is dropped. That is what keeps
    // a sheet reopened in mid-close from being hidden afterwards.
    if (m_slide)
        m_slide->stop();
    m_slide = new QVariantAnimation(this);
    m_slide->setDuration(ECTaskPagesStyle::kSlideMs);
    m_slide->setEasingCurve(PZAnimationClock::easeInOut());
    m_slide->setStartValue(m_panelX);
    m_slide->setEndValue(x);
    connect(m_slide, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        m_panelX = value.toDouble();
        layoutPanel();
    });
    QVariantAnimation *slide = m_slide;
    connect(m_slide, &QVariantAnimation::finished, this, [this, slide, done] {
        // The animation deletes itself once stopped, so the pointer is cleared here; otherwise the
        // next slideTo would call stop() on a dead object.
        if (m_slide == slide)
            m_slide = nullptr;
        if (done)
            done();
    });
    m_slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECTaskRecordCalendarController::showStartAnimate()
{
    QWidget::show();
    raise();
    setSwipeWatching(true);
    slideTo(kCalendarSheetLeft, {});
}

void ECTaskRecordCalendarController::showEndAnimate()
{
    setSwipeWatching(false);
    // Told before the slide starts, so the opener can restore its own controls while the panel is
    // still leaving; hiding waits for the end of the slide.
    if (m_callBackBlock)
        m_callBackBlock();
    slideTo(width(), [this] { hide(); });
}

void ECTaskRecordCalendarController::subDismiss()
{
    showEndAnimate();
}

#include "moc_ECTaskRecordCalendarController.cpp"
