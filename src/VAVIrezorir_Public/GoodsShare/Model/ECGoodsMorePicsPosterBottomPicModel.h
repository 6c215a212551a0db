#pragma once
// The bottom picture of a multi-picture poster for one tab (it carries the code) and the bare
// code picture. A value filled by the model mapper.

#include "QNBaseModel.h"

#include <QString>

struct ECGoodsMorePicsPosterBottomPicModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString picUrl MEMBER picUrl)
    Q_PROPERTY(QString qrCode MEMBER qrCode)
    Q_PROPERTY(QString h5Url MEMBER h5Url)
public:
    QString picUrl;
    QString qrCode;
    QString h5Url;
};
