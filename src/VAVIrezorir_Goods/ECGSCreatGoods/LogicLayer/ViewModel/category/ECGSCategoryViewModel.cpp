/*
 * Loads a two-level category tree from the server and keeps it in shared records that the page
 * reads directly. The top-level query fills `categoryList` and picks the first entry as current;
 * the child query sends the current category's id and hangs the answer under that record, so the
 * top level has to be loaded, or a current category set, first. Both check the answer's shape
 * before they touch any state, so a malformed answer reports an error and leaves the old data
 * standing.
 */
#include "ECGSCategoryViewModel.h"

#include "ECService.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

namespace {
constexpr const char *kCategoryTreeApi = "VAVIrezorir.goods.queryCategoryTree";
constexpr const char *kChildrenCategoryApi = "VAVIrezorir.goods.queryChildrenCategory";
// Holds non-Latin text, so it has to go through `fromUtf8`; the API names are plain ASCII and use
// `fromLatin1`.
constexpr const char *kCategoryMalformed = "类目数据有误，请稍后重试";

// A category is chosen and saved with the goods by its id and shown by its title as written.
// No list is no category.
bool categoriesReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{{QStringLiteral("categoryList.categoryId")},
                                           {QStringLiteral("categoryList.isLeaf")},
                                           {QStringLiteral("categoryList.categoryId"), QStringLiteral("categoryList.title")}};
    const QJsonValue list = data.toObject().value(QStringLiteral("categoryList"));
    // A missing or null `categoryList` passes, while one that is present must have rows fitting
    // the model's properties. Data that is not an object fails.
    return data.isObject() && QNModelShape::meets(data.toObject(), needs)
           && (list.isUndefined() || list.isNull() || QNModelShape::rowsFit(list, ECGSCategoryModel::staticMetaObject));
}
} // namespace

void ECGSCategoryViewModel::queryCategoryTreeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECGSCategoryViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kCategoryTreeApi), requestVCName(), QVariantMap(),
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            if (!categoriesReadable(response.data)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kCategoryMalformed));
                return;
            }
            self->categoryList =
                ECGSCategoryModel::listFromJson(response.data.toObject().value(QStringLiteral("categoryList")));
            // An empty list leaves `currentCategoryModel` as it was, because `constFirst` needs at
            // least one entry.
            if (!self->categoryList.isEmpty())
                self->currentCategoryModel = self->categoryList.constFirst();
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECGSCategoryViewModel::queryChildCategoryTreeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // The null check lets the query run with an empty id when nothing is current.
    const QString categoryId = currentCategoryModel ? currentCategoryModel->categoryId : QString();
    QPointer<ECGSCategoryViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kChildrenCategoryApi), requestVCName(), {{QStringLiteral("categoryId"), categoryId}},
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            if (!categoriesReadable(response.data)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kCategoryMalformed));
                return;
            }
            // The new list replaces the children loaded before; it is not appended to them.
            if (self->currentCategoryModel)
                self->currentCategoryModel->childCategoryList =
                    ECGSCategoryModel::listFromJson(response.data.toObject().value(QStringLiteral("categoryList")));
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECGSCategoryViewModel.cpp"
