/*
 * Lays out the scan page's controls and turns an accepted code, or a tap on the manual button,
 * into a page opened through CTMediator_VAVIrezorir. The switcher reports the chosen kind into
 * m_currentType, which both paths read; the view model derives a Route from it and route() makes
 * the matching mediator call. Scanning is started when the page is shown and again after a code
 * that leads nowhere, and is stopped before a result page opens.
 */
#include "ECGuideWorkBenchScanController.h"

#include "CTMediator.h"
#include "CTMediator_VAVIrezorir.h"
#include "ECGuideSubPagesStyle.h"
#include "ECGuideWorkBenchScanTypeView.h"
#include "QNLog.h"
#include "QNScreen.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>

ECGuideWorkBenchScanController *ECGuideWorkBenchScanController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGuideWorkBenchScanController>(from, args, animated);
}

ECGuideWorkBenchScanController::ECGuideWorkBenchScanController(QWidget *parent) : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("guideScan"));
}

ECGuideWorkBenchScanController::~ECGuideWorkBenchScanController() = default;

// Made on first use and owned by the page, so the returned pointer must not outlive it.
ECGuideWorkBenchScanViewModel *ECGuideWorkBenchScanController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGuideWorkBenchScanViewModel>(this);
    return m_viewModel.get();
}

// Made on first use without a parent; addScanTypeView puts it into its host, which then deletes it
// as its child.
ECGuideWorkBenchScanTypeView *ECGuideWorkBenchScanController::scanTypeView()
{
    if (!m_scanTypeView) {
        m_scanTypeView = new ECGuideWorkBenchScanTypeView;
        m_scanTypeView->resize(int(QNScreen::mainScreenWidth()), 60);
        QPointer<ECGuideWorkBenchScanController> self(this);
        // Has to be set before the kinds are handed over, because the switcher reports the first
        // kind at once. A tapped kind is reported twice, at the tap and on arrival, so the block
        // must bear repeating.
        m_scanTypeView->setSelectType([self](const ECGuideWorkBenchScanModel &kind) {
            if (self)
                self->m_currentType = kind.currentType;
        });
    }
    return m_scanTypeView;
}

void ECGuideWorkBenchScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    using namespace ECGuideSubPagesStyle;
    m_scanTypeViewBgView = new QWidget(this);
    m_scanTypeViewBgView->setObjectName(QStringLiteral("guideScanTypeHost"));
    m_scanTypeViewBgView->setAttribute(Qt::WA_TranslucentBackground);
    m_manualInputButton = new QPushButton(QStringLiteral("手动输入"), this);
    m_manualInputButton->setObjectName(QStringLiteral("guideScanManual"));
    m_manualInputButton->setFont(regular(14));
    m_manualInputButton->setStyleSheet(QStringLiteral("QPushButton { background: transparent; color: %1; border: 1px solid %1; border-radius: 16px; }")
                                           .arg(css(theme("kMain_white"))));
    connect(m_manualInputButton, &QPushButton::clicked, this, [this] { manualInputAction(); });
    // Where no camera gives a picture, the code is typed.
    m_codeInput = new QLineEdit(this);
    m_codeInput->setObjectName(QStringLiteral("guideScanCode"));
    m_codeInput->setPlaceholderText(QStringLiteral("输入码"));
    // QLineEdit cuts pasted text to this length too; a code from the camera does not pass through
    // this field.
    m_codeInput->setMaxLength(ECGuideWorkBenchScanViewModel::kMaxCodeLength);
    m_codeInput->setFont(regular(14));
    m_codeInput->setStyleSheet(QStringLiteral("QLineEdit { background: white; border: none; border-radius: 4px; padding: 0 8px; }"));
    m_codeConfirmButton = new QPushButton(QStringLiteral("确定"), this);
    m_codeConfirmButton->setObjectName(QStringLiteral("guideScanCodeConfirm"));
    m_codeConfirmButton->setFont(regular(14));
    m_codeConfirmButton->setStyleSheet(QStringLiteral("QPushButton { background: %1; color: white; border: none; border-radius: 4px; }")
                                           .arg(css(theme("kMain_one"))));
    const auto submitTyped = [this] {
        const QString code = m_codeInput->text();
        // Cleared before the code is judged, so a refused code has to be typed again. The text was
        // copied first for that reason.
        m_codeInput->clear();
        scanResultWithCode(code);
    };
    connect(m_codeConfirmButton, &QPushButton::clicked, this, submitTyped);
    connect(m_codeInput, &QLineEdit::returnPressed, this, submitTyped);
    addScanTypeView();
    placeControls();
    // Qt leaves children added to an already visible parent hidden until they are shown
    // explicitly.
    m_scanTypeViewBgView->show();
    m_manualInputButton->show();
    m_codeInput->show();
    m_codeConfirmButton->show();
}

void ECGuideWorkBenchScanController::addScanTypeView()
{
    scanTypeView()->setParent(m_scanTypeViewBgView);
    // Changing the parent hides a widget, so it is shown again here.
    scanTypeView()->show();
    // Sets m_currentType before returning if there is at least one kind; with an empty list it
    // stays unset and no code is routed.
    scanTypeView()->updateTypeInofoArr(viewModel()->typesArray());
}

// On a 375 by 667 page the switcher lies at y 467 to 527, the input at x 20 to 275 and its button
// at x 285 to 355, both from y 537, and the manual button at x 127, y 587.
void ECGuideWorkBenchScanController::placeControls()
{
    // A resize may come before viewDidLoad has made the controls; the host stands for all of them.
    if (!m_scanTypeViewBgView)
        return;
    const int w = width() > 0 ? width() : int(QNScreen::mainScreenWidth());
    const int h = height() > 0 ? height() : int(QNScreen::mainScreenHeight());
    m_scanTypeViewBgView->setGeometry(0, h - 200, w, 60);
    scanTypeView()->setGeometry(0, 0, w, 60);
    m_codeInput->setGeometry(20, h - 130, w - 120, 36);
    m_codeConfirmButton->setGeometry(w - 90, h - 130, 70, 36);
    m_manualInputButton->setGeometry((w - 120) / 2, h - 80, 120, 32);
    // Raised at each placement so that siblings added or raised since do not cover the controls.
    m_scanTypeViewBgView->raise();
    m_codeInput->raise();
    m_codeConfirmButton->raise();
    m_manualInputButton->raise();
}

void ECGuideWorkBenchScanController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    placeControls();
}

void ECGuideWorkBenchScanController::showEvent(QShowEvent *event)
{
    QNBaseScanController::showEvent(event);
    // Qt marks the widget visible before it sends this event, so the test in restartScan passes.
    restartScan();
}

// Does nothing while the page is hidden, as it may be when a result page's callback comes; the
// next showEvent then starts the scan.
void ECGuideWorkBenchScanController::restartScan()
{
    if (isVisible())
        startScan();
}

void ECGuideWorkBenchScanController::removeSelfFromeNavigationController()
{
    // The scanner stays under its result pages, so going back scans again.
    stopScan();
}

void ECGuideWorkBenchScanController::scanResultWithText(const QString &text)
{
    scanResultWithCode(text);
}

void ECGuideWorkBenchScanController::scanResultWithCode(const QString &code)
{
    QNLog(QStringLiteral("扫码结果"));
    const std::optional<QString> accepted = ECGuideWorkBenchScanViewModel::acceptedCode(code);
    if (!accepted || !m_currentType) {
        restartScan();
        return;
    }
    // Stopped before routing, so the camera does not deliver the code again and open a second
    // page.
    stopScan();
    QPointer<ECGuideWorkBenchScanController> self(this);
    const CTMediatorBlock callback = [self](const QVariant &usable) {
        // An empty QVariant also reads as false and restarts the scan. The QPointer covers a
        // callback that comes after this page is gone.
        if (self && !usable.toBool())
            self->restartScan();
    };
    QVariantMap params{{QStringLiteral("showReslutCallBack"), QVariant::fromValue(callback)},
                       {QStringLiteral("code"), *accepted}};
    const auto routeTo = ECGuideWorkBenchScanViewModel::scannedRoute(qint64(*m_currentType), *accepted);
    if (routeTo == ECGuideWorkBenchScanViewModel::Route::PurchaseGoodsSearchManual) {
        // The goods search gets the code under both keys; manualInputAction opens its page with
        // aggregation but no code.
        params.insert(QStringLiteral("aggregation"), true);
        params.insert(QStringLiteral("scanCode"), *accepted);
    }
    if (routeTo == ECGuideWorkBenchScanViewModel::Route::None) {
        // The scan was stopped above, so without this the page would stay idle.
        restartScan();
        return;
    }
    route(routeTo, params);
}

// Passes no callback, unlike a scanned code, so scanning does not restart through the opened
// page's answer but when this page is next shown.
void ECGuideWorkBenchScanController::manualInputAction()
{
    QNLog(QStringLiteral("手动输入"));
    if (!m_currentType)
        return;
    QVariantMap params{{QStringLiteral("aggregation"), true}};
    const auto routeTo = ECGuideWorkBenchScanViewModel::manualRoute(qint64(*m_currentType));
    if (routeTo == ECGuideWorkBenchScanViewModel::Route::VerificationDiscountsManual)
        params.insert(QStringLiteral("title"), QStringLiteral("核销优惠券"));
    route(routeTo, params);
}

void ECGuideWorkBenchScanController::route(ECGuideWorkBenchScanViewModel::Route routeTo, const QVariantMap &params)
{
    using Route = ECGuideWorkBenchScanViewModel::Route;
    // There is no default, so a compiler that warns about unhandled enum values can point out a
    // new Route. None opens nothing, which manualInputAction relies on, as it does not test for
    // it.
    switch (routeTo) {
    case Route::PVerificationDetail:
        CTMediator_VAVIrezorir::goToPVerificationDetail(this, params);
        break;
    case Route::VerificationOrderPage:
        CTMediator_VAVIrezorir::gotoVerificationOrderPage(this, params);
        break;
    case Route::PVerificationManual:
        CTMediator_VAVIrezorir::goToPVerificationManual(this, params);
        break;
    case Route::CouponVerificationDetail:
        CTMediator_VAVIrezorir::goToCouponVerificationDetail(this, params);
        break;
    case Route::VerificationDiscountsManual:
        CTMediator_VAVIrezorir::goToVerificationDiscountsManual(this, params);
        break;
    case Route::ScanMyCustomerDetail:
        CTMediator_VAVIrezorir::goToScanMyCustomerDetail(this, params);
        break;
    case Route::SearchCustomerManual:
        CTMediator_VAVIrezorir::goToSearchCustomerManual(this, params);
        break;
    case Route::PurchaseGoodsSearchManual:
        CTMediator_VAVIrezorir::goToPurchaseGoodsSearchManual(this, params);
        break;
    case Route::None:
        break;
    }
}

#include "moc_ECGuideWorkBenchScanController.cpp"
