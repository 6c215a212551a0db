/*
 * Declares a plain value type that carries one answer's fields from JSON to whoever shares the
 * material. The Q_PROPERTY list is what the mapper goes by: modelWithJson hands it the object, the
 * meta object names the members to fill, and the class info entry pairs descriptionString with the
 * JSON key "description". The result travels as a shared pointer, so an item and its readers use
 * one instance.
 */
#pragma once
// The share information of one material (the data of "ec/guideCommon/shareMaterialInfo"): what
// the share sheet, the QR poster and the share tracking read. Fetched once per list item and kept
// on it (ECMaterialGeneralizeSubModel::shareModel). Main thread.

#include "QNBaseModel.h"

#include <QJsonValue>
#include <QString>
#include <QVariantMap>

#include <memory>

struct ECMaterialGeneralizeShareModel;
using ECMaterialGeneralizeShareModelPtr = std::shared_ptr<ECMaterialGeneralizeShareModel>;

struct ECMaterialGeneralizeShareModel : QNBaseModel
{
    // A gadget has a meta object but no QObject base, so the struct stays copyable. A new field
    // needs a Q_PROPERTY line beside its member, since a member alone is not in the meta object.
    // The macro leaves access private, hence the explicit public below.
    Q_GADGET
    Q_PROPERTY(QString guiderPicUrl MEMBER guiderPicUrl)
    Q_PROPERTY(QString merchantName MEMBER merchantName)
    Q_PROPERTY(QString storeName MEMBER storeName)
    Q_PROPERTY(QString miniAppsQrcodeUrl MEMBER miniAppsQrcodeUrl)
    Q_PROPERTY(QString officialAccountQrCodeUrl MEMBER officialAccountQrCodeUrl)
    Q_PROPERTY(QString urlCategory MEMBER urlCategory)
    Q_PROPERTY(QString urlSubCategory MEMBER urlSubCategory)
    Q_PROPERTY(QString officialAccountUrl MEMBER officialAccountUrl)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(QString descriptionString MEMBER descriptionString)
    Q_PROPERTY(QString officialAccountBillUrl MEMBER officialAccountBillUrl)
    Q_PROPERTY(QString miniAppsBillUrl MEMBER miniAppsBillUrl)
    Q_PROPERTY(QString appid MEMBER appid)
    Q_PROPERTY(QString miniUserName MEMBER miniUserName)
    Q_PROPERTY(QString miniAppsPath MEMBER miniAppsPath)
    Q_PROPERTY(qint64 bizId MEMBER bizId)
    Q_PROPERTY(QString scene MEMBER scene)
    Q_PROPERTY(QVariantMap extendMap MEMBER extendMap)
    Q_PROPERTY(QString waterMarkCode MEMBER waterMarkCode)
    Q_PROPERTY(qint64 activityType MEMBER activityType)
    Q_PROPERTY(qint64 activityId MEMBER activityId)
    Q_PROPERTY(bool relatedCustomMaterial MEMBER relatedCustomMaterial)
    Q_PROPERTY(QString relatedType MEMBER relatedType)
    Q_PROPERTY(QString relatedDataCategory MEMBER relatedDataCategory)
    Q_PROPERTY(QString relatedDataId MEMBER relatedDataId)
    Q_CLASSINFO("qn.key.descriptionString", "description")

public:
    QString guiderPicUrl;
    QString merchantName;
    QString storeName;
    QString miniAppsQrcodeUrl;
    QString officialAccountQrCodeUrl;
    QString urlCategory;    // reported as "1st_classid"
    QString urlSubCategory; // reported as "2nd_classid"
    QString officialAccountUrl;
    QString imgUrl;
    QString title;
    QString descriptionString;
    QString officialAccountBillUrl;
    QString miniAppsBillUrl;
    QString appid;
    QString miniUserName;
    QString miniAppsPath;
    // Numbers and flags get explicit starting values, as they would otherwise be indeterminate in
    // a new model; the strings start out null by themselves.
    qint64 bizId = 0;
    QString scene;
    QVariantMap extendMap;
    QString waterMarkCode;
    qint64 activityType = 0;
    qint64 activityId = 0;
    bool relatedCustomMaterial = false;
    QString relatedType;
    QString relatedDataCategory;
    QString relatedDataId;

    // Compares contents, base included, and a member added later takes part by itself. Two shared
    // pointers compared with == still compare addresses.
    bool operator==(const ECMaterialGeneralizeShareModel &) const = default;

    // Anything but an object gives null: no share information.
    static ECMaterialGeneralizeShareModelPtr modelWithJson(const QJsonValue &data);
};
