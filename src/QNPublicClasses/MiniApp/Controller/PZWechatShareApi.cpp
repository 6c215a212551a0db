/*
 * Decodes the page's Base64 image, reduces its scene to 0 or 1 and passes both to the share
 * handler. The handler is process-wide and has to be set before a page calls.
 */
#include "PZWechatShareApi.h"

#include "QNLog.h"

namespace {
PZWechatShareApi::ShareHandler &handler()
{
    static PZWechatShareApi::ShareHandler h;
    return h;
}
} // namespace

void PZWechatShareApi::setShareHandler(ShareHandler h) { handler() = std::move(h); }

// Without a comma lastIndexOf gives -1, so mid(0) keeps the whole text.
QByteArray PZWechatShareApi::imageBytesOf(const QString &imgBase64)
{
    // Drops a data-URL header ("data:image/png;base64,"); characters outside the alphabet are skipped.
    const QString payload = imgBase64.mid(imgBase64.lastIndexOf(QLatin1Char(',')) + 1);
    return QByteArray::fromBase64(payload.toLatin1());
}

void PZWechatShareApi::extCallApiWithParams(const QVariantMap &params, CompletionHandler)
{
    const QVariantMap vue = PZMiniAppApi::vueParamsOf(params);
    QImage image;
    // Bytes that are no image leave a null QImage, which still goes to the handler.
    image.loadFromData(imageBytesOf(vue.value(QStringLiteral("imgBase64")).toString()));
    const QVariant scene = vue.value(QStringLiteral("scene"));
    // A missing scene, 0 and non-numeric text give 0; another whole number, such as 2, gives 1.
    const quint64 shareType = (!scene.isValid() || scene.toLongLong() == 0) ? 0 : 1;
    if (handler())
        handler()(image, shareType);
    else
        QNLog(QStringLiteral("PZWechatShareApi: no share manager installed"));
}

#include "moc_PZWechatShareApi.cpp"
