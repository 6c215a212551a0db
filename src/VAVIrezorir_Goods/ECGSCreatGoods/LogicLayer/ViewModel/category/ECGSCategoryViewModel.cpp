#include "ECGSCategoryViewModel.h"

#include "ECService.h"

#include <QJsonObject>
#include <QPointer>

namespace {
constexpr const char *kCategoryTreeApi = "VAVIrezorir.goods.queryCategoryTree";
constexpr const char *kChildrenCategoryApi = "VAVIrezorir.goods.queryChildrenCategory";
} // namespace

void ECGSCategoryViewModel::queryCategoryTreeSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECGSCategoryViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kCategoryTreeApi), requestVCName(), QVariantMap(),
        [self, successBlock](const QNResponse &response) {
            if (!self)
                return;
            self->categoryList =
                ECGSCategoryModel::listFromJson(response.data.toObject().value(QStringLiteral("categoryList")));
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
    const QString categoryId = currentCategoryModel ? currentCategoryModel->categoryId : QString();
    QPointer<ECGSCategoryViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(kChildrenCategoryApi), requestVCName(), {{QStringLiteral("categoryId"), categoryId}},
        [self, successBlock](const QNResponse &response) {
            if (!self)
                return;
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
