#pragma once
// Addresses of media-centre images processed on the fly by the cloud storage (thumbnail, crop,
// cut, inscribed circle, rounded corners, quality), and the description of one processing job
// they are built from. Plain values; any thread.

#include <QSizeF>
#include <QString>
#include <QVariant>

class PZMediaCenterImageDealModel
{
public:
    QString imageDealType; // "SCALE" or "CROP"; empty when not chosen
    // Absent values are null variants; numbers and texts are written unchanged.
    QVariant width, height, quality, percentage, dx, dy, iradius, rradius;
    QString mode;
    QString url;

    // `url` is the address up to its first "?"; the kind is "SCALE" / "CROP".
    static PZMediaCenterImageDealModel scaleImageUrl(const QString &url);
    static PZMediaCenterImageDealModel cropImageUrl(const QString &url);
    // Derives `mode` from the kind and the fields that are set.
    void refreshMode();
};

class PZMediaCenterDealImage
{
public:
    static QString scaleImageUrl(const QString &url, const QSizeF &size);
    static QString scaleImageUrl(const QString &url, const QSizeF &size, const QVariant &percentage);
    static QString scaleImageUrl(const QString &url, const QSizeF &size, const QVariant &percentage,
                                 const QVariant &iradius, const QVariant &quality);
    static QString cropImageUrl(const QString &url, double x, double y, double width, double height);
    // The address of a description: "?imageMogr2" and one segment per operation.
    static QString dealImageModel(const PZMediaCenterImageDealModel &model);
    // A number as the address writes it: 100, not 100.0; 100.5 keeps its fraction.
    static QString numberText(const QVariant &value);
};
