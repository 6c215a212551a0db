/*
 * Turns a scan result into text for whoever set scanSnoBlock, then takes the page off its
 * navigation stack.
 */
#include "ECOrderDetailSignScanController.h"

#include "QNLog.h"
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
    QNLog(QStringLiteral("scan:%1").arg(text));
    // With no block set the text goes nowhere, but the page still pops.
    if (scanSnoBlock)
        scanSnoBlock(text);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECOrderDetailSignScanController.cpp"
