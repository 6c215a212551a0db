#pragma once
// The server's watermarked posters and bare codes of one share: the mini-program kind (xcx) and
// the web-page kind (h5, offered as the official-account kind). A kind counts as available when
// its text is not empty. A plain value filled by the model mapper.

#include "QNBaseModel.h"

#include <QString>

struct ECWaterMarkModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString xcxWaterMarkUrl MEMBER xcxWaterMarkUrl)
    Q_PROPERTY(QString xcxQrCode MEMBER xcxQrCode)
    Q_PROPERTY(QString h5WaterMarkUrl MEMBER h5WaterMarkUrl)
    Q_PROPERTY(QString h5QrCode MEMBER h5QrCode)
    Q_PROPERTY(QString h5Url MEMBER h5Url)
public:
    QString xcxWaterMarkUrl;
    QString xcxQrCode;
    QString h5WaterMarkUrl;
    QString h5QrCode;
    QString h5Url;
    bool operator==(const ECWaterMarkModel &) const = default;
};
