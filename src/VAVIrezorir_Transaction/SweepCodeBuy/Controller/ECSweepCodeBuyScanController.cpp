/*
 * Reads a code with the scanner and looks its order up. A decoded text arrives in
 * scanResultWithText and goes unchanged to scanResultWithCode, which stops the scanner, asks the
 * view model and either opens the verification page or shows an alert and scans again. The
 * m_looking flag spans the whole request, so codes that arrive meanwhile are dropped. The bottom
 * bar leads to manual entry, reusing an entry page directly below this one.
 */
#include "ECSweepCodeBuyScanController.h"

#include "QNPageOpen.h"

#include "ECPVerificationStyle.h"
#include "ECSweepCodeBuyMacualController.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECSweepCodeVerificationController.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"

#include <QPointer>
#include <QPushButton>


ECSweepCodeBuyScanController::Args ECSweepCodeBuyScanController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // No parameter is read from the map, so none is reported as taken.
    if (taken)
        taken->clear();
    return args;
}

QStringList ECSweepCodeBuyScanController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSweepCodeBuyScanController::setArgs(const Args &args)
{
    // Without a store in the arguments the page keeps the one it already has.
    if (args.store)
        store = *args.store;
}

ECSweepCodeBuyScanController::ECSweepCodeBuyScanController(QWidget *parent) : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("ECSweepCodeBuyScanController"));
    setTitle(QStringLiteral("扫码购核销"));
}

ECSweepCodeBuyScanController::~ECSweepCodeBuyScanController() = default;

ECSweepCodeBuyViewModel *ECSweepCodeBuyScanController::viewModel()
{
    // Built on first use and owned by the page; later calls return the same object, so the code
    // set on it is what the next request sees.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
    return m_viewModel.get();
}

void ECSweepCodeBuyScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    namespace S = ECPVerificationStyle;
    setScanHint(QStringLiteral("扫描客户出示的核销二维码"));
    m_bottonBgView = new QWidget(this);
    m_bottonBgView->setObjectName(QStringLiteral("sweepCodeBottomBar"));
    m_bottonBgView->setAutoFillBackground(true);
    S::setBackground(m_bottonBgView, S::hex(S::kWhite));
    m_handVerificationBtn = new QPushButton(QStringLiteral("手动核销"), m_bottonBgView);
    m_handVerificationBtn->setObjectName(QStringLiteral("handVerificationBtn"));
    m_handVerificationBtn->setFlat(true);
    m_handVerificationBtn->setFont(S::systemFont(S::kSweepBottomFontSize));
    m_handVerificationBtn->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:none;}")
                                             .arg(S::hex(S::kWhite).name(), S::theme(S::kMainOneId).name()));
    connect(m_handVerificationBtn, &QPushButton::clicked, this, [this] { handVerificationEvent(); });
    placeBottomBar();
}

void ECSweepCodeBuyScanController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    placeBottomBar();
}

void ECSweepCodeBuyScanController::placeBottomBar()
{
    // A resize can come before viewDidLoad has created the bar.
    if (!m_bottonBgView)
        return;
    namespace S = ECPVerificationStyle;
    // On phones with a home indicator the bar grows by that strip, but the button keeps the plain
    // bar height, so its label stays above the indicator and the strip shows only the background.
    const int barHeight = S::kSweepBottomBarHeight + (PZIphoneAdaptation::isIPhoneX() ? S::kHomeIndicator : 0);
    m_bottonBgView->setGeometry(0, height() - barHeight, width(), barHeight);
    m_handVerificationBtn->setGeometry(0, 0, width(), S::kSweepBottomBarHeight);
    // Keeps the bar on top of its sibling widgets, which would otherwise cover it and take its
    // clicks.
    m_bottonBgView->raise();
}

void ECSweepCodeBuyScanController::removeSelfFromeNavigationController()
{
    // Stays: the verification page comes back here, and the manual entry may pop back to it.
}

void ECSweepCodeBuyScanController::scanResultWithText(const QString &text)
{
    // Not the base's handling: the text is this page's to look up.
    scanResultWithCode(text);
}

void ECSweepCodeBuyScanController::scanResultWithCode(const QString &code)
{
    // One lookup at a time: the reader pauses after a code, but a second hand-off must not push twice.
    if (m_looking)
        return;
    // Set before the request goes out. Each callback has to clear it, or the page would ignore
    // every later code.
    m_looking = true;
    stopScan();
    viewModel()->code = code;
    // Guards against an answer that arrives after the page was destroyed; the callbacks then do
    // nothing.
    QPointer<ECSweepCodeBuyScanController> self(this);
    viewModel()->checkOrderSuccessBlock(
        [self](const ECOrderModelPtr &order) {
            if (!self)
                return;
            self->m_looking = false;
            ECSweepCodeVerificationController::open(self, order, self->store);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->m_looking = false;
            QNAlertView::ask(
                [self](int) {
                    // Scanning resumes on closing the alert, not on the failure itself, so the
                    // same code still in view does not raise a second alert behind the first.
                    if (self)
                        self->startScan();
                },
                QString(), message, QString(), {QStringLiteral("我知道了")});
        });
}

void ECSweepCodeBuyScanController::handVerificationEvent()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    const qsizetype index = pages.indexOf(this);
    // Requiring an index above 0 covers both a page that is not in the stack (-1) and one at the
    // bottom (0), where index - 1 would be out of range. For a stack of home, entry, scan the
    // index is 2, the page at 1 is the entry, and a pop returns to it.
    if (index > 0 && qobject_cast<ECSweepCodeBuyMacualController *>(pages.at(index - 1))) {
        nav->popViewControllerAnimated(true);
        return;
    }
    auto *manual = new ECSweepCodeBuyMacualController;
    // Handed over before the push, so the entry page works for the same store from the start.
    manual->store = store;
    QNJumpVCViewModel::pushPage(this, manual, true,
                                QStringLiteral("ECSweepCodeBuyMacualController"));
}

#include "moc_ECSweepCodeBuyScanController.cpp"
