/*
 * Loads the SKUs of one goods item page by page and decides whether a tap on a price button may go
 * on. loadDatas checks an answer before it touches the rows, then maps each SKU into a shared row
 * that rowAt and indexOfSku hand out. The price gate has two independent parts: the stored rights
 * decide whether the button shows, and the store's switch, asked through editPriceGate and cached
 * in two flags, decides whether a tap passes. Callbacks hold the view model by a QPointer and stop
 * when it is gone.
 */
#include "ECNRGoodsDetailScellViewModel.h"
#include "QNPermissionCodes.h"

#include "ECOrderOpReply.h"
#include "ECService.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNSVP.h"
#include "QNUserDefaults.h"

#include <QJsonArray>
#include <QPointer>

namespace {
// Used for a fresh refusal and for a cached one, so both read the same. The text is not Latin-1
// and has to be converted with fromUtf8.
const char *const kNrGateRefused = "总店未开启改价";

void nrGateToast(const QString &message)
{
    // A failure without a text shows no empty toast.
    if (!message.isEmpty())
        QNSVP::showSVPWithType(2, message, 2, true, nullptr);
}
} // namespace

ECNRGoodsDetailScellViewModel::ECNRGoodsDetailScellViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECNRGoodsDetailScellViewModel::~ECNRGoodsDetailScellViewModel() = default;

QVariantMap ECNRGoodsDetailScellViewModel::skuListParams(bool isHeader) const
{
    QVariantMap params = getPageBeanParamIsHeader(isHeader);
    // insert replaces an existing key, so this size holds whatever the base class put in the map.
    params.insert(QStringLiteral("pageSize"), 10);
    params.insert(QStringLiteral("queryParameter"), QVariantMap{{QStringLiteral("goodsId"), goodsId}});
    return params;
}

void ECNRGoodsDetailScellViewModel::loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock)
{
    // Only the latest request's answer applies: a refresh overtaken by another must not mix
    // its rows with the newer ones.
    const QNLatestRequest::Ticket generation = m_pageRequests.next();
    QPointer<ECNRGoodsDetailScellViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(SkuListApiName), requestVCName(), skuListParams(isHeader),
        [self, generation, isHeader, completeBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return;
            const QJsonObject data = response.data.toObject();
            const QJsonValue list = data.value(QStringLiteral("pageList"));
            // Tested before the list is cleared, so a refresh with an unreadable answer keeps the
            // rows already loaded.
            if (!ECNRGoodsDetailScellViewModel::skuPageReadable(response.data)) {
                nrGateToast(QStringLiteral("商品规格信息读取失败，请稍后重试"));
                self->noteUnreadableAnswer();
                if (errorBlock)
                    errorBlock();
                return;
            }
            if (isHeader)
                self->dataList().clear();
            for (const QJsonValue &element : list.toArray()) {
                if (!element.isObject())
                    continue;
                auto row = std::make_shared<ECNRGoodsDetailScellModel>(
                    QNModelMapper::map<ECNRGoodsDetailScellModel>(element.toObject()));
                // Called after the mapping, when the row has its values, and before the row can be
                // reached through dataList.
                row->initData();
                self->dataList().append(row);
            }
            // Clamped at 0 because the comparison below is unsigned: a total of -1 would become a
            // huge number and promise more pages without end.
            const qint64 total = qMax<qint64>(0, data.value(QStringLiteral("totalCount")).toVariant().toLongLong());
            // True means there is more to load: with a total of 23 it is true at 10 and 20 rows
            // and false at 23.
            if (completeBlock)
                completeBlock(quint64(self->dataList().size()) < quint64(total));
        },
        [self, generation, errorBlock](const PZNetworkResponseModel &, const PZNetworkError &error) {
            if (!self || !generation.isLatest())
                return;
            self->noteUnreadableAnswer(error);
            if (errorBlock)
                errorBlock();
        });
}

// Static and free of state: rereadPrice of the stock update view model runs the same test on its
// own answer.
bool ECNRGoodsDetailScellViewModel::skuPageReadable(const QJsonValue &data)
{
    // A page is its SKUs and its total, each SKU its id, the figures numbers: a list of anything
    // less would offer prices and stock to change that were never read.
    static const QNModelShape::Needs needs{
        {QStringLiteral("pageList"), QStringLiteral("totalCount"), QStringLiteral("pageList.skuId")},
        {QStringLiteral("totalCount"), QStringLiteral("pageList.skuId"), QStringLiteral("pageList.salePrice"),
         QStringLiteral("pageList.onlineStockNum"), QStringLiteral("pageList.offlineStockNum")},
        {}};
    return QNModelShape::readableRows<ECNRGoodsDetailScellModel>(data, QStringLiteral("pageList"), needs);
}

ECNRGoodsDetailScellModelPtr ECNRGoodsDetailScellViewModel::rowAt(qsizetype index) const
{
    if (index < 0 || index >= dataList().size())
        return nullptr;
    // The cast is not checked at run time, so dataList must hold nothing but
    // ECNRGoodsDetailScellModel rows, as loadDatas appends them.
    return std::static_pointer_cast<ECNRGoodsDetailScellModel>(dataList().at(index));
}

qsizetype ECNRGoodsDetailScellViewModel::indexOfSku(qint64 skuId) const
{
    for (qsizetype i = 0; i < dataList().size(); ++i) {
        // The index is in range here, so rowAt returns a row and not the null it gives outside the
        // list.
        if (rowAt(i)->skuId == skuId)
            return i;
    }
    return -1;
}

bool ECNRGoodsDetailScellViewModel::hasEditPriceAuth()
{
    // Read from the store at each call and not cached, so changed rights count from the next call
    // on.
    const std::optional<QString> codes = QNUserDefaults::decryptStrForKey(QString::fromLatin1(AMJurisdictionKeys));
    return codes && QNPermissionCodes::holds(*codes, QLatin1String(PriceRight));
}

bool ECNRGoodsDetailScellViewModel::showsEditPriceButton(qint64 sceneType)
{
    // The scene is tested first, so scene type 1 does not read the rights at all.
    return sceneType != 1 && hasEditPriceAuth();
}

void ECNRGoodsDetailScellViewModel::queryEditPricePermissionsSuccessBlock(PermissionSuccess successBlock,
                                                                          PermissionError errorBlock)
{
    QPointer<ECNRGoodsDetailScellViewModel> self(this);
    ECService::postWithLumexorUrl(
        QString::fromLatin1(StoreConfigApiName), requestVCName(), QVariantMap(),
        [self, successBlock, errorBlock](const PZNetworkResponseModel &response) {
            if (!self)
                return;
            // No setting at all, or one with markup around it, is no answer to the question:
            // told, not read as a refusal, and asked again next time.
            static const QNModelShape::Needs needs{{}, {}, {QStringLiteral("storeGoodsPriceConfig")}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)) {
                if (errorBlock)
                    errorBlock(QStringLiteral("改价权限数据有误，请稍后重试"));
                return;
            }
            const QJsonObject data = response.data.toObject();
            // Only an explicit yes allows: missing, null or any other text reads as no.
            const bool allowed = ECOrderOpReply::isTrue(data.value(QStringLiteral("storeGoodsPriceConfig")));
            // Both flags are set before a block runs, so a block that comes back to editPriceGate
            // meets the cached answer. The returns above leave them alone, which keeps the
            // question open.
            self->hasLoadEditPricePermissions = true;
            self->hasEditPricePermissions = allowed;
            if (allowed) {
                if (successBlock)
                    successBlock(data);
            } else if (errorBlock) {
                // A refusal reaches the caller through the error block although the request
                // succeeded; unlike a real failure it is cached.
                errorBlock(QString::fromUtf8(kNrGateRefused));
            }
        },
        [self, errorBlock](const PZNetworkResponseModel &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECNRGoodsDetailScellViewModel::editPriceGate(LoadingBlock loading, std::function<void()> passed)
{
    // With a cached answer the loading block is not called, and passed runs before this method
    // returns.
    if (hasLoadEditPricePermissions) {
        if (hasEditPricePermissions) {
            if (passed)
                passed();
        } else {
            nrGateToast(QString::fromUtf8(kNrGateRefused));
        }
        return;
    }
    if (m_askingPermissions)
        return;
    // Set before the request is sent and cleared in both callbacks; a path that left it set would
    // make every later tap without a cached answer return above.
    m_askingPermissions = true;
    if (loading)
        loading(true);
    QPointer<ECNRGoodsDetailScellViewModel> self(this);
    queryEditPricePermissionsSuccessBlock(
        [self, loading, passed](const QJsonObject &) {
            if (!self)
                return;
            // Cleared, and the loading hidden, before passed runs, so what passed starts does not
            // find the gate still busy.
            self->m_askingPermissions = false;
            if (loading)
                loading(false);
            if (passed)
                passed();
        },
        [self, loading](const QString &message) {
            if (!self)
                return;
            // After a failure the next tap asks again; after a refusal it is answered from the
            // cached flags.
            self->m_askingPermissions = false;
            if (loading)
                loading(false);
            nrGateToast(message);
        });
}

#include "moc_ECNRGoodsDetailScellViewModel.cpp"
