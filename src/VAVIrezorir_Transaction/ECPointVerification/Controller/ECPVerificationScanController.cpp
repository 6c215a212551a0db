/*
 * Turns each scanned text into a check against the store's self-pickup orders. The base delivers
 * the text to scanResultWithText, and scanResultWithCode stops the reader and sends the code down
 * one of two paths, batch record or order search, as the view model classifies it. Success opens
 * the next page with the same store, and failure shows an alert whose answer restarts the reader.
 * The m_checking flag spans the whole request, so every outcome has to clear it. The manual entry
 * is reached through the bar button.
 */
#include "ECPVerificationScanController.h"

#include "ECVerificationOrderPageController.h"
#include "ECAlertController.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECPVerificationController.h"
#include "ECPVerificationManualController.h"
#include "QNAlertView.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNPageOpen.h"

#include <QPointer>
#include <QPushButton>

ECPVerificationScanController *ECPVerificationScanController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECPVerificationScanController>(from, args, animated);
}

ECPVerificationScanController::ECPVerificationScanController(QWidget *parent) : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("ECPVerificationScanController"));
    setTitle(QStringLiteral("自提核销"));
}

ECPVerificationScanController::~ECPVerificationScanController() = default;

ECPVerificationCheckViewModel *ECPVerificationScanController::viewModel()
{
    // One model serves all scans of this page; each new code overwrites the previous one in it.
    if (!m_viewModel)
        m_viewModel = ECPVerificationCheckViewModel::viewModelWithVC(this);
    return m_viewModel.get();
}

void ECPVerificationScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setScanHint(QStringLiteral("扫描客户的自提订单二维码"));
    rightNavcBarBtn->setText(QStringLiteral("手动核销"));
}

void ECPVerificationScanController::removeSelfFromeNavigationController()
{
    // Stays: the pages it opens come back here, and the manual entry may pop back to it.
}

void ECPVerificationScanController::scanResultWithText(const QString &text)
{
    // Not the base's handling: the text is this page's to check.
    scanResultWithCode(text);
}

void ECPVerificationScanController::reStartDevice()
{
    startScan();
}

void ECPVerificationScanController::scanResultWithCode(const QString &code)
{
    // One code at a time: the reader pauses after a code, but a second hand-off must not push twice.
    if (m_checking)
        return;
    m_checking = true;
    stopScan();
    showLoading();
    ECPVerificationCheckViewModel *model = viewModel();
    model->setCode(code);
    QPointer<ECPVerificationScanController> self(this);
    // isBatch() takes no argument and judges the code held by the model, so setCode has to come
    // first.
    if (model->isBatch()) {
        model->queryOrderDetailSuccessBlock(
            [self](const ECPVerificationCheckModelPtr &record) {
                if (!self)
                    return;
                self->m_checking = false;
                self->hideLoading();
                ECPVerificationController::open(self, record, self->store);
            },
            [self](const QString &message) {
                if (!self)
                    return;
                self->m_checking = false;
                self->hideLoading();
                // The reader was stopped before the query, so it is started again from the alert's
                // answer; without that the page would stay idle after a failed batch check.
                QNAlertView::ask(
                    [self](int) {
                        if (self)
                            self->reStartDevice();
                    },
                    QString(), message, QString(), {QStringLiteral("我知道了")});
            });
        return;
    }
    // Set on each search, because the model is reused and the scanned text is to be looked up as a
    // code, not as a phone number.
    model->setSearchPhone(false);
    model->querySelfPickupOrderListSuccessBlock(
        [self, code](const QList<QNBaseModelPtr> &) {
            if (!self)
                return;
            self->m_checking = false;
            self->hideLoading();
            // The query can succeed and still find no orders; that ends in the same restarting
            // alert as a failure.
            if (!self->viewModel()->checkHasVerificationDateList()) {
                self->showAlertControllerWithMsg(QStringLiteral("未查询到订单信息，请确认二维码是否正确"));
                return;
            }
            ECVerificationOrderPageController::open(self, {code, self->viewModel()->selfPickupMobile(), false, self->store});
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->m_checking = false;
            self->hideLoading();
            self->showAlertControllerWithMsg(message);
        });
}

void ECPVerificationScanController::showAlertControllerWithMsg(const QString &message)
{
    QPointer<ECPVerificationScanController> self(this);
    // The restart hangs on the alert's callback and not on showing it, so no new code is read
    // while the message is open. The page may be gone by then, hence the guarded pointer.
    ECAlertController *alert = ECAlertController::alertControllerWithTitle(
        QString(), message, QStringLiteral("我知道了"), 2, [self](qint64) {
            if (self)
                self->reStartDevice();
        });
    alert->showFromParentVC(this);
}

void ECPVerificationScanController::rightNavcBarButtonDidClickedEvent()
{
    handVerificationEvent();
}

void ECPVerificationScanController::handVerificationEvent()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    const QList<QWidget *> pages = nav->viewControllers();
    const qsizetype index = pages.indexOf(this);
    // Testing for more than 0 rules out both a page missing from the stack (-1) and one with
    // nothing below it (0), so index - 1 is valid. In list, manual, scan the index is 2 and entry
    // 1 is the manual page, so this page is popped; in list, scan a new manual entry is pushed.
    if (index > 0 && qobject_cast<ECPVerificationManualController *>(pages.at(index - 1))) {
        nav->popViewControllerAnimated(true);
        return;
    }
    // The aggregation flag keeps its default of false, so the scan button of this manual entry
    // pushes a scan page and does not replace the entry.
    auto *manual = new ECPVerificationManualController;
    manual->store = store;
    QNJumpVCViewModel::pushPage(this, manual, true,
                                QStringLiteral("ECPVerificationManualController"));
}

#include "moc_ECPVerificationScanController.cpp"
