/*
 * Drops a line while the shared switch is off; otherwise masks secrets in the message before Qt's
 * info log receives it.
 */
#include "STLLog.h"

#include "QNLog.h"

#include <QDebug>

STLLog *STLLog::sharedLog()
{
    static STLLog instance;
    return &instance;
}

void STLLog::write(const char *function, int line, const QString &message)
{
    if (!sharedLog()->enableLog())
        return;
    qInfo().noquote() << QStringLiteral("%1 [Line %2] : %3").arg(QString::fromUtf8(function)).arg(line).arg(QNLogging::maskSecrets(message));
}
