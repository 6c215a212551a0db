#include "PZDataBIAPI.h"

#include "PZBIGoBackAPI.h"
#include "PZDataBIConfig.h"
#include "QNClassRegistry.h"

#include <QHash>
#include <memory>

namespace {
using Factory = std::function<QObject *()>;

const QHash<QString, Factory> &builtIns()
{
    static const QHash<QString, Factory> table{
        {QStringLiteral("goBack"), [] { return static_cast<QObject *>(new PZBIGoBackAPI()); }},
    };
    return table;
}
} // namespace

QStringList PZDataBIAPI::builtInApis()
{
    return builtIns().keys();
}

bool PZDataBIAPI::didRecieveHybridApiWithApi(const QString &api, const QVariantMap &params,
                                             PZDataBIAPIProtocol::CompletionHandler completionHandler)
{
    if (api.isEmpty())
        return false;
    QObject *object = nullptr;
    const QString className = PZDataBIConfig::sharedInstance().extensionApiDic().value(api).toString();
    if (!className.isEmpty())
        object = QNClassRegistry::instance().create(className);
    else if (const auto it = builtIns().constFind(api); it != builtIns().cend())
        object = (*it)();
    if (!object)
        return false;
    auto *operation = qobject_cast<PZDataBIAPIProtocol *>(object);
    if (!operation) {
        delete object;
        return false;
    }
    operation->callApiWithParams(params, std::move(completionHandler));
    // An operation may finish later; it lives until the event loop comes back.
    object->deleteLater();
    return true;
}
