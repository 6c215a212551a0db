#pragma once
// One material of a material list (shop page, activity subject, image-text or interactive
// marketing material; types 1, 2, 3 and 5 of ECMaterialGeneralizeType). Lists keep items as
// shared pointers so the share information fetched for an item stays on it. Main thread.

#include "ECMaterialGeneralizeShareModel.h"
#include "QNBaseModel.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <memory>

// The material type numbers, the same in requests, filters, shares and analytics.
namespace ECMaterialGeneralizeType {
inline constexpr qint64 ActivitySubject = 1;
inline constexpr qint64 ShopPage = 2;
inline constexpr qint64 ImageText = 3;
inline constexpr qint64 InteractiveMarketing = 5;
} // namespace ECMaterialGeneralizeType

struct ECMaterialGeneralizeSubModel;
using ECMaterialGeneralizeSubModelPtr = std::shared_ptr<ECMaterialGeneralizeSubModel>;

struct ECMaterialGeneralizeSubModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 materialId MEMBER materialId)
    Q_PROPERTY(qint64 urlId MEMBER urlId)
    Q_PROPERTY(QString imgUrl MEMBER imgUrl)
    Q_PROPERTY(QString title READ title WRITE setTitle)
    Q_PROPERTY(QString descriptionString READ descriptionString WRITE setDescriptionString)
    Q_PROPERTY(QString group MEMBER group)
    Q_PROPERTY(QString startTime MEMBER startTime)
    Q_PROPERTY(QString endTime MEMBER endTime)
    Q_PROPERTY(QString createTime MEMBER createTime)
    Q_PROPERTY(QString h5Url MEMBER h5Url)
    Q_PROPERTY(bool h5Jump MEMBER h5Jump)
    Q_PROPERTY(bool isDeleted MEMBER isDeleted)
    Q_CLASSINFO("qn.key.descriptionString", "description")

public:
    qint64 materialId = 0; // sent when the share information is fetched
    qint64 urlId = 0;      // reported as "mat_id" on a share
    QString imgUrl;
    QString group;
    QString startTime;
    QString endTime;
    QString createTime;
    QString h5Url;
    bool h5Jump = false;
    bool isDeleted = false; // lists hide the share button
    // Null until the share information was fetched; then kept so a second share asks nothing.
    ECMaterialGeneralizeShareModelPtr shareModel;

    // A missing or empty title reads (and from then on holds) a single blank, so a title label
    // keeps its line height; a missing or empty description reads the empty text.
    QString title();
    void setTitle(const QString &title) { m_title = title; }
    QString descriptionString();
    void setDescriptionString(const QString &text) { m_descriptionString = text; }

    // Anything but an object gives an item with every default. A "shareModel" object fills
    // shareModel.
    static ECMaterialGeneralizeSubModelPtr modelWithJson(const QJsonValue &json);

protected:
    // Fills this item (a subclass's too) from `json`.
    void fillWithJson(const QJsonValue &json);

private:
    QString m_title;
    QString m_descriptionString;
};

// One page of a material list answer.
struct ECMaterialGeneralizeModel;
using ECMaterialGeneralizeModelPtr = std::shared_ptr<ECMaterialGeneralizeModel>;

struct ECMaterialGeneralizeModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 totalCount MEMBER totalCount)

public:
    qint64 totalCount = 0; // matches over all pages
    QList<ECMaterialGeneralizeSubModelPtr> pageList;

    // Anything but an object gives an empty page; elements of "pageList" that are not objects
    // are skipped.
    static ECMaterialGeneralizeModelPtr modelWithJson(const QJsonValue &data);
};
