/*
 * Compares the app key in a call's parameters with one process-wide list that starts with a single
 * key and can be replaced as a whole.
 */
#include "QNMiniAppCallerPolicy.h"

#include <QVariant>

namespace {
QStringList &keys()
{
    // The workbench starts the container under this app key; plug-ins join through the setter.
    static QStringList list{QStringLiteral("QNMergeWorkBench")};
    // Handed out by reference, so the setter changes the very list the check reads.
    return list;
}
} // namespace

bool QNMiniAppCallerPolicy::isInHouseCaller(const QVariantMap &params)
{
    const QString appKey = params.value(QString::fromLatin1(kCallerAppKey)).toString();
    // The match is exact and case-sensitive.
    return !appKey.isEmpty() && keys().contains(appKey);
}

QStringList QNMiniAppCallerPolicy::inHouseAppKeys() { return keys(); }

void QNMiniAppCallerPolicy::setInHouseAppKeys(const QStringList &appKeys) { keys() = appKeys; }

QVariant QNMiniAppCallerPolicy::refusal()
{
    return QVariantMap{{QStringLiteral("errcode"), QStringLiteral("403")},
                       {QStringLiteral("errmsg"), QStringLiteral("无权调用该接口")}};
}
