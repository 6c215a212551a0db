#pragma once
// The data of a guide share: the share information the server returns for a goods, its share
// addresses, the poster details, the parameters a guide web page hands over, and one entry of
// the share sheet. Value types filled by QNModelMapper.

#include "QNBaseModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

struct GCGoodsShareInfo : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString h5Url MEMBER h5Url)
    Q_PROPERTY(QString miniUrl MEMBER miniUrl)
public:
    QString h5Url; // the web page shared and copied
    QString miniUrl; // the mini-program page; only tested for presence
    bool operator==(const GCGoodsShareInfo &) const = default;
};
Q_DECLARE_METATYPE(GCGoodsShareInfo)

struct GCMainShareModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString appid MEMBER appid)
    Q_PROPERTY(QString guiderName MEMBER guiderName)
    Q_PROPERTY(QString userName MEMBER userName)
    Q_PROPERTY(QString shareTitle MEMBER shareTitle)
    Q_PROPERTY(QStringList imageUrl MEMBER imageUrl)
    Q_PROPERTY(QString relatedCustomMaterialIds MEMBER relatedCustomMaterialIds)
    Q_PROPERTY(QString shareText MEMBER shareText)
    Q_PROPERTY(QString storeVidName MEMBER storeVidName)
    Q_PROPERTY(QString defaultImageUrl MEMBER defaultImageUrl)
    Q_PROPERTY(GCGoodsShareInfo shareUrl MEMBER shareUrl)
    Q_PROPERTY(QString relatedMaterialId MEMBER relatedMaterialId)
    Q_PROPERTY(bool hasH5 MEMBER hasH5)
    Q_PROPERTY(bool hasBindPublic MEMBER hasBindPublic)
    Q_PROPERTY(bool hasBindMini MEMBER hasBindMini)
    Q_PROPERTY(bool relatedCustomMaterial MEMBER relatedCustomMaterial)
    Q_PROPERTY(QString relatedSubCategory MEMBER relatedSubCategory)
    Q_PROPERTY(QString relatedCategory MEMBER relatedCategory)
    Q_PROPERTY(QString relatedOutMaterialId MEMBER relatedOutMaterialId)
public:
    QString appid;
    QString guiderName;
    QString userName;
    QString shareTitle;
    QStringList imageUrl;
    QString relatedCustomMaterialIds;
    QString shareText;
    // Whether the answer carried a shareText at all: a missing text makes the title the link's
    // description, an empty one is used as it is (the mapper reads both as an empty text).
    bool hasShareText = false;
    QString storeVidName;
    QString defaultImageUrl;
    GCGoodsShareInfo shareUrl;
    QString relatedMaterialId;
    bool hasH5 = false;
    bool hasBindPublic = false;
    bool hasBindMini = false;
    bool relatedCustomMaterial = false;
    QString relatedSubCategory;
    QString relatedCategory;
    QString relatedOutMaterialId;
    bool operator==(const GCMainShareModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainShareModel)

struct GCMainSharePosterDetailsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(bool hasBindPublic MEMBER hasBindPublic)
    Q_PROPERTY(QString originalUrl MEMBER originalUrl)
    Q_PROPERTY(QString h5PosterUrl MEMBER h5PosterUrl)
    Q_PROPERTY(QString h5QrCodeUrl MEMBER h5QrCodeUrl)
    Q_PROPERTY(QString h5Url MEMBER h5Url)
    Q_PROPERTY(QString miniPosterUrl MEMBER miniPosterUrl)
    Q_PROPERTY(QString miniQrCodeUrl MEMBER miniQrCodeUrl)
    Q_PROPERTY(bool hasH5 MEMBER hasH5)
    Q_PROPERTY(bool hasBindMini MEMBER hasBindMini)
public:
    bool hasBindPublic = false;
    QString originalUrl;
    QString h5PosterUrl;
    QString h5QrCodeUrl;
    QString h5Url;
    QString miniPosterUrl;
    QString miniQrCodeUrl;
    bool hasH5 = false;
    bool hasBindMini = false;
    bool operator==(const GCMainSharePosterDetailsModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainSharePosterDetailsModel)

struct GCMainWebShareModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString productId MEMBER productId)
    Q_PROPERTY(QString productInstanceId MEMBER productInstanceId)
    Q_PROPERTY(QString productVersionId MEMBER productVersionId)
    Q_PROPERTY(QString shareType MEMBER shareType)
    Q_PROPERTY(QString source MEMBER source)
    Q_PROPERTY(QString bizId MEMBER bizId)
    Q_PROPERTY(bool isShare MEMBER isShare)
    Q_PROPERTY(QString materialType MEMBER materialType)
    Q_PROPERTY(QVariantMap productInfoDic MEMBER productInfoDic)
    Q_PROPERTY(QString en MEMBER en)
    Q_PROPERTY(QString mat_id MEMBER mat_id)
    Q_PROPERTY(QString pagename MEMBER pagename)
    Q_PROPERTY(QString guiderId MEMBER guiderId)
    Q_PROPERTY(QString relatedMaterialId MEMBER relatedMaterialId)
public:
    QString productId;
    QString productInstanceId;
    QString productVersionId;
    QString shareType;
    QString source; // "shop" marks a shop page
    QString bizId;
    bool isShare = false;
    QString materialType;
    QVariantMap productInfoDic;
    QString en;
    QString mat_id;
    QString pagename;
    QString guiderId;
    QString relatedMaterialId;

    // The page's parameters; "productInfo" (JSON text) is parsed into productInfoDic.
    static GCMainWebShareModel fromParams(const QVariantMap &params);
    // Parses the JSON text of an object into productInfoDic; an empty or malformed text leaves
    // it as it was. The text itself is not kept.
    void setProductInfo(const QString &text);
    bool operator==(const GCMainWebShareModel &) const = default;
};
Q_DECLARE_METATYPE(GCMainWebShareModel)

// One entry of the share sheet.
struct GCMainShareItemModel
{
    int shareType = 0; // the channel number
    bool isShow = false;
    QString title;
    QString image; // a picture name
    bool operator==(const GCMainShareItemModel &) const = default;
};
