#include "ECCalendarPopViewController.h"

#include "ECCalendarView.h"
#include "ECContentMaterialHomeStyle.h"
#include "QNLine.h"
#include "ECModalPresentationFilterController.h"
#include "QNLog.h"
#include "QNScreen.h"

#include <QPushButton>

namespace CMHome = ECContentMaterialHomeStyle;

ECCalendarPopViewController::ECCalendarPopViewController(QWidget *parent)
    : QNBaseViewController(parent)
    , m_owner(parent)
{
    setObjectName(QStringLiteral("ECCalendarPopViewController"));
    // Kept by its owner but shown only inside its container.
    hide();
    CMHome::setBackground(this, CMHome::panelBackground());

    m_calendarView = new ECCalendarView(this);
    m_calendarView->setObjectName(QStringLiteral("calendarView"));
    QPointer<ECCalendarPopViewController> guard(this);
    m_calendarView->didSelectedDateBlock = [guard](const QDateTime &start, const QDateTime &end) {
        if (!guard)
            return;
        if (guard->didSelectedDateBlock)
            guard->didSelectedDateBlock(start, end);
        if (guard)
            guard->handleClickCancelBtnAction();
    };

    m_bottomBar = new QWidget(this);
    m_bottomBar->setObjectName(QStringLiteral("calendarBottomBar"));
    CMHome::setBackground(m_bottomBar, CMHome::panelBackground());
    // Half a point along the bar's top: one device pixel.
    m_lineView = new QNLineView(CMHome::barLine(), m_bottomBar);
    m_cancelBtn = new QPushButton(QStringLiteral("取消"), m_bottomBar);
    m_cancelBtn->setObjectName(QStringLiteral("calendarCancelBtn"));
    m_cancelBtn->setFont(CMHome::systemFont(CMHome::kBarButtonFont, true));
    CMHome::setPlate(m_cancelBtn, CMHome::panelBackground(), CMHome::kBarButtonRadius, CMHome::cancelBorder(), CMHome::kBarButtonBorder,
                CMHome::cancelText());
    connect(m_cancelBtn, &QPushButton::clicked, this, &ECCalendarPopViewController::handleClickCancelBtnAction);

    // The panel's size inside its container: the screen less the dimmed strip.
    resize(int(QNScreen::mainScreenWidth()) - ECModalPresentationFilterController::kRestingX,
           int(QNScreen::mainScreenHeight()));
    layoutContent();
}

ECCalendarPopViewController::~ECCalendarPopViewController() = default;

void ECCalendarPopViewController::configStartDate(const std::optional<QDateTime> &startDate,
                                                  const std::optional<QDateTime> &endDate)
{
    m_calendarView->configStartDate(startDate, endDate);
}

void ECCalendarPopViewController::showFromViewController(QWidget *viewController)
{
    // The owner keeps the pop-up for its lifetime, so the container belongs to the owner too: a
    // closed container then goes back to the owner instead of deleting itself with the pop-up.
    // The previous, closed container is dropped once the pop-up has left it.
    if (m_container && m_container->isPresented())
        return;
    QPointer<ECModalPresentationFilterController> previous = m_container;
    if (previous) {
        setParent(m_owner);
        hide();
        delete previous.data();
    }
    auto *container = new ECModalPresentationFilterController(m_owner.data());
    container->hide();
    m_container = container;
    container->setChildController(this);
    container->showFromParentVc(viewController);
}

void ECCalendarPopViewController::handleClickCancelBtnAction()
{
    if (auto *container = qobject_cast<ECModalPresentationFilterController *>(parentWidget()))
        container->dismiss();
}

void ECCalendarPopViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // White over the page background the base sets.
    CMHome::setBackground(this, CMHome::panelBackground());
}

void ECCalendarPopViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutContent();
}

void ECCalendarPopViewController::layoutContent()
{
    const int w = width();
    const int top = int(CMHome::statusBarHeight()) + CMHome::kCalendarTopGap;
    const int bar = int(CMHome::bottomBarHeight());
    const int calendarHeight = qMax(0, height() - bar - top);
    m_calendarView->setGeometry(0, top, w, calendarHeight);
    m_bottomBar->setGeometry(0, top + calendarHeight, w, bar);
    m_lineView->setGeometry(0, 0, w, 1);
    m_cancelBtn->setGeometry(CMHome::kBarButtonSide, CMHome::kBarButtonTop, w - 2 * CMHome::kBarButtonSide, CMHome::kBarButtonHeight);
}

#include "moc_ECCalendarPopViewController.cpp"
