#include "ECOrderDetailSignScanController.h"

#include "QNNavigationViewController.h"

ECOrderDetailSignScanController::ECOrderDetailSignScanController(QWidget *parent)
    : QNBaseScanController(parent)
{
}

void ECOrderDetailSignScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setTitle(QStringLiteral("扫码录入"));
    setScanHint(QStringLiteral("扫描二维码录入信息"));
}

void ECOrderDetailSignScanController::scanResultWithText(const QString &text)
{
    // The remark is the merchant's own note: the scanned text itself is not logged.
    if (scanSnoBlock)
        scanSnoBlock(text);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}
