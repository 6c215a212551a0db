#pragma once
// Extension call: shares the page's Base64 image through the messaging platform (chat or moments). The page gets no answer.

#include "PZMiniAppApi.h"
#include "PZMiniAppApiProtocol.h"

#include <QImage>

class PZWechatShareApi : public QObject, public PZMiniAppApiProtocol
{
    Q_OBJECT
    Q_INTERFACES(PZMiniAppApiProtocol)
public:
    Q_INVOKABLE explicit PZWechatShareApi(QObject *parent = nullptr) : QObject(parent) {}
    void extCallApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

    using ShareHandler = std::function<void(const QImage &image, quint64 shareType)>;
    // The share manager hooks in here (it lives in a module built on top of this one).
    static void setShareHandler(ShareHandler handler);
    static QByteArray imageBytesOf(const QString &imgBase64);
};
