#include "QNPlistUtil.h"

#include "QNBuildSettings.h"
#include "QNLog.h"
#include "WBAESUtil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

// Outside any namespace, as Q_INIT_RESOURCE requires. Referencing the initialiser also keeps
// the linker from dropping the embedded tables out of the static library.
static void initBundleTables()
{
    Q_INIT_RESOURCE(QNBundleTables);
}

namespace {
void ensureBundleTables()
{
    static const bool once = (initBundleTables(), true);
    Q_UNUSED(once);
}
} // namespace

QVariant QNPlistUtil::decryptPlistJsonWithPath(const QString &path)
{
    return decryptPlistJsonWithPath(path, QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey));
}

QVariant QNPlistUtil::decryptPlistJsonWithPath(const QString &path, const QString &decryptKey)
{
    ensureBundleTables();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    const std::optional<QString> plain = WBAESUtil::decrypt(QString::fromUtf8(file.readAll()).trimmed(), decryptKey);
    if (!plain)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(plain->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        QNLog(QString::fromUtf8("解压失败：%1").arg(error.errorString()));
        return {};
    }
    if (document.isObject())
        return document.object().toVariantMap();
    return document.array().toVariantList();
}

QString QNPlistUtil::bundlePathForResource(const QString &resourceName)
{
    ensureBundleTables();
    return QStringLiteral(":/tables/") + resourceName;
}
