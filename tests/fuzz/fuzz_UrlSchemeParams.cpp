// The URL-scheme opener's parameter parser: a "vorivedodo://paramater?params=" link from outside
// split into its "key:value" pairs, and the identifier test its activity id must pass before a
// page is opened with it.
#include "FuzzSupport.h"

#include "ZODudDelegate.h"

#include <QRegularExpression>
#include <QUrl>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    qnfuzz::initialiseApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString url = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    const std::optional<QVariantMap> pairs = ZODudDelegate::analysisUrl(url);
    // Pairs only come from a "params=" part of the percent-decoded link.
    if (pairs && !QUrl::fromPercentEncoding(url.toUtf8()).contains(QLatin1String("params=")))
        abort();
    if (pairs) {
        for (auto it = pairs->begin(); it != pairs->end(); ++it)
            (void)it.value().toString().size();
        // Whatever the link carries, an id that passes is a plain identifier and nothing more.
        const QString id = pairs->value(QStringLiteral("activityId")).toString();
        static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_-]{1,64}$"));
        if (ZODudDelegate::isPlainIdentifier(id) && !plain.match(id).hasMatch())
            abort();
    }
    return 0;
}
