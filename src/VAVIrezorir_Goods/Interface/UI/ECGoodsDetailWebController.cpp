/*
 * A web page that acts on no script message but only counts them.
 */
#include "ECGoodsDetailWebController.h"

ECGoodsDetailWebController::ECGoodsDetailWebController(QWidget *parent)
    : QNBaseWebViewController(parent)
{
}

void ECGoodsDetailWebController::didReceiveScriptMessage(const QString &, const QJsonValue &, const QUrl &)
{
    ++m_ignored;
}
