/*
 * Runs each decoded text through scanResultWithCode, which holds m_checking from the hand-off
 * until the check answers. The view model carries the code in and the rows out: its code is set
 * before the check starts and its dataSections are read in the success callback. Both callbacks
 * release the flag, but only a refusal starts the reader again.
 */
#include "ECVerificationScanController.h"

#include "ECCouponVerificationController.h"
#include "ECVerificationHomeViewModel.h"
#include "QNAlertView.h"

#include <QPointer>

ECVerificationScanController::ECVerificationScanController(QWidget *parent) : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("ECVerificationScanController"));
    setTitle(QStringLiteral("券核销"));
}

ECVerificationScanController::~ECVerificationScanController() = default;

ECVerificationHomeViewModel *ECVerificationScanController::viewModel()
{
    // Created on first use and then kept, so the check and its success callback work on the same
    // object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECVerificationHomeViewModel>(this);
    return m_viewModel.get();
}

void ECVerificationScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setScanHint(QStringLiteral("扫描客户出示的优惠二维码"));
}

void ECVerificationScanController::scanResultWithText(const QString &text)
{
    // Not the base's handling: the text is this page's to check.
    scanResultWithCode(text);
}

void ECVerificationScanController::scanResultWithCode(const QString &code)
{
    // One check at a time: the reader pauses after a code, but a second hand-off must not push twice.
    if (m_checking)
        return;
    m_checking = true;
    showLoading();
    viewModel()->code = code;
    // The answer may come after the page is gone, so both callbacks hold a guarded pointer and
    // test it before touching the page.
    QPointer<ECVerificationScanController> self(this);
    viewModel()->checkConsumeCouponSuccessBlock(
        [self, code](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            self->m_checking = false;
            ECCouponVerificationController::open(self, {self->viewModel()->dataSections(), code});
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            self->m_checking = false;
            // The alert closes later than this callback runs, so self is tested once more before
            // the reader restarts.
            QNAlertView::ask(
                [self](int) {
                    if (self)
                        self->startScan();
                },
                QString(), message, QString(), {QStringLiteral("我知道了")});
        });
}

#include "moc_ECVerificationScanController.cpp"
