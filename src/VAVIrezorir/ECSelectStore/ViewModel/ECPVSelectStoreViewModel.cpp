/*
 * Fetches the store list in pages and writes a chosen store into the globals. loadDatas builds the
 * parameters and posts them; takeAnswer checks the answer's shape, flattens its groups into
 * dataList and returns whether more pages follow. The next page index is worked out from the rows
 * held, so dataList is the only paging state kept here. setSelectModel is separate from loading
 * and is called by the page once a store has been chosen.
 */
#include "ECPVSelectStoreViewModel.h"

#include "ECGlobalVariable.h"
#include "ECPagedListSupport.h"
#include "ECPluginInitialize.h"
#include "QNGlobalVariable.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>

#include <cmath>

ECPVSelectStoreViewModel::ECPVSelectStoreViewModel(QObject *parent) : QNBaseViewModel(parent) {}

qint64 ECPVSelectStoreViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    // Nothing is counted up per request: after a failed load the rows are unchanged, so the next
    // attempt asks for the same page again.
    return pageIndexAfter(isHeader, dataList().size(), kPageSize, PageFormula::SinglePrecision);
}

QVariantMap ECPVSelectStoreViewModel::getPageBeanParamIsHeader(bool isHeader) const
{
    return {{QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader)},
            {QStringLiteral("pageSize"), kPageSize}};
}

QVariantMap ECPVSelectStoreViewModel::requestParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // The list is the account's, not a store's: "0" keeps the current store out of the request.
    params.insert(QStringLiteral("storeId"), QStringLiteral("0"));
    params.insert(QStringLiteral("needDepartment"), QStringLiteral("1"));
    return params;
}

std::optional<bool> ECPVSelectStoreViewModel::takeAnswer(const QJsonValue &data, bool isHeader, qint64 pageIndex)
{
    // Data of another shape is not trusted and the rows stay. No data is no page either: taken
    // as empty, it would tell the account it has no store. A store is chosen by its id and
    // shown by its name as written.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList.sceneItems.itemId"), QStringLiteral("pageList.sceneItems.itemName")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.sceneType"), QStringLiteral("pageList.sceneItems.itemId"),
         QStringLiteral("pageList.sceneItems.status")},
        {QStringLiteral("pageList.sceneTypeName"), QStringLiteral("pageList.sceneItems.itemName"),
         QStringLiteral("pageList.sceneItems.logoUrl")}};
    if (!QNModelShape::readable<ECPVSelectStorePageModel>(data, needs))
        return std::nullopt;
    const auto page = QNModelMapper::map<ECPVSelectStorePageModel>(data.toObject());
    // Cleared only once the answer has proved readable, so a refresh that brings bad data leaves
    // the old rows in place.
    if (isHeader)
        dataList().clear();
    for (const ECPVSelectsceneModel &group : page.pageList) {
        // Each store is taken by value because the group's scene is written into it. Groups of 3
        // and 2 stores add 5 rows; a group without stores adds none.
        for (ECPVSelectStoreModel store : group.sceneItems) {
            store.sceneType = group.sceneType;
            store.sceneTypeName = group.sceneTypeName;
            dataList().append(std::make_shared<ECPVSelectStoreModel>(store));
        }
    }
    return hasMorePagesAfter(pageIndex, page.totalCount, kPageSize);
}

void ECPVSelectStoreViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = requestParams(isHeader);
    // Read from the parameters actually sent. Working it out again when the answer arrives could
    // give another page, as the rows may have changed by then.
    const qint64 pageIndex = params.value(QStringLiteral("pageIndex")).toLongLong();
    QPointer<ECPVSelectStoreViewModel> self(this);
    ECPagedListSupport::postSettledWithUrl(
        this, m_requests, QString::fromLatin1(kListPath), params,
        [self, isHeader, pageIndex](const QJsonValue &data) -> std::optional<bool> {
            // With the view model gone there are no rows to fill, so the answer is dropped.
            if (!self)
                return std::nullopt;
            return self->takeAnswer(data, isHeader, pageIndex);
        },
        storesUnreadableText(), std::move(completeBlock), std::move(errorBlock));
}

ECPVSelectStoreModelPtr ECPVSelectStoreViewModel::storeAt(qsizetype row) const
{
    return ECPagedListSupport::rowAt<ECPVSelectStoreModel>(*this, row);
}

void ECPVSelectStoreViewModel::setSelectModel(const ECPVSelectStoreModel &model)
{
    // Neither id nor status is checked here; that is up to the caller.
    m_selectModel = model;
    ECPluginInitialize::storeChosen();
    // The id is stored as decimal text, so the head store becomes "-1".
    QNGlobalVariable::sharedQNGlobalVariable().setStoreId(QString::number(model.itemId));
    QNGlobalVariable::sharedQNGlobalVariable().setStoreName(model.itemName);
    ECGlobalVariable::sharedECGlobalVariable().setSceneType(model.sceneType);
}

#include "moc_ECPVSelectStoreViewModel.cpp"
