#pragma once
// What the after-sale record tests share: defaults and secure storage in a temporary folder, the
// account's permission text as the workbench stores it, answers written as JSON text, and the
// operation types a record keeps. GUI thread, one test class at a time.

#include "ECRightsOperationModel.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"
#include "SecureStorage.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QTemporaryDir>

namespace ECRightsRecordTest {
// Defaults in `dir` (which must exist) and a secure storage in memory, so the permission text
// stays out of the user's files.
inline void useTemporaryDefaults(const QTemporaryDir &dir)
{
    QNUserDefaults::setStandardPathForTesting(dir.filePath(QStringLiteral("defaults.ini")));
    platform::SecureStorage::setInstance(platform::makeMemorySecureStorage());
}

// The account's permission text; an empty one removes it, as for an account without any.
inline void setPermissions(const QString &codes)
{
    if (codes.isEmpty())
        QNUserDefaults::removeObjectForKey(QString::fromLatin1(AMJurisdictionKeys));
    else
        QNUserDefaults::setEncryptStr(codes, QString::fromLatin1(AMJurisdictionKeys));
}

inline QJsonObject json(const char *text)
{
    return QJsonDocument::fromJson(QByteArray(text)).object();
}

inline QList<qint64> typesOf(const QList<ECRightsOperationModel> &operations)
{
    QList<qint64> types;
    for (const ECRightsOperationModel &operation : operations)
        types << operation.operationType;
    return types;
}
} // namespace ECRightsRecordTest
