#include "ECNRGoodsScanController.h"

#include "ECNRGoodsSearchController.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECNRGoodsScanController::ECNRGoodsScanController(QWidget *parent)
    : QNBaseScanController(parent)
{
}

QObject *ECNRGoodsScanController::searchControllerObject() const
{
    return m_searchController.data();
}

void ECNRGoodsScanController::setSearchControllerObject(QObject *controller)
{
    // Only a search page is taken; anything else handed in by name is ignored.
    m_searchController = qobject_cast<ECNRGoodsSearchController *>(controller);
}

void ECNRGoodsScanController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setTitle(QStringLiteral("搜索商品"));
    setScanHint(QStringLiteral("扫描商品条码"));
}

void ECNRGoodsScanController::scanResultWithText(const QString &text)
{
    // The code stays with the search page: neither the base's delegate nor its completion
    // handler hears of it.
    scanResultWithCode(text);
}

void ECNRGoodsScanController::scanResultWithCode(const QString &code)
{
    if (m_handed)
        return;
    if (code.isEmpty()) {
        QNSVP::showSVPWithType(2, QStringLiteral("扫描内容为空"), 2.0, true, nullptr);
        return;
    }
    // The first code only: pictures read while the page leaves are ignored.
    m_handed = true;
    stopScan();
    if (m_searchController)
        m_searchController->setScanKey(code);
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

ECNRGoodsScanController *ECNRGoodsScanController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECNRGoodsScanController>(from, args, animated);
}

ECNRGoodsScanController::Args ECNRGoodsScanController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("searchController", args.searchController);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECNRGoodsScanController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECNRGoodsScanController::setArgs(const Args &args)
{
    if (args.searchController)
        setSearchControllerObject(*args.searchController);
}

#include "moc_ECNRGoodsScanController.cpp"
