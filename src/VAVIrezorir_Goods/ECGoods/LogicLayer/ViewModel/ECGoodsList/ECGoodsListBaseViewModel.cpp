#include "ECGoodsListBaseViewModel.h"

#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNModelShape.h"
#include "QNSVP.h"

#include <QJsonObject>
#include <QPointer>

namespace {
const QString kGoodsListBaseMalformed = QStringLiteral("商品列表数据格式错误");

QVariantList goodsListBaseIdsBody(const QList<qint64> &ids)
{
    QVariantList body;
    body.reserve(ids.size());
    for (qint64 id : ids)
        body << id;
    return body;
}

// Whether the answer refuses the change: a `result` present and false always does; a missing
// one does when the list needs the server to say so.
bool goodsListBaseRefused(const PZNetworkResponseModel &response, bool needsResult)
{
    const QJsonValue result = response.data.toObject().value(QStringLiteral("result"));
    if (result.isUndefined() || result.isNull())
        return needsResult;
    return !result.toVariant().toBool();
}
} // namespace

ECGoodsListBaseViewModel::ECGoodsListBaseViewModel(ECGoodsListKind kind, QObject *parent)
    : QNBaseViewModel(parent), m_kind(std::move(kind))
{
}

ECGoodsListBaseViewModel::~ECGoodsListBaseViewModel() = default;

void ECGoodsListBaseViewModel::toast(const QString &message)
{
    QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}

void ECGoodsListBaseViewModel::setIsBatch(bool batch)
{
    if (m_isBatch == batch)
        return;
    m_isBatch = batch;
    setRowsBatch(batch);
}

void ECGoodsListBaseViewModel::setIsShowAnimation(bool animate)
{
    m_isShowAnimation = animate;
    setRowsAnimation(animate);
}

void ECGoodsListBaseViewModel::setSelectedGoodsCount(qint64 count)
{
    m_selectedGoodsCount = count;
    // Told on every write: the managers redraw their counters and bars from it.
    emit selectedGoodsCountChanged(count);
}

std::optional<QJsonArray> ECGoodsListBaseViewModel::pageRows(const QJsonValue &data)
{
    const QJsonValue list = data.toObject().value(QStringLiteral("pageList"));
    const bool hasData = !data.isUndefined() && !data.isNull();
    if ((!data.isObject() && hasData) || (!list.isArray() && !list.isUndefined() && !list.isNull()))
        return std::nullopt;
    return list.toArray();
}

void ECGoodsListBaseViewModel::clearRows()
{
    dataList().clear();
}

void ECGoodsListBaseViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    const QVariantMap params = listParams(isHeader);
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECGoodsListBaseViewModel> self(this);
    // A refresh replaces the rows when its answer comes, not before: the table keeps drawing
    // the rows it has until the page reloads it.
    ECService::postWithUrl(
        QString::fromLatin1(GoodsListPath), requestVCName(), params,
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            // Every list pages on its total; its rows each list judges by its own model.
            static const QNModelShape::Needs pageNeeds{{}, {QStringLiteral("totalCount")}, {}};
            const std::optional<bool> more = QNModelShape::meets(response.data.toObject(), pageNeeds)
                                                 ? self->takePage(response.data, isHeader)
                                                 : std::nullopt;
            if (!more) {
                // An answer the list cannot read says nothing about the goods: the rows shown
                // stay (an emptied list would claim there are none), and no empty state either.
                toast(kGoodsListBaseMalformed);
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (completeBlock)
                completeBlock(*more);
        },
        [self, generation, isHeader, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!self || !generation.isLatest())
                return;
            // A refused refresh leaves no rows; an answer that was lost or could not be read
            // says nothing about the goods, and the rows shown stay.
            if (isHeader && !PZNetworkServiceManager::isAnswerLost(response))
                self->clearRows();
            self->noteUnreadableAnswer(response.error);
            if (errorBlock)
                errorBlock();
        });
}

bool ECGoodsListBaseViewModel::refuseEmptyChoice(const QList<qint64> &ids, const MessageError &errorBlock) const
{
    if (!ids.isEmpty())
        return false;
    // Nothing chosen: nothing to send (the server would refuse an empty list).
    const QString message = QStringLiteral("请选择商品");
    if (m_kind.toastsEmptyChoice)
        toast(message);
    if (errorBlock)
        errorBlock(message);
    return true;
}

void ECGoodsListBaseViewModel::postShelfChange(const QList<qint64> &ids, qint64 isPutAway, bool batch,
                                               std::function<void()> changed, MessageError errorBlock)
{
    const QVariantMap params{{QStringLiteral("isPutAway"), isPutAway},
                             {QStringLiteral("goodsIdList"), goodsListBaseIdsBody(ids)}};
    const QString vcName = requestVCName();
    QPointer<ECGoodsListBaseViewModel> self(this);
    const auto made = [batch, isPutAway, changed] {
        toast(isPutAway != 0 ? (batch ? QStringLiteral("下架完成") : QStringLiteral("已下架该商品"))
                             : (batch ? QStringLiteral("上架完成") : QStringLiteral("已上架该商品")));
        if (changed)
            changed();
    };
    // The same change sent again (a second tap after a lost answer) is the same action.
    ECChangeRequest::postWithUrl(
        ShelfStatusPath, vcName, ECChangeRequest::pendingId(vcName, ShelfStatusPath, params), params,
        [self, vcName, made, errorBlock](const PZNetworkResponseModel &response) {
            ECChangeRequest::settlePending(ShelfStatusPath, vcName);
            if (!self)
                return;
            if (goodsListBaseRefused(response, self->m_kind.shelfNeedsResult)) {
                // A refusal in the answer's `result` (the rows stay as they were): the network
                // layer saw a success and showed nothing.
                if (self->m_kind.silentShelfRefusal) {
                    if (errorBlock)
                        errorBlock(response.message);
                    return;
                }
                const QString message =
                    response.message.trimmed().isEmpty() ? QStringLiteral("操作失败") : response.message;
                toast(message);
                if (errorBlock)
                    errorBlock(message);
                return;
            }
            made();
        },
        [self, vcName, ids, isPutAway, made, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(ShelfStatusPath, vcName);
            if (!self)
                return;
            ECChangeRequest::recover(
                self, response,
                [self, ids, isPutAway](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadShelf(ids, isPutAway, std::move(found));
                },
                [self, vcName, made] {
                    ECChangeRequest::settlePending(ShelfStatusPath, vcName);
                    if (self)
                        made();
                },
                [self, errorBlock, response](const QString &lostText) {
                    if (!self)
                        return;
                    if (!lostText.isEmpty())
                        toast(lostText);
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECGoodsListBaseViewModel::rereadShelf(const QList<qint64> &ids, qint64 isPutAway, ECChangeRequest::FoundBlock found)
{
    // The goods of the change read again one after another: all of them in the wanted state, it
    // was made; the first one still in the other state shows it was not (the server changes all
    // or none), and the rest need no reading.
    if (ids.isEmpty()) {
        found(ECChangeRequest::Found::Unknown);
        return;
    }
    QPointer<ECGoodsListBaseViewModel> self(this);
    readShelfOf(ids.constFirst(), [self, ids, isPutAway, found](std::optional<qint64> shelf) {
        if (!self)
            return;
        if (!shelf) {
            found(ECChangeRequest::Found::Unknown);
        } else if ((*shelf != 0) != (isPutAway != 0)) {
            found(ECChangeRequest::Found::NotMade);
        } else if (ids.size() == 1) {
            found(ECChangeRequest::Found::Made);
        } else {
            self->rereadShelf(ids.mid(1), isPutAway, found);
        }
    });
}

#include "moc_ECGoodsListBaseViewModel.cpp"
