/*
 * Adds a scan type strip and a manual entry button to the base scan page and runs its scan cycle.
 * Loading the page requests the scan types, and the controls appear when that request ends, with
 * the strip only on success. A scanned code stops the camera and goes to the view model; success
 * opens the route, failure shows an alert or a toast, and both lead to reset, which restarts the
 * camera after a delay. Asynchronous callbacks hold the page weakly because it may close first.
 */
#include "QNMWBScanController.h"
#include "QNMWBScanHandleController.h"

#include "PZAlertController.h"
#include "PZIphoneAdaptation.h"
#include "PZToastPresenter.h"
#include "QNMWBScanTypeView.h"
#include "QNMWBScanViewModel.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNScreen.h"

#include <QPushButton>
#include <QTimer>

namespace {
constexpr int kHandleButtonWidth = 165;
constexpr int kHandleButtonHeight = 40;
constexpr int kHandleButtonCentreBelowMiddle = 180;
constexpr int kStripHeight = 60;
constexpr int kHomeIndicator = 34;
} // namespace

QNMWBScanController::QNMWBScanController(QWidget *parent)
    : QNBaseScanController(parent)
{
    setTitle(QStringLiteral("扫一扫"));
}

QNMWBScanController::~QNMWBScanController() = default;

QNMWBScanViewModel *QNMWBScanController::viewModel()
{
    // Created on first use and kept, so the type request, the selection and the code requests
    // share one model.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBScanViewModel>(this);
    return m_viewModel.get();
}

QPushButton *QNMWBScanController::handleButton()
{
    // Built on first call. Code that only wants to know whether the button exists must test the
    // member, as placeControls does.
    if (!m_handleButton) {
        using namespace QNMergeWorkBenchStyle;
        m_handleButton = new QPushButton(QStringLiteral("手动输入"), this);
        m_handleButton->setObjectName(QStringLiteral("mwbScanHandleButton"));
        m_handleButton->setFont(QNMergeWorkBenchStyle::font(18, QFont::Bold));
        m_handleButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:20px;}")
                                          .arg(css(kScanButtonText), css(kWhite)));
        connect(m_handleButton, &QPushButton::clicked, this, &QNMWBScanController::handleVerifyAction);
    }
    return m_handleButton;
}

QNMWBScanTypeView *QNMWBScanController::selectedView() const
{
    return m_selectedView;
}

QWidget *QNMWBScanController::selectedContainerView()
{
    if (!m_selectedContainerView) {
        m_selectedContainerView = new QWidget(this);
        m_selectedContainerView->setObjectName(QStringLiteral("mwbScanTypeContainer"));
        m_selectedContainerView->setAttribute(Qt::WA_TranslucentBackground);
    }
    return m_selectedContainerView;
}

void QNMWBScanController::viewDidLoad()
{
    // The base page is set up first, so the loading indicator and controls are added to a finished
    // page.
    QNBaseScanController::viewDidLoad();
    setUp();
}

void QNMWBScanController::setUp()
{
    showLoading();
    QPointer<QNMWBScanController> self(this);
    viewModel()->requestScanTypeWithSuccessBlock(
        [self](const QNMWBScanResponseModel *) {
            if (!self)
                return;
            self->hideLoading();
            self->setUpUI(true);
        },
        [self](bool, const QString &) {
            if (!self)
                return;
            self->hideLoading();
            // Without scan types the page still works: the button appears and codes can be
            // scanned, only the strip is absent.
            self->setUpUI(false);
        });
}

void QNMWBScanController::setUpUI(bool withStrip)
{
    // A child created after its parent is already visible stays hidden until it is shown
    // explicitly.
    handleButton()->show();
    if (withStrip) {
        QNMWBScanViewModel *model = viewModel();
        const QList<QNMWBScanTypeModel> &types = model->getScanTypes();
        // The first type is preselected so that a scan or manual entry has a type before the user
        // taps the strip. An empty list clears the selection, as first() needs at least one
        // element.
        model->setSelectedModel(types.isEmpty() ? std::nullopt : std::optional<QNMWBScanTypeModel>(types.first()));
        QWidget *container = selectedContainerView();
        m_selectedView = new QNMWBScanTypeView(QRect(0, 0, int(QNScreen::mainScreenWidth()), kStripHeight), types,
                                               container);
        QPointer<QNMWBScanController> self(this);
        // Later taps only change the model's selection; handleVerifyAction reads it from there.
        m_selectedView->selectedBlock = [self](const QNMWBScanTypeModel &type) {
            if (self)
                self->viewModel()->setSelectedModel(type);
        };
        m_selectedView->show();
        container->show();
    }
    // The controls may be created after the last resize event, so they are placed once here.
    placeControls();
}

void QNMWBScanController::placeControls()
{
    // Resize events can arrive before the type request ends, so each control is placed only if it
    // already exists; calling the accessors here would create them too early.
    if (m_handleButton) {
        const int cx = width() / 2;
        // On a page 390 wide and 800 high the centre is (195, 580), so the button starts at (113,
        // 560) with integer halves.
        const int cy = height() / 2 + kHandleButtonCentreBelowMiddle;
        m_handleButton->setGeometry(cx - kHandleButtonWidth / 2, cy - kHandleButtonHeight / 2, kHandleButtonWidth,
                                    kHandleButtonHeight);
        m_handleButton->raise();
    }
    if (m_selectedContainerView) {
        // The container is 60 high, or 94 with the home indicator; the strip keeps its 60 at the
        // top, clear of the indicator.
        const int h = kStripHeight + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicator : 0);
        m_selectedContainerView->setGeometry(0, height() - h, width(), h);
        m_selectedContainerView->raise();
    }
}

void QNMWBScanController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    placeControls();
}

void QNMWBScanController::scanResultWithText(const QString &text)
{
    scanResultWithCode(text);
}

void QNMWBScanController::scanResultWithCode(const QString &code)
{
    // Returns before the camera stops, so an empty result leaves scanning undisturbed.
    if (code.isEmpty())
        return;
    // Stopped before the request so that the same code is not read again while the answer is
    // pending.
    stopScan();
    showLoading();
    QPointer<QNMWBScanController> self(this);
    viewModel()->requestCode(
        code, true,
        [self](const QNMWBScanResponseModel *) {
            // The loading indicator stays up here; scanResultSuccessFinished hides it once the
            // route reports back.
            if (self)
                self->scanResultSuccessFinished();
        },
        [self](bool showAsAlert, const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->scanResultFailureFinished(showAsAlert, message);
        });
}

void QNMWBScanController::scanResultSuccessFinished()
{
    QPointer<QNMWBScanController> self(this);
    viewModel()->openResponseRoute([self] {
        if (self)
            self->hideLoading();
    });
    // The camera comes back for the next code while the route opens.
    reset();
}

void QNMWBScanController::scanResultFailureFinished(bool showAsAlert, const QString &errorMessage)
{
    if (showAsAlert) {
        QPointer<QNMWBScanController> self(this);
        // With an alert the restart waits for the user's answer; after a toast it is scheduled at
        // once.
        PZAlertController::alertWithMessage(errorMessage, QString(), QStringLiteral("我知道了"),
                                            [self](PZButton *, int) {
                                                if (self)
                                                    self->reset();
                                            });
        return;
    }
    PZToastPresenter::makeToastWithMessage(errorMessage);
    reset();
}

void QNMWBScanController::reset()
{
    // Held weakly: a page closed (or covered) meanwhile keeps its camera off.
    QPointer<QNMWBScanController> self(this);
    QTimer::singleShot(kRestartDelayMs, this, [self] {
        // Visibility is tested when the delay ends, not when it starts, because the opened route
        // may have covered the page by then.
        if (self && self->isVisible())
            self->startScan();
    });
}

void QNMWBScanController::handleVerifyAction()
{
    QNMWBScanHandleController::Args args;
    // With no type selected the manual entry page opens with default arguments.
    if (const std::optional<QNMWBScanTypeModel> type = viewModel()->selectedModel()) {
        args.entryKey = type->scanTypeStr;
        args.title = type->scanTypeTitle;
    }
    QNMWBScanHandleController::open(this, args);
}

void QNMWBScanController::removeSelfFromeNavigationController()
{
    // The page stays reachable under the manual entry and the opened route: only the camera stops.
    stopScan();
}

#include "moc_QNMWBScanController.cpp"
