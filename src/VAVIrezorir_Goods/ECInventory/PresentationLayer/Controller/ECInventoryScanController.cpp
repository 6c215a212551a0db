/*
 * Takes a read code from the scanner base class, passes it to the search page that is waiting for
 * it, then pops itself off the navigation stack. Opening runs through Args, whose search page
 * reference is filled in by setArgs() and read again when a code arrives. An empty code restarts
 * the scan instead of closing the page.
 */
#include "ECInventoryScanController.h"

#include "ECInventorySearchController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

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
    // qobject_cast yields null for null or for an object of another class, so such a hand-over
    // also clears an earlier reference.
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
    // The search page may have been destroyed while this page was scanning; the code is then
    // dropped and this page still closes.
    if (m_searchController)
        m_searchController->setScanKey(code);
    handVerificationEvent();
}

void ECInventoryScanController::handVerificationEvent()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECInventoryScanController *ECInventoryScanController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECInventoryScanController>(from, args, animated);
}

ECInventoryScanController::Args ECInventoryScanController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("searchController", args.searchController);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECInventoryScanController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECInventoryScanController::setArgs(const Args &args)
{
    // An unset field keeps the present reference, while a set field holding null clears it.
    if (args.searchController)
        setSearchController(*args.searchController);
}

#include "moc_ECInventoryScanController.cpp"
