/*
 * Runs a range calendar whose header and day table slide over a dimmed ground. showStartAnimate()
 * and showEndAnimate() both go through slidePanel(), which moves the shared value m_panelLeft step
 * by step and calls layoutPanel() after each step, so the parts are placed from that one value. A
 * negative m_panelLeft means that no position is set yet and stands for the full width. A tapped
 * day must pass the length check in clickCalendarAction() before the base class sees it.
 */
#include "ECStatisticsDataOverCalendarController.h"

#include "ECStatisticsFiltrateStyle.h"
#include "ECStatisticsOverlay.h"
#include "QNCalendarControllerHeaderView.h"
#include "QNSVP.h"

#include <QPushButton>
#include <QVariantAnimation>

ECStatisticsDataOverCalendarController::ECStatisticsDataOverCalendarController(QWidget *parent)
    : QNCalendarController(parent)
{
    setObjectName(QStringLiteral("ECStatisticsDataOverCalendarController"));
}

QString ECStatisticsDataOverCalendarController::beyondMaxDaysMessage()
{
    return QStringLiteral("最多选择31天");
}

void ECStatisticsDataOverCalendarController::viewDidLoad()
{
    namespace S = ECStatisticsFiltrateStyle;
    QNCalendarController::viewDidLoad();
    // The dimmed ground is painted; the panel parts start outside, to the right.
    setAutoFillBackground(false);
    m_panelLeft = width();
    // The shared check refuses a second day when the range, both days counted, would be longer
    // than maxDays days.
    viewModel()->maxDays = S::kCalendarMaxDays;
    m_spaceButton = new QPushButton(this);
    m_spaceButton->setObjectName(QStringLiteral("calendarSpaceButton"));
    m_spaceButton->setFlat(true);
    m_spaceButton->setFocusPolicy(Qt::NoFocus);
    m_spaceButton->setStyleSheet(QStringLiteral("background: transparent; border: none;"));
    connect(m_spaceButton, &QPushButton::clicked, this, [this] { btnAction(); });
    m_spaceButton->show();
    // The button fills the whole controller, so it must lie under the header and table; above them
    // it would take their taps and close the calendar.
    m_spaceButton->lower();
    headerView()->raise();
    tableView()->raise();
    layoutPanel();
}

void ECStatisticsDataOverCalendarController::layoutPanel()
{
    namespace S = ECStatisticsFiltrateStyle;
    if (m_spaceButton)
        m_spaceButton->setGeometry(rect());
    if (!isViewLoaded())
        return;
    if (m_panelLeft < 0)
        m_panelLeft = width();
    // At a width of 375 with kPanelLeft at 45 the panel is 330 wide. It keeps that width while
    // sliding, so only its left edge moves.
    const int panelWidth = qMax(0, width() - int(S::kPanelLeft));
    QNCalendarControllerHeaderView *header = headerView();
    const int headerHeight = header->height();
    header->setGeometry(int(m_panelLeft), 0, panelWidth, headerHeight);
    tableView()->setGeometry(int(m_panelLeft), headerHeight, panelWidth, qMax(0, height() - headerHeight));
}

void ECStatisticsDataOverCalendarController::paintEvent(QPaintEvent *)
{
    ECStatisticsOverlay::paintDim(this, ECStatisticsFiltrateStyle::kDimAlpha);
}

void ECStatisticsDataOverCalendarController::showStartAnimate()
{
    if (parentWidget())
        setGeometry(parentWidget()->rect());
    QWidget::show();
    raise();
    setSwipeWatching(true);
    slidePanel(true);
}

void ECStatisticsDataOverCalendarController::showEndAnimate()
{
    setSwipeWatching(false);
    slidePanel(false);
}

void ECStatisticsDataOverCalendarController::btnAction()
{
    showEndAnimate();
}

void ECStatisticsDataOverCalendarController::slidePanel(bool in)
{
    namespace S = ECStatisticsFiltrateStyle;
    m_in = in;
    // Starts from the present edge, so a slide turned round halfway goes on from there: at 200 in
    // a width of 375, sliding out runs from 200 to 375.
    const double from = m_panelLeft < 0 ? width() : m_panelLeft;
    const double to = in ? S::kPanelLeft : width();
    QPointer<ECStatisticsDataOverCalendarController> self(this);
    ECStatisticsOverlay::slide(
        m_slide, this, from, to, S::kCalendarSlideSeconds,
        [self](double left) {
            if (!self)
                return;
            self->m_panelLeft = left;
            self->layoutPanel();
        },
        [self, in] {
            // m_in holds the latest direction. If the calendar was called back in during the slide
            // out, the late finish must not hide it.
            if (self && !in && !self->m_in)
                self->hide();
        });
}

void ECStatisticsDataOverCalendarController::clickCalendarAction(qint64 section, qint64 itemIndex)
{
    namespace S = ECStatisticsFiltrateStyle;
    if (viewModel()->beyondMaxDays(section, itemIndex)) {
        QNSVP::showSVPWithType(S::kToastBelowCentre, beyondMaxDaysMessage(), S::kToastSeconds, true, nullptr);
        return;
    }
    QNCalendarController::clickCalendarAction(section, itemIndex);
}

#include "moc_ECStatisticsDataOverCalendarController.cpp"
