// The route table as the app-configuration server delivers it (a JSON array of entries) and
// the addresses looked up in it: virtual addresses with their parameters, converted paths.
#include "FuzzSupport.h"

#include "PZAppConfigRouter.h"
#include "PZAppConfigRouterModel.h"

#include <QJsonArray>
#include <QJsonDocument>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    qnfuzz::Input input(data, size);
    const QString address = QString::fromUtf8(input.chunk());
    const QByteArray table = input.rest();

    const QJsonDocument document = QJsonDocument::fromJson(table);
    const QJsonArray list = document.isArray() ? document.array() : QJsonArray{document.object()};
    const PZAppConfigRouterModel model = PZAppConfigRouterModel::modelWithJSONArray(list);
    for (const PZAppConfigRouterItemPtr &item : model.routerList()) {
        if (item) {
            (void)item->appKey();
            (void)item->parsedPath();
        }
    }
    // The lookups read the shared table: install the fuzzed one.
    PZAppConfigRouter::sharedInstance().routerModel().setRouterList(model.routerList());

    QString bosId;
    QString convertKey;
    QVariantMap appendParams;
    (void)PZAppConfigRouter::convertPath(address, &bosId, &convertKey, &appendParams);
    (void)PZAppConfigRouter::handleVirtualRouterForParams(address);
    return 0;
}
