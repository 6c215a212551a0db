#pragma once
// One category of the platform's two-level goods category tree, as the server sends it. A
// top-level category carries its children once they are loaded and the child chosen under it;
// both are held by shared pointer so the category page, its view model and the create page see
// one record. Value fields map from JSON by name; the two links are filled in code. Main thread.

#include "QNBaseModel.h"

#include <QList>
#include <QString>

#include <memory>

struct ECGSCategoryModel;
using ECGSCategoryModelPtr = std::shared_ptr<ECGSCategoryModel>;

struct ECGSCategoryModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString categoryId MEMBER categoryId)
    Q_PROPERTY(QString title MEMBER title)
    Q_PROPERTY(qint64 isLeaf MEMBER isLeaf)
    Q_PROPERTY(qint64 enableCustom MEMBER enableCustom)

public:
    QString categoryId; // a JSON number arrives as its decimal text; equal texts: same category
    QString title;
    qint64 isLeaf = 0;
    qint64 enableCustom = 0;
    // Children of a top-level category, once the children request answered.
    QList<ECGSCategoryModelPtr> childCategoryList;
    // On a top-level category: the child chosen under it; none when nothing is chosen.
    ECGSCategoryModelPtr currentChildCategoryModel;

    bool operator==(const ECGSCategoryModel &other) const { return categoryId == other.categoryId; }

    // Records mapped from a JSON list of category objects (non-objects skipped).
    static QList<ECGSCategoryModelPtr> listFromJson(const QJsonValue &list);
};
