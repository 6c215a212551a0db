/*
 * Lays a back button, a title and a right button over the scanning page and decides how the page
 * is left. Loading builds the bar; the back button then runs the caller's callback or pops the
 * page, and a scanned text goes to the delegate first and then to pzminiCompletionHandler, after
 * which the page closes. From its first showing inside a navigation stack the page listens to that
 * stack and takes itself out once another page covers it.
 */
#include "QNBaseScanController.h"

#include "QNImageAsset.h"
#include "QNLog.h"
#include "QNNavigationViewController.h"
#include "QNScreen.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kBarHeight = 44;
constexpr int kButtonInset = 15;
constexpr int kButtonWidth = 80;
} // namespace

QNBaseScanController::QNBaseScanController(QWidget *parent)
    : QNScanPage(parent)
{
    // The navigation bar stays hidden over the camera.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
}

QNBaseScanController::~QNBaseScanController() { QNLog(QStringLiteral("扫描界面释放了")); }

void QNBaseScanController::setTitle(const QString &title)
{
    // The window title is the stored copy, so a title set before the page loads is kept until
    // viewDidLoad() puts it into the label.
    setWindowTitle(title);
    if (labTitle)
        labTitle->setText(title);
}

void QNBaseScanController::viewDidLoad()
{
    QNScanPage::viewDidLoad();
    addSubViews();
    // labTitle is used unchecked here, so an override of addSubViews() has to create it, for
    // instance by calling the base version.
    labTitle->setText(title());
}

void QNBaseScanController::addSubViews()
{
    const int screenWidth = int(QNScreen::mainScreenWidth());
    auto *bar = new QWidget(this);
    bar->setObjectName(QStringLiteral("scanTopBar"));
    bar->setAttribute(Qt::WA_TranslucentBackground);
    bar->setGeometry(0, 0, screenWidth, kBarHeight); // our window has no status bar above it

    auto *back = new QPushButton(bar);
    back->setObjectName(QStringLiteral("scanBackButton"));
    back->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_navigtionbar_backWhite")))));
    back->setFlat(true);
    back->setGeometry(kButtonInset, 0, kButtonWidth, kBarHeight);
    back->setStyleSheet(QStringLiteral("text-align:left;border:none;background:transparent;"));
    connect(back, &QPushButton::clicked, this, &QNBaseScanController::backEvent);

    rightNavcBarBtn = new QPushButton(bar);
    rightNavcBarBtn->setObjectName(QStringLiteral("scanRightButton"));
    rightNavcBarBtn->setFlat(true);
    rightNavcBarBtn->setGeometry(bar->width() - kButtonInset - kButtonWidth, 0, kButtonWidth, kBarHeight);
    rightNavcBarBtn->setStyleSheet(
        QStringLiteral("color:white;font-size:16px;text-align:right;border:none;background:transparent;"));
    connect(rightNavcBarBtn, &QPushButton::clicked, this, &QNBaseScanController::rightNavcBarButtonDidClickedEvent);

    labTitle = new QLabel(bar);
    labTitle->setObjectName(QStringLiteral("scanTitleLabel"));
    const int titleX = back->geometry().x() + back->width();
    // The title fills the gap between the two buttons, so the right button must be placed first.
    // On a 375 wide bar it runs from 95 to 280, which keeps it centred.
    labTitle->setGeometry(titleX, 0, rightNavcBarBtn->x() - titleX, kBarHeight);
    labTitle->setAlignment(Qt::AlignCenter);
    labTitle->setStyleSheet(QStringLiteral("color:white;font-size:18px;font-weight:bold;"));
}

void QNBaseScanController::scanResultWithText(const QString &text)
{
    QNScanPage::scanResultWithText(text);
    if (pzminiCompletionHandler) {
        pzminiCompletionHandler({{QStringLiteral("code"), text}});
        popSelf();
    }
}

void QNBaseScanController::backEvent()
{
    if (backBtnDidClickedEvent) {
        backBtnDidClickedEvent(this);
        return;
    }
    popSelf();
}

void QNBaseScanController::rightNavcBarButtonDidClickedEvent()
{
    if (rightBtnDidClickedEvent)
        rightBtnDidClickedEvent(this);
}

void QNBaseScanController::popSelf()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void QNBaseScanController::showEvent(QShowEvent *event)
{
    QNScanPage::showEvent(event);
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // A page can be shown many times in the same stack; without this test each showing would add
    // another pair of connections.
    if (!nav || nav == m_watchedNavigation)
        return;
    m_watchedNavigation = nav;
    // Covered by a pushed page: leave the stack once the push has finished, so going back
    // skips the camera. Switching tabs hides the page too, but does not change its stack's
    // top, so it stays.
    const auto leaveWhenCovered = [this] {
        QPointer<QNBaseScanController> guard(this);
        // The check waits for the event loop, so the stack is not rewritten while it is still
        // emitting its signal.
        QTimer::singleShot(0, this, [guard] {
            QNNavigationViewController *stack = guard ? guard->m_watchedNavigation.data() : nullptr;
            // Nothing happens while the page is on top, already gone from the stack, or a
            // transition still runs; in that last case transitionFinished brings the check round
            // again.
            if (!stack || stack->topViewController() == guard || !stack->viewControllers().contains(guard)
                || stack->viewTransitionInProgress())
                return;
            guard->removeSelfFromeNavigationController();
        });
    };
    connect(nav, &QNNavigationViewController::topViewControllerChanged, this, leaveWhenCovered);
    connect(nav, &QNNavigationViewController::transitionFinished, this, leaveWhenCovered);
}

void QNBaseScanController::removeSelfFromeNavigationController()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    QList<QWidget *> pages = nav->viewControllers();
    // The list is set back only if the page was in it; otherwise the stack stays untouched.
    if (pages.removeAll(this) > 0)
        nav->setViewControllers(pages, false);
}

#include "moc_QNBaseScanController.cpp"
