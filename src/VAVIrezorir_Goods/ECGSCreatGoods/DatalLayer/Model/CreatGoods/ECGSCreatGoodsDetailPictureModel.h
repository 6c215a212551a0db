#pragma once
// One detail image of a goods draft: its address and, once the detail images view loaded it,
// the image and the row height it needs. Shared by pointer between the goods creation service
// and the detail images view, so a loaded image and its height survive the view's rebuilds.
// Main thread.

#include "QNBaseModel.h"

#include <QImage>
#include <QString>

#include <memory>

struct ECGSCreatGoodsDetailPictureModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString urlStr MEMBER urlStr)

public:
    QString urlStr; // empty when unset
    QImage image;   // null until loaded

    bool operator==(const ECGSCreatGoodsDetailPictureModel &other) const
    {
        return urlStr == other.urlStr && cellHeight == other.cellHeight;
    }
};
using ECGSCreatGoodsDetailPictureModelPtr = std::shared_ptr<ECGSCreatGoodsDetailPictureModel>;
