#pragma once
// Addresses of media-centre images processed on the fly by the cloud storage (thumbnail, crop,
// cut, inscribed circle, rounded corners, quality), and the description of one processing job
// they are built from. Plain values; any thread.

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <QVariantList>
#include <optional>

class PZMediaCenterImageDealModel
{
public:
    QString imageDealType; // "SCALE" or "CROP"; empty when not chosen
    // Absent values are null variants; numbers and texts are written unchanged.
    QVariant width, height, quality, percentage, dx, dy, iradius, rradius;
    QString mode;
    QString scrop; // passed through to server-side processing when not empty
    QString url;

    // `url` is the address up to its first "?"; the kind is "SCALE" / "CROP".
    static PZMediaCenterImageDealModel scaleImageUrl(const QString &url);
    static PZMediaCenterImageDealModel cropImageUrl(const QString &url);
    // A description read from "address@kind,key_value_key_value" (kind "scale" or "crop";
    // keys w, h, s, q, x/dx, y/dy, i, r), then `refreshMode`.
    static PZMediaCenterImageDealModel modelWithImageUrl(const QString &address);
    // Derives `mode` from the kind and the fields that are set.
    void refreshMode();
    // The job as server-side operations: one {"json": parameters as pretty JSON, "mode": kind}.
    // Built on the first read and kept, so later field changes are not reflected.
    QVariantList imageOperationList() const;

private:
    mutable std::optional<QVariantList> m_imageOperationList;
};

class PZMediaCenterDealImage
{
public:
    static QString scaleImageUrl(const QString &url, const QSizeF &size);
    static QString scaleImageUrl(const QString &url, const QSizeF &size, const QVariant &percentage);
    static QString scaleImageUrl(const QString &url, const QSizeF &size, const QVariant &percentage,
                                 const QVariant &iradius, const QVariant &quality);
    static QString scaleImageUrlSizePercentageRradiusQuality(const QString &url, const QSizeF &size,
                                                             const QVariant &percentage, const QVariant &rradius,
                                                             const QVariant &quality);
    static QString cropImageUrl(const QString &url, double x, double y, double width, double height);
    static QString cropImageUrl(const QString &url, const QRectF &frame);
    static QString cropImageUrl(const QString &url, const QRectF &frame, const QVariant &iradius,
                                const QVariant &quality);
    static QString cropImageUrlFrameRradiusQuality(const QString &url, const QRectF &frame, const QVariant &rradius,
                                                   const QVariant &quality);
    // The address of a description read from `address` (see modelWithImageUrl).
    static QString dealImageUrl(const QString &address);
    // The address of a description: "?imageMogr2" and one segment per operation.
    static QString dealImageModel(const PZMediaCenterImageDealModel &model);
    // A number as the address writes it: 100, not 100.0; 100.5 keeps its fraction.
    static QString numberText(const QVariant &value);
};
