#pragma once
// The process an order-page bench measures in, set up as the app runs: the offscreen platform,
// secure storage in memory, quiet logs, and a signed-in user whose permission codes the pages'
// filters read. Header-only, for the bench programs.

#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QByteArray>
#include <QLoggingCategory>
#include <QString>
#include <QTemporaryDir>

namespace qnbench {
// Before the QApplication is made.
inline void prepareOffscreen()
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QN_SECURE_STORAGE_BACKEND", "memory");
}

// Once the QApplication is there: logs quiet, and the user's defaults kept under `home` holding
// `rights` as the signed-in user's codes.
inline void signIn(const QTemporaryDir &home, const QString &rights)
{
    QLoggingCategory::setFilterRules(QStringLiteral("*.debug=false\nqn.*=false"));
    QNUserDefaults::setStandardPathForTesting(home.filePath(QStringLiteral("defaults.ini")));
    QNUserDefaults::setEncryptStr(rights, QString::fromLatin1(AMJurisdictionKeys));
}
} // namespace qnbench
