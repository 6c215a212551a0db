#include "PZAppConfigLog.h"

#include "PZAppConfigClass.h"
#include "QNLog.h"

#include <QRegularExpression>

#include <cstdio>

QString getMsg(bool outside, const QString &text)
{
    return (outside ? QStringLiteral("\n------------PZAppConfig外部打印:------------\n")
                    : QStringLiteral("\n------------PZAppConfig内部打印:------------\n"))
        + text;
}

QString PZAppConfigMaskSecrets(const QString &text)
{
    static const QRegularExpression field(
        QStringLiteral(R"re("(token|sign|sdkKey|sdkSecret|accessToken|signSalt)"(\s*:\s*)"[^"]*")re"));
    QString masked = text;
    masked.replace(field, QStringLiteral(R"("\1"\2"***")"));
    // The SDK's own keys above, then the app's rules for every log (codes, personal data).
    return QNLogging::maskSecrets(masked);
}

namespace {
void write(bool outside, const QString &text)
{
    // The app's debug switch (its "qn" debug log) silences these blocks as it does the rest.
    if (!qnLog().isDebugEnabled())
        return;
    const QByteArray bytes = PZAppConfigMaskSecrets(getMsg(outside, text)).toUtf8();
    std::fprintf(stderr, "\n%s\n", bytes.constData());
}
} // namespace

void PZAppConfigDebugOutsideLog(const QString &text)
{
    if (PZAppConfigClass::sharedInstance().isDebug)
        write(true, text);
}

void PZAppConfigDebugInsideLog(const QString &text)
{
    if (PZAppConfigClass::sharedInstance().isPrintInsideLog)
        write(false, text);
}
