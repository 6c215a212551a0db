#include "ECInventoryScanController.h"

#include "ECInventorySearchController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

ECInventoryScanController::ECInventoryScanController(QWidget *parent) : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("ECInventoryScanController"));
    setTitle(QStringLiteral("搜索单品"));
}

ECInventoryScanController::~ECInventoryScanController() = default;

QObject *ECInventoryScanController::searchControllerObject() const
{
    return m_searchController.data();
}

void ECInventoryScanController::setSearchController(QObject *searchController)
{
    m_searchController = qobject_cast<ECInventorySearchController *>(searchController);
}

void ECInventoryScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setScanHint(QStringLiteral("扫描商品条码"));
}

void ECInventoryScanController::scanResultWithText(const QString &text)
{
    QNBaseScanController::scanResultWithText(text);
    scanResultWithCode(text);
}

void ECInventoryScanController::scanResultWithCode(const QString &code)
{
    if (code.isEmpty()) {
        QNSVP::showSVPWithType(2, QStringLiteral("扫描内容为空"), 2, true, nullptr);
        startScan();
        return;
    }
    if (m_searchController)
        m_searchController->setScanKey(code);
    handVerificationEvent();
}

void ECInventoryScanController::handVerificationEvent()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}
