#include "PZPLog.h"

#include "PZPAppConfig.h"
#include "QNLog.h"

#include <QLoggingCategory>

Q_LOGGING_CATEGORY(lcContainerLog, "qn.vantor.log")

namespace {
std::function<void(const QByteArray &)> &pzpLogSink()
{
    static std::function<void(const QByteArray &)> sink;
    return sink;
}
} // namespace

bool PZPLog::enabled()
{
    return PZPAppConfig::sharedConfig().enableLog();
}

QByteArray PZPLog::frame(const QString &message)
{
    return QByteArrayLiteral("\n###############\xF0\x9F\x94\xAD\xF0\x9F\x94\xAD\xF0\x9F\x94\xADVantor"
                             "\xF0\x9F\x94\xAD\xF0\x9F\x94\xAD\xF0\x9F\x94\xAD###############\n")
        + message.toUtf8() + '\n';
}

void PZPLog::write(const QString &message)
{
    if (!enabled())
        return;
    const QByteArray text = frame(QNLogging::maskSecrets(message));
    if (pzpLogSink()) {
        pzpLogSink()(text);
        return;
    }
    // The debug log's stream (shown with --debug), never standard output, which belongs to what
    // the app prints for its user.
    if (lcContainerLog().isDebugEnabled())
        qCDebug(lcContainerLog).noquote() << QString::fromUtf8(text);
}

void PZPLog::setSinkForTesting(std::function<void(const QByteArray &)> sink)
{
    pzpLogSink() = std::move(sink);
}
