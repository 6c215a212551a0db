#pragma once
// wxShare: the page's link, picture or mini-program card handed to the messaging platform
// through the container's share manager, or pictures by address to the system's share sheet.
// Pictures are fetched without blocking the page (http and https only); a failed fetch shares
// without the picture. The page gets no answer: the user sees the platform's outcome as a toast.

#include "PZPAppApi.h"

#include <QImage>

class PZWxShareApi : public PZPAppApi
{
    Q_OBJECT
public:
    Q_INVOKABLE PZWxShareApi() = default;
    void callApiWithParams(const QVariantMap &params, CompletionHandler completionHandler) override;

private:
    void share(const QImage &image);
    void presentNext(QStringList addresses, QList<QImage> images);
};
