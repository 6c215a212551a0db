#include "PZPopTemporarilyClosedApi.h"

#include "PZMiniAppApi.h"
#include "QNTemporailyClosedView.h"

void PZPopTemporarilyClosedApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler)
{
    // Like the closed-store answer of a request: the notice only, no answer to the page.
    const QString message = PZMiniAppApi::vueParamsOf(params).value(QStringLiteral("errmsg")).toString();
    QNTemporailyClosedView::temporarilyClosedViewWithMessage(message).show();
}

#include "moc_PZPopTemporarilyClosedApi.cpp"
