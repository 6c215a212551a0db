/*
 * Loads goods files page by page and keeps them in two lists: the inherited data list grows across
 * pages, while loadDataList holds the latest page only. An answer passes a shape check before
 * anything changes; then a refresh empties the long list, the new rows are appended and hasMore is
 * worked out from the new length. The success block runs last and sees both lists updated.
 */
#include "ECNRGoodsDetailGoodsfilesViewModel.h"

#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>

ECNRGoodsDetailGoodsfilesViewModel::ECNRGoodsDetailGoodsfilesViewModel(QObject *parent) : QNBaseViewModel(parent) {}

// Indexes the latest page, not everything loaded: once a second page has arrived, 0 means its
// first file. An index out of range gives null.
ECNRGoodsDetailGoodsfilesModelPtr ECNRGoodsDetailGoodsfilesViewModel::fileAt(qsizetype index) const
{
    return index >= 0 && index < loadDataList.size() ? loadDataList.at(index) : nullptr;
}

void ECNRGoodsDetailGoodsfilesViewModel::loadGoodsFilesDatas(bool isRefresh,
                                                             std::function<void(const QJsonValue &data)> successBlock,
                                                             std::function<void(const QString &message)> errorBlock)
{
    QVariantMap params = getPageBeanParamIsHeader(isRefresh);
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("goodsId"), goodsId}});
    // The page asked for follows from the files held, so two further loads started before any
    // answer ask for the same page. Dropping the older answer keeps its rows from being added
    // twice.
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECNRGoodsDetailGoodsfilesViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(ArchivesApi), requestVCName(), params,
        [self, generation, isRefresh, successBlock, errorBlock,
         asked = params.value(QStringLiteral("pageSize")).toLongLong()](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Each file is a block of widgets of its own: a page is what was asked for, files of
            // their kind with their titles as written. No rows is no file.
            static const QNModelShape::Needs needs{
                {}, {QStringLiteral("totalCount"), QStringLiteral("pageList.templateId")}, {QStringLiteral("pageList.title")}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            // A missing or null list counts as an empty page and skips the row checks.
            const bool noRows = rows.isUndefined() || rows.isNull();
            // The row limit applies only when a page size was sent: with 10 asked, 10 rows pass
            // and 11 are refused.
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || (!noRows && (!QNModelShape::rowsFit(rows, ECNRGoodsDetailGoodsfilesModel::staticMetaObject)
                                || (asked > 0 && rows.toArray().size() > asked)))) {
                if (errorBlock)
                    errorBlock(QStringLiteral("商品档案数据有误，请稍后重试"));
                return;
            }
            // Cleared only now, so a refresh that fails or is refused leaves the earlier files in
            // place.
            if (isRefresh)
                self->dataList().clear();
            const QJsonObject data = response.data.toObject();
            QList<ECNRGoodsDetailGoodsfilesModelPtr> files;
            for (const QJsonValue &element : data.value(QStringLiteral("pageList")).toArray()) {
                if (element.isObject())
                    files << std::make_shared<ECNRGoodsDetailGoodsfilesModel>(
                        QNModelMapper::map<ECNRGoodsDetailGoodsfilesModel>(element.toObject()));
            }
            // Text that is no number reads as 0.
            const qint64 total = QNModelMapper::textOf(data.value(QStringLiteral("totalCount"))).toLongLong();
            for (const ECNRGoodsDetailGoodsfilesModelPtr &file : std::as_const(files))
                self->dataList() << file;
            self->loadDataList = files;
            self->hasMore = QNBaseViewModel::hasMorePages(self->dataList().size(), total);
            if (successBlock)
                successBlock(response.data);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            if (errorBlock)
                errorBlock(response.message);
        });
}

#include "moc_ECNRGoodsDetailGoodsfilesViewModel.cpp"
