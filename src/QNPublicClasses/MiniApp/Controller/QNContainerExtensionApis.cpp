/*
 * Puts the extension classes in the class registry, reads the table rows that name them and finds
 * the protocol of a created object. Registration has to come before a class is created from a row.
 */
#include "QNContainerExtensionApis.h"

#include "PZDecryptDataApi.h"
#include "PZEncryptDataApi.h"
#include "PZGetBizPermissionApi.h"
#include "PZLogoutApi.h"
#include "PZPageJumpApi.h"
#include "PZPopTemporarilyClosedApi.h"
#include "PZWechatShareApi.h"
#include "QNClassRegistry.h"
#include "QNPZGetUserInfoApi.h"
#include "QNPlistUtil.h"

#include <QFile>

void QNContainerExtensionApis::registerClasses()
{
    auto &registry = QNClassRegistry::instance();
    registry.registerClass<PZDecryptDataApi>();
    registry.registerClass<PZEncryptDataApi>();
    registry.registerClass<PZGetBizPermissionApi>();
    registry.registerClass<PZLogoutApi>();
    registry.registerClass<PZWechatShareApi>();
    registry.registerClass<QNPZGetUserInfoApi>();
    registry.registerClass<PZPopTemporarilyClosedApi>();
    registry.registerClass<PZPageJumpApi>();
}

QVariantList QNContainerExtensionApis::extensionApiTables()
{
    QVariantList rows;
    for (const char *name : {"PZMiniExtensionAPIs_plist.pz", "QNMergeWorkBenchAPIs_plist.pz"}) {
        const QString path = QNPlistUtil::bundlePathForResource(QString::fromLatin1(name));
        // A table that is not bundled is skipped, so the rows of the other one are still returned.
        if (path.isEmpty() || !QFile::exists(path))
            continue;
        // Appending a list adds its elements, so the result stays flat: 3 rows and 2 rows give 5.
        rows.append(QNPlistUtil::decryptPlistJsonWithPath(path).toList());
    }
    return rows;
}

PZMiniAppApiProtocol *QNContainerExtensionApis::protocolOf(QObject *api)
{
    // The cast succeeds only for classes that list the interface in Q_INTERFACES; a null object
    // gives nullptr.
    return qobject_cast<PZMiniAppApiProtocol *>(api);
}
