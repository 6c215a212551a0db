/*
 * Passes a decoded text to the caller through a one-shot flag, so repeated reads from the base
 * scanner cannot report or pop twice.
 */
#include "ECScanTrackingSnoController.h"

#include "QNNavigationViewController.h"

ECScanTrackingSnoController::ECScanTrackingSnoController(QWidget *parent)
    : QNBaseScanController(parent)
{
}

void ECScanTrackingSnoController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setTitle(QStringLiteral("快递单号"));
    setScanHint(QStringLiteral("将快递单条形码放入框内，即可自动扫描"));
}

void ECScanTrackingSnoController::scanResultWithText(const QString &text)
{
    if (m_handed)
        return;
    // Set before stopScan and the block run, so a nested call returns at the check above.
    m_handed = true;
    stopScan();
    if (scanSnoBlock)
        scanSnoBlock(text);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECScanTrackingSnoController.cpp"
