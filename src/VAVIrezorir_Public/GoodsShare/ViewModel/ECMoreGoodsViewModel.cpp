/*
 * Keeps a list whose first row is the default goods and appends server pages behind it, with the
 * chosen goods held separately in selectArrays. Rows and choices share the same model objects
 * through shared pointers. A header load resets both before it asks for the first page, while a
 * further load derives its position from the rows already appended. Each load takes a ticket, and
 * an answer whose ticket is no longer the latest is dropped without calling either block.
 */
#include "ECMoreGoodsViewModel.h"

#include "QNModelShape.h"

#include "ECService.h"
#include "QNSVP.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QPointer>
#include <cmath>

ECMoreGoodsViewModel::ECMoreGoodsViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
    // Puts the initial, still empty default model in as row 0, so the list has its default row
    // before a goods is set.
    resetData();
}

void ECMoreGoodsViewModel::setDetaultGoodsModel(const ECShareGoodsDefaultModel &model)
{
    // A fresh object is made from the caller's model; pointers handed out earlier keep the
    // previous default.
    m_default = std::make_shared<ECShareGoodsDefaultModel>(model);
    m_default->custom_isSelect = m_default->isSellable();
    resetData();
}

void ECMoreGoodsViewModel::resetData()
{
    // Earlier rows' choices go with them; the default's flag follows its sellability.
    m_default->custom_isSelect = m_default->isSellable();
    setDataList({m_default});
    // The choices are rebuilt here so that selectArrays agrees with the flag set above: one entry
    // for a sellable default, none otherwise.
    selectArrays.clear();
    if (m_default->isSellable())
        selectArrays << m_default;
}

QVariantList ECMoreGoodsViewModel::selectGoodsIds() const
{
    QVariantList ids;
    for (const ECShareGoodsDefaultModelPtr &goods : selectArrays)
        ids << goods->goodsId;
    return ids;
}

ECShareGoodsDefaultModelPtr ECMoreGoodsViewModel::goodsAt(qsizetype row) const
{
    // A row outside the list gives a null pointer, so callers have to check the result.
    if (row < 0 || row >= dataList().size())
        return nullptr;
    return std::static_pointer_cast<ECShareGoodsDefaultModel>(dataList().at(row));
}

qint64 ECMoreGoodsViewModel::getPageIndexWithIsHeader(bool isHeader) const
{
    // Counts server rows only; including the default row would shift the paging by one.
    return pageIndexAfter(isHeader, loadedCount());
}

QVariantMap ECMoreGoodsViewModel::listParams(bool isHeader) const
{
    // With the default and 20 server rows in the list, a further load sends start 20, and a header
    // load sends 0.
    QVariantMap params{{QStringLiteral("pageSize"), kPageSize},
                       {QStringLiteral("pageIndex"), getPageIndexWithIsHeader(isHeader)},
                       {QStringLiteral("start"), isHeader ? 0 : loadedCount()}};
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    if (!isGuide) {
        params.insert(QStringLiteral("goodsStatus"), 0);
        params.insert(QStringLiteral("filterConditionList"),
                      QVariantList{QVariantMap{{QStringLiteral("filterId"), 1},
                                               {QStringLiteral("filterType"), 5},
                                               {QStringLiteral("parentId"), 0}}});
    }
    return params;
}

void ECMoreGoodsViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // The reset happens before the answer, so a failed refresh leaves just the default row and its
    // choice.
    if (isHeader)
        resetData();
    const QNLatestRequest::Ticket generation = m_requests.next();
    // The mode is fixed at sending, so the answer is read in the form of the path that was asked
    // even if isGuide changes meanwhile.
    const bool guide = isGuide;
    QPointer<ECMoreGoodsViewModel> self(this);
    ECService::postWithUrl(
        QString::fromLatin1(guide ? GuideGoodsListPath : GoodsListPath), requestVCName(), listParams(isHeader),
        [self, generation, guide, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            QJsonObject page = response.data.toObject();
            // Guide answers nest the page one level deeper; without that object the page is empty
            // and counts as having no goods.
            if (guide)
                page = page.value(QStringLiteral("paginationData")).toObject();
            const QJsonValue list = page.value(QStringLiteral("pageList"));
            // Goods of other kinds are no goods to pick; no list is none.
            if ((!list.isArray() && !list.isNull() && !list.isUndefined())
                || (list.isArray() && !QNModelShape::rowsFit(list, ECShareGoodsDefaultModel::staticMetaObject))
                || !QNModelShape::meets(page, {{}, {QStringLiteral("totalCount")}, {}})) {
                QNSVP::showSVPWithType(2, QStringLiteral("商品列表数据格式错误"), 2, true, nullptr);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            QList<ECShareGoodsDefaultModelPtr> goods;
            for (const QJsonValue &element : list.toArray()) {
                if (element.isObject())
                    goods << std::make_shared<ECShareGoodsDefaultModel>(
                        ECShareGoodsDefaultModel::fromJson(element.toObject()));
            }
            // The rows must be appended before the comparison below, which counts them.
            self->loadDataContentDefaultGoods(goods);
            // A missing total reads as 0 and ends the paging. With a total of 45, 20 loaded rows
            // report more to come and 45 report none.
            const qint64 total = page.value(QStringLiteral("totalCount")).toVariant().toLongLong();
            if (completeBlock)
                completeBlock(self->loadedCount() < total);
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

void ECMoreGoodsViewModel::loadDataContentDefaultGoods(const QList<ECShareGoodsDefaultModelPtr> &page)
{
    for (const ECShareGoodsDefaultModelPtr &goods : page) {
        // The server's list can contain the default goods again as a separate object; such a row
        // is still appended, but flagged as the same goods.
        goods->custom_sameDetault = goods->goodsId == m_default->goodsId;
        dataList().append(goods);
    }
}

#include "moc_ECMoreGoodsViewModel.cpp"
