/*
 * Loads the SKUs of one goods item, collects the edited ones into a save and can compare a fresh
 * read with what that save asked for. The rows of dataList and m_dataModel share the same records,
 * so edits made through a row are what getSkuList later sends. saveStockAndPriceSuccessBlock notes
 * the expected stock and price in m_expected, and rereadSaved depends on that note, so it can
 * confirm something only after a save. Callbacks check that the view model still exists before
 * they touch it.
 */
#include "ECGoodsStockUpdateViewModel.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

namespace {
const char *const kStockUpdateUnreadable = "商品库存信息读取失败，请稍后重试";
const char *const kStockUpdateSaveFailed = "修改失败，请稍后重试";

// The goods' SKUs, each with its id and its figures as numbers: a form of anything less would
// offer to save stock and prices over the real ones, and a re-read of it proves nothing.
bool stockUpdateReadable(const QJsonValue &data)
{
    static const QNModelShape::Needs needs{
        {QStringLiteral("skuList"), QStringLiteral("skuList.skuId")},
        {QStringLiteral("skuList.skuId"), QStringLiteral("skuList.availableStockNum"), QStringLiteral("skuList.salePrice")},
        {}};
    return QNModelShape::readable<ECGoodsStockUpdateModel>(data, needs);
}

void stockUpdateMessage(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECGoodsStockUpdateViewModel::ECGoodsStockUpdateViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECGoodsStockUpdateViewModel::~ECGoodsStockUpdateViewModel() = default;

void ECGoodsStockUpdateViewModel::setListModel(const ECGoodsListModel &row)
{
    m_listModel = row;
    // Storing a row overwrites a value set through setQueryDistributorGoodsStock, so that setter
    // has to come after this call.
    m_queryDistributorGoodsStock = row.source == ECGoodsSkuItemModel::kDistributionSource;
}

ECGoodsSkuItemModelPtr ECGoodsStockUpdateViewModel::skuAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast holds because the query fills the rows with ECGoodsSkuItemModelPtr; rows of another
    // type must not be put in dataList.
    return std::static_pointer_cast<ECGoodsSkuItemModel>(dataList().at(index));
}

qsizetype ECGoodsStockUpdateViewModel::indexOfSku(const ECGoodsSkuItemModel *sku) const
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        if (dataList().at(i).get() == sku)
            return i;
    }
    return -1;
}

void ECGoodsStockUpdateViewModel::setUnFoldNum(qint64 count)
{
    const qint64 old = m_unFoldNum;
    m_unFoldNum = count;
    emit unFoldNumChanged(count, old);
}

QVariantMap ECGoodsStockUpdateViewModel::queryParams() const
{
    QVariantMap params{{QStringLiteral("goodsId"), m_listModel.goodsId}};
    if (m_queryDistributorGoodsStock)
        params.insert(QStringLiteral("queryDistributorGoodsStock"), true);
    return params;
}

QVariantList ECGoodsStockUpdateViewModel::getSkuList() const
{
    QVariantList list;
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        const ECGoodsSkuItemModelPtr sku = skuAt(i);
        if (!sku->isEdited)
            continue;
        // The change travels beside the stock the page showed, not as a final figure: 20 in stock
        // reduced by 5 is sent as 20 and -5.
        QVariantMap entry{{QStringLiteral("skuId"), sku->skuId},
                          {QStringLiteral("goodsId"), m_listModel.goodsId},
                          {QStringLiteral("editStockNum"), sku->stockChange()},
                          {QStringLiteral("availableStockNum"), sku->availableStockNum}};
        // A SKU whose answer had no price and that got none typed has no price to send.
        const QString price = sku->priceToSend();
        // Only a null text means no price; an empty text that is not null would be sent.
        if (!price.isNull())
            entry.insert(QStringLiteral("salePrice"), price);
        if (sku->hasBizSkuVo())
            entry.insert(QStringLiteral("bizSkuVo"), sku->bizSkuVo.toObject().toVariantMap());
        list.append(entry);
    }
    return list;
}

QVariantMap ECGoodsStockUpdateViewModel::saveParams() const
{
    return {{QStringLiteral("goodsId"), m_listModel.goodsId},
            {QStringLiteral("operateType"), 0},
            {QStringLiteral("skuList"), getSkuList()}};
}

void ECGoodsStockUpdateViewModel::queryStockAndPriceSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    QPointer<ECGoodsStockUpdateViewModel> self(this);
    // Each query takes a new ticket, so when two overlap only the later one may fill the rows or
    // call back.
    const QNLatestRequest::Ticket generation = m_queryRequests.next();
    ECService::postWithUrl(
        QString::fromLatin1(QueryPath), requestVCName(), queryParams(),
        [self, generation, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const bool refused = ECOrderOpReply::refused(response);
            // Both cases end before the rows are replaced, so a failed reload leaves the present
            // records and their edits in place.
            if (refused || !stockUpdateReadable(response.data)) {
                const QString message = refused ? ECOrderOpReply::failureText(response, QString::fromUtf8(kStockUpdateUnreadable))
                                                : QString::fromUtf8(kStockUpdateUnreadable);
                stockUpdateMessage(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            auto model = std::make_shared<ECGoodsStockUpdateModel>(
                QNModelMapper::map<ECGoodsStockUpdateModel>(response.data.toObject()));
            QList<QNBaseModelPtr> rows;
            rows.reserve(model->skuList.size());
            for (ECGoodsSkuItemModel &sku : model->skuList) {
                sku.goodsBizType = model->goodsBizType;
                sku.subGoodsType = model->subGoodsType;
                // The pointer addresses one SKU but shares ownership of the whole model, so a row
                // stays valid after m_dataModel is replaced. It points into skuList's storage:
                // adding or removing SKUs there while rows exist could leave them dangling.
                rows.append(ECGoodsSkuItemModelPtr(model, &sku));
            }
            self->m_dataModel = model;
            self->setDataList(rows);
            if (successBlock)
                successBlock(QVariant());
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && generation.isLatest() && errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsStockUpdateViewModel::saveStockAndPriceSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock)
{
    // This return runs neither block, so a caller must not wait for one.
    if (m_saving)
        return;
    m_saving = true;
    QPointer<ECGoodsStockUpdateViewModel> self(this);
    const QVariantMap params = saveParams();
    // Equal edits give equal bytes, since map keys are sorted and SKUs keep section order. The
    // action gets them before requestId() is read, because the id belongs to these edits.
    const QByteArray key = QJsonDocument(QJsonObject::fromVariantMap(params)).toJson(QJsonDocument::Compact);
    m_action.sendsBody(key);
    // Rebuilt for each save, so a re-read does not check SKUs of an earlier one.
    m_expected.clear();
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        const ECGoodsSkuItemModelPtr sku = skuAt(i);
        if (!sku->isEdited)
            continue;
        ECGoodsSkuItemModel asked;
        // The price passes through the setter and getter of a scratch record to take the form a
        // read record gives, since rereadSaved compares the two as text. For the stock, 20 with a
        // change of -5 expects 15.
        asked.setSalePrice(sku->priceToSend());
        m_expected.insert(sku->skuId, {sku->availableStockNum + sku->stockChange(), asked.salePrice()});
    }
    ECChangeRequest::postWithUrl(
        SavePath, requestVCName(), m_action.requestId(), params,
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            self->m_saving = false;
            // An answer that arrives here, a refusal included, ends the action, so the next save
            // is a new one.
            self->m_action.settle();
            if (ECOrderOpReply::refused(response)) {
                self->lastFailure = response;
                const QString message =
                    ECOrderOpReply::failureText(response, QString::fromUtf8(kStockUpdateSaveFailed));
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            stockUpdateMessage(QStringLiteral("修改成功"));
            if (successBlock)
                successBlock(QVariant());
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self)
                return;
            // Cleared even when the answer was lost; otherwise the same edits could not be sent
            // again.
            self->m_saving = false;
            // A lost answer keeps the action: a resend of the same edits is the same change.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                self->m_action.settle();
            // Set before the block runs so the page can read it there.
            self->lastFailure = response;
            if (errorBlock)
                errorBlock(response.message);
        });
}

void ECGoodsStockUpdateViewModel::rereadSaved(ECChangeRequest::FoundBlock found)
{
    QPointer<ECGoodsStockUpdateViewModel> self(this);
    // Copied now, because a save begun before the answer arrives clears m_expected.
    const QHash<qint64, std::pair<qint64, QString>> expected = m_expected;
    ECService::postWithUrl(
        QString::fromLatin1(QueryPath), requestVCName(), true, false, queryParams(),
        [self, expected, found](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // An empty expectation must stop here: 0 matched of 0 expected would otherwise count
            // as Made. `found` is called without a test and has to be set.
            if (!stockUpdateReadable(response.data) || ECOrderOpReply::refused(response) || expected.isEmpty()) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            const auto model = QNModelMapper::map<ECGoodsStockUpdateModel>(response.data.toObject());
            qsizetype matched = 0;
            for (const ECGoodsSkuItemModel &sku : model.skuList) {
                const auto it = expected.constFind(sku.skuId);
                if (it == expected.cend())
                    continue;
                // One differing SKU decides at once; a null price means none was sent and is not
                // compared.
                if (sku.availableStockNum != it->first || (!it->second.isNull() && sku.salePrice() != it->second)) {
                    found(ECChangeRequest::Found::NotMade);
                    return;
                }
                ++matched;
            }
            // If three SKUs were sent and the answer holds two of them, both matching, the result
            // is Unknown.
            found(matched == expected.size() ? ECChangeRequest::Found::Made : ECChangeRequest::Found::Unknown);
        },
        [self, found](const PZNetworkResponseModel &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

void ECGoodsStockUpdateViewModel::setCloseStatus(bool close)
{
    for (qsizetype i = 0; i < dataList().size(); ++i)
        skuAt(i)->isUnfold = !close;
    // Written directly, since setUnFoldNum would emit; with four SKUs the count becomes 0 or 4.
    m_unFoldNum = close ? 0 : qint64(dataList().size());
}

#include "moc_ECGoodsStockUpdateViewModel.cpp"
