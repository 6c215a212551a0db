/*
 * Opens a titled web page by typed arguments or by a map of named values, and counts script
 * messages instead of acting on them.
 */
#include "ECGoodsDetailWebController.h"
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECGoodsDetailWebController::ECGoodsDetailWebController(QWidget *parent)
    : QNBaseWebViewController(parent)
{
}

// The base's handler is not called, so no message reaches it; only the count changes.
void ECGoodsDetailWebController::didReceiveScriptMessage(const QString &, const QJsonValue &, const QUrl &)
{
    ++m_ignored;
}

ECGoodsDetailWebController *ECGoodsDetailWebController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<ECGoodsDetailWebController>(from, args, animated);
}

ECGoodsDetailWebController::Args ECGoodsDetailWebController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("title", args.title);
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECGoodsDetailWebController::handOffParameters(const QVariantMap &params)
{
    // Own keys before the base's: the order a by-name open has always set them in.
    QStringList taken = qnHandOffParameters(this, params);
    // A key counts as taken if either level used it, so the two lists are joined.
    taken += QNBaseWebViewController::handOffParameters(params);
    return taken;
}

void ECGoodsDetailWebController::setArgs(const Args &args)
{
    // An empty field is skipped, so setting only the title leaves the current address alone.
    if (args.title)
        setTitle(*args.title);
    if (args.webPath)
        setWebPath(*args.webPath);
}

#include "moc_ECGoodsDetailWebController.cpp"
