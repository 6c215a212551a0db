#pragma once
// The last poster the server generated from the chosen pictures, and its downloaded image for
// tab 1 (xchposteImage) and tab 2 (gzhposteImage), which never come in the answer.

#include "QNBaseModel.h"

#include <QImage>
#include <QString>

struct ECGoodsMultiPosterModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString url MEMBER url)
    Q_PROPERTY(QString shortUrl MEMBER shortUrl)
public:
    QString url;
    QString shortUrl;
    QImage gzhposteImage;
    QImage xchposteImage;
};
