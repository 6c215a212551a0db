/*
 * Loads a goods item into the create page's form, holds the draft and sends it as a new goods or
 * as an edit. An edit is written into the detail object read from the server, so fields the form
 * does not handle go back as they came. When the outcome of a change is in doubt, the goods is
 * read again and compared with what was sent. Freight templates should be read before the delivery
 * types, whose answer joins the chosen template ids into the block saved with the goods. Answers
 * check that the model still exists before touching it.
 */
#include "ECGSCreatGoodsViewModel.h"
#include "ECChangeRequest.h"

#include "ECCollectionDataViewModel.h"
#include "ECGSDeliveryTypeModel.h"
#include "ECService.h"
#include "PZNetworkServiceManager.h"
#include "QNClock.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNScreen.h"
#include "QNSVP.h"
#include "QNStyleKit.h"

#include <QFontMetricsF>
#include <QHash>
#include <QJsonArray>
#include <QPointer>

namespace {
// Used twice: to fill the form, and to read the goods again when the outcome of an edit is in
// doubt.
constexpr const char *kGoodsDetailApi = "VAVIrezorir.goods.creatGoodQueryGoodsDetail";
constexpr const char *kGoodsListPath = "/ec/goods/queryGoodsList";
// The two changes have their own route type because they go through ECChangeRequest with a pending
// id; the reads in this file go through ECService without one.
constexpr QNChangeRoute kCreateGoodsApi{"VAVIrezorir.goods.createGoods"};
constexpr QNChangeRoute kUpdateGoodsApi{"VAVIrezorir.goods.updateGoods"};
constexpr const char *kFreightTemplateApi = "VAVIrezorir.goods.findFreightTemplateList";
constexpr const char *kCityFreightTemplateApi = "VAVIrezorir.goods.queryCityFreightTemplateList";
constexpr const char *kDeliveryTypeApi = "VAVIrezorir.goods.findDeliveryTypeList";
constexpr const char *kAddGoodsPage = "addgoods_page";
constexpr const char *kFreightMalformed = "运费模板数据有误，请稍后重试";
constexpr const char *kDeliveryMalformed = "配送方式数据有误，请稍后重试";
// These two limits count all pictures of a kind, those already in the form included; choosePhoto
// offers only the room that is left.
constexpr int kMaxCoverImages = 6;
constexpr int kMaxDetailImages = 20;

// Latin-1 is enough because the keys, routes and page names passed here are plain ASCII. The
// Chinese messages have to go through fromUtf8 instead.
QString creatKey(const char *key)
{
    return QString::fromLatin1(key);
}

// The null-like test of server values: absent, null, "<null>", "null", "(null)" or empty.
// Whether every picture address of a read goods is a plain text, as the edit compares them.
bool creatPicturesPlain(const QJsonObject &goods)
{
    static const QNModelShape::Needs address{{}, {}, {QStringLiteral("url")}};
    for (const char *key : {"goodsImageUrl", "goodsDescImageList"}) {
        for (const QJsonValue &url : goods.value(QString::fromLatin1(key)).toArray()) {
            // Each address is wrapped in an object with one field because the shape check works on
            // named fields, not on bare values. One address that fails settles the answer for the
            // whole goods.
            if (!QNModelShape::meets(QJsonObject{{QStringLiteral("url"), url}}, address))
                return false;
        }
    }
    // A goods without pictures gets here as well: toArray gives an empty array for a missing
    // field, so there is nothing to object to.
    return true;
}

// Absent and null are settled first; any other kind of value is judged by its text form, so a text
// that only spells a null counts as empty too.
bool creatEmpty(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return true;
    return QNString::isEmpty(QVariant(QNModelMapper::textOf(value)));
}

// The result is a text even when the server sent a number, so a price or stock field goes back in
// one form whichever way it came.
QJsonValue creatTextOr(const QJsonValue &value, const QString &fallback)
{
    return creatEmpty(value) ? QJsonValue(fallback) : QJsonValue(QNModelMapper::textOf(value));
}

// Whole numbers as the server's stock texts carry them: leading digits with an optional sign,
// clamped to 64 bits, 0 when there are none.
qint64 creatStock(const QString &text)
{
    // Reads "-5" as -5, "12.9" as 12 and "abc" as 0: reading stops at the first character that is
    // not a digit.
    const QString trimmed = text.trimmed();
    qsizetype i = 0;
    bool negative = false;
    // The index moves past one sign only, so a second sign ends the number at once and "--5" gives
    // 0.
    if (i < trimmed.size() && (trimmed.at(i) == QLatin1Char('-') || trimmed.at(i) == QLatin1Char('+')))
        negative = trimmed.at(i++) == QLatin1Char('-');
    qint64 value = 0;
    // isDigit also accepts digits of other scripts, for which subtracting '0' would give a wrong
    // number; the ASCII test keeps them out.
    for (; i < trimmed.size() && trimmed.at(i).isDigit() && trimmed.at(i).unicode() < 128; ++i) {
        const int digit = trimmed.at(i).unicode() - '0';
        // Tested before the multiplication, since signed overflow is undefined. For
        // "9223372036854775808" the value stands at 922337203685477580 with digit 8 to come; the
        // limit is 922337203685477579, so the result is the 64-bit maximum, or the minimum after a
        // minus sign.
        if (value > (std::numeric_limits<qint64>::max() - digit) / 10)
            return negative ? std::numeric_limits<qint64>::min() : std::numeric_limits<qint64>::max();
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

// Goes through the mapper's conversion because the flag may be a number: createGoodsMap itself
// sends it as 1 or 0, and QJsonValue::toBool gives false for the number 1.
bool creatBool(const QJsonValue &value)
{
    QVariant out = false;
    QNModelMapper::convert(value, QMetaType::fromType<bool>(), out);
    return out.toBool();
}

// Shared by the create and the edit, so both send the chosen sale attributes in the same form and
// in the order of the list.
QVariantList creatSpecificationsJson(const QList<ECGSSpecificationsModel> &specifications)
{
    QVariantList list;
    for (const ECGSSpecificationsModel &attribute : specifications)
        list.append(attribute.toJson().toVariantMap());
    return list;
}

// Only an undefined value removes the key; a JSON null is written as null. Callers rely on this to
// drop a field the draft no longer has, instead of sending back the loaded one.
void creatWrite(QJsonObject &map, const char *key, const QJsonValue &value)
{
    // Writing an absent value removes the key.
    if (value.isUndefined())
        map.remove(creatKey(key));
    else
        map.insert(creatKey(key), value);
}

// One attribute covers the whole text, so its length must be taken from the same text that is
// stored. Further attributes may be appended for parts of it, as priceAttrCreat does.
QNString::AttributedString creatStyled(const QString &text, double size)
{
    QNString::AttributedString styled;
    styled.string = text;
    QNString::Attribute attribute;
    attribute.location = 0;
    attribute.length = text.size();
    attribute.color = QNStyleKit::theme("kMain_one");
    attribute.font = QNString::Font{size, true};
    styled.attributes.append(attribute);
    return styled;
}

void creatAppend(QNString::AttributedString &to, const QNString::AttributedString &part)
{
    // Taken before the text grows. Attribute positions count from the start of their own text, so
    // a price appended after the one-character currency sign has its attribute moved from 0 to 1.
    const qsizetype offset = to.string.size();
    to.string += part.string;
    // Copied by value, so the shift does not touch the part the caller passed in.
    for (QNString::Attribute attribute : part.attributes) {
        attribute.location += offset;
        to.attributes.append(attribute);
    }
}
} // namespace

// The start time is taken here and serves as the beginning of the creation time reported with the
// complete button.
ECGSCreatGoodsViewModel::ECGSCreatGoodsViewModel(QObject *parent) : QNBaseViewModel(parent), m_lastDate(QNClock::now())
{
}

ECGSCreatGoodsViewModel::~ECGSCreatGoodsViewModel() = default;

// Created on first use and owned by the view model as its QObject parent, so callers must not
// delete it. Later calls return the same uploader, with the picture limit last set on it.
ECGSGoodsImagesUploader *ECGSCreatGoodsViewModel::imageUploader()
{
    if (!m_imageUploader)
        m_imageUploader = new ECGSGoodsImagesUploader(this);
    return m_imageUploader;
}

// Gives the SKU entries as loaded with the detail. After an edit prepared without opening the
// stock page they are the entries with the price and stock defaults filled in.
QJsonArray ECGSCreatGoodsViewModel::olskuList() const
{
    return m_olskuList;
}

// ---- Detail

void ECGSCreatGoodsViewModel::queryGoodsDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    // The answer can arrive after the page is closed; the guarded pointer turns null then, and
    // neither block is called.
    QPointer<ECGSCreatGoodsViewModel> self(this);
    ECService::postWithLumexorUrl(
        creatKey(kGoodsDetailApi), requestVCName(), {{QStringLiteral("goodsId"), goodsid}},
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // The form is saved back over the goods item: an answer without the item and its
            // title, or with a title it would send back garbled, is no item to edit.
            static const QNModelShape::Needs needs{{QStringLiteral("goods"), QStringLiteral("goods.title")},
                                                   {},
                                                   {QStringLiteral("goods.title")}};
            // The title has to be a JSON string, checked here by its type, besides the field list
            // that meets goes through. Nothing is assigned before all the checks pass, so a
            // refused answer leaves the form as it was.
            const QJsonValue held = response.data.toObject().value(QStringLiteral("goods"));
            if (!held.isObject() || !held.toObject().value(QStringLiteral("title")).isString()
                || !QNModelShape::meets(response.data.toObject(), needs)) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kUnreadableDetailMessage));
                return;
            }
            const QJsonObject goods = response.data.toObject().value(QStringLiteral("goods")).toObject();
            // The whole object is kept, not just the fields shown, because applyDraftToGoodsDetail
            // writes the edit into it.
            self->m_goodsDetail = goods;
            // A second copy of the SKU list, since preparing an edit overwrites the one inside the
            // detail and later attempts still need the loaded entries to match against.
            self->m_olskuList = goods.value(QStringLiteral("skuList")).toArray();
            self->title = QNModelMapper::textOf(goods.value(QStringLiteral("title")));
            self->coverImages.clear();
            for (const QJsonValue &url : goods.value(QStringLiteral("goodsImageUrl")).toArray()) {
                // Empty addresses are dropped so that they do not take up one of the limited cover
                // places.
                if (!creatEmpty(url))
                    self->coverImages.append(QNModelMapper::textOf(url));
            }
            // Has to be known before the branches below and before fillStockPricesModel, which
            // picks its way of summing by it.
            self->isMultiSku = creatBool(goods.value(QStringLiteral("isMultiSku")));
            if (self->isMultiSku) {
                self->curSpecifications.clear();
                for (const QJsonValue &attribute : goods.value(QStringLiteral("selectedSaleAttrInfoList")).toArray()) {
                    if (attribute.isObject())
                        self->curSpecifications.append(ECGSSpecificationsModel::fromJson(attribute.toObject()));
                }
                self->selectedSaleAttrIdList = goods.value(QStringLiteral("selectedSaleAttrIdList")).toArray().toVariantList();
                // In this mode the map holds the SKUs by their keys; otherwise only its singleSku
                // entry is read.
                self->curSkuMap = goods.value(QStringLiteral("skuMap")).toObject().toVariantMap();
            } else {
                const QJsonValue single =
                    goods.value(QStringLiteral("skuMap")).toObject().value(QStringLiteral("singleSku"));
                // Without an object here the single SKU is none. The summary then stays at its
                // empty texts, and an edit sends the entered SKU entry as it stands.
                self->singleSku = single.isObject() ? std::optional<QJsonObject>(single.toObject()) : std::nullopt;
            }
            // Reads the detail, the mode flag and the single SKU, so it has to come after all
            // three are set.
            self->fillStockPricesModel();
            self->coverIndex = 0;
            const QList<ECGSCategoryModelPtr> levels =
                ECGSCategoryModel::listFromJson(goods.value(QStringLiteral("categoryList")));
            // The goods belongs to the second level; the first only appears in the shown text, as
            // "first/second". With fewer than two levels both the category and its text are left
            // as they were.
            if (levels.size() > 1) {
                self->currentCategoryModel = levels.at(1);
                self->categoryText = QStringLiteral("%1/%2").arg(levels.at(0)->title, levels.at(1)->title);
            }
            self->detailImages.clear();
            for (const QJsonValue &url : goods.value(QStringLiteral("goodsDescImageList")).toArray()) {
                // One model for each address, in the server's order. That order matters, because
                // an edit sends the list as it stands and editFound compares it in order.
                auto picture = std::make_shared<ECGSCreatGoodsDetailPictureModel>();
                picture->urlStr = QNModelMapper::textOf(url);
                self->detailImages.append(picture);
            }
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

// Builds a new summary instead of changing the old one, so no text of a previously loaded goods
// remains. Needs the mode flag, and the loaded detail or the single SKU, to be set.
void ECGSCreatGoodsViewModel::fillStockPricesModel()
{
    showStockPrices = true;
    stockPricesModel = std::make_shared<ECGSStockPricesModel>();
    if (isMultiSku) {
        // Stock sums in 64 bits: many SKUs of large stock overflow 32.
        qint64 total = 0;
        double minPrice = 0, maxPrice = 0, originalMin = 0, originalMax = 0;
        // Marks whether a first SKU has been taken. Starting the comparison from 0 instead would
        // make every lowest price 0.
        bool seeded = false;
        for (const QJsonValue &value : m_goodsDetail.value(QStringLiteral("skuList")).toArray()) {
            // A row that is no object is skipped; read as an empty SKU it would pull the lowest
            // price down to 0.
            if (!value.isObject())
                continue;
            const QJsonObject entry = value.toObject();
            const double sale = QNString::leadingDoubleValue(QNModelMapper::textOf(entry.value(QStringLiteral("salePrice"))));
            const double original = QNString::leadingDoubleValue(QNModelMapper::textOf(entry.value(QStringLiteral("originalPrice"))));
            total += creatStock(QNModelMapper::textOf(entry.value(QStringLiteral("availableStockNum"))));
            if (!seeded) {
                // The first SKU sets both ends. Sale prices 12.5, 9.9 and 30 then end as "9.90"
                // and "30.00".
                minPrice = maxPrice = sale;
                originalMin = originalMax = original;
                seeded = true;
            }
            minPrice = qMin(minPrice, sale);
            maxPrice = qMax(maxPrice, sale);
            originalMin = qMin(originalMin, original);
            originalMax = qMax(originalMax, original);
        }
        // Also reached with no SKU at all: the prices then read as a formatted zero and the stock
        // as "0".
        stockPricesModel->setMinPrice(QNString::formatTwoDecimals(minPrice));
        stockPricesModel->setMaxPrice(QNString::formatTwoDecimals(maxPrice));
        stockPricesModel->setOriginalMinPrice(QNString::formatTwoDecimals(originalMin));
        stockPricesModel->setOriginalMaxPrice(QNString::formatTwoDecimals(originalMax));
        // The total is assigned directly because the entered change belongs to one SKU and has no
        // meaning for a sum over several.
        stockPricesModel->setStockNum(QString::number(total));
        return;
    }
    if (!singleSku)
        return;
    // The texts are passed on as the server sent them, without the two-decimal formatting of the
    // several-SKU case. Lowest and highest are the same price, so pricesAttr shows one price and
    // no range.
    const QString sale = QNModelMapper::textOf(singleSku->value(QStringLiteral("salePrice")));
    const QString original = QNModelMapper::textOf(singleSku->value(QStringLiteral("originalPrice")));
    stockPricesModel->setMinPrice(sale);
    stockPricesModel->setMaxPrice(sale);
    stockPricesModel->setOriginalMinPrice(original);
    stockPricesModel->setOriginalMaxPrice(original);
    stockPricesModel->setAvailableStockNum(QNModelMapper::textOf(singleSku->value(QStringLiteral("availableStockNum"))));
    // Last: assigning the entered change derives the total from the available stock.
    stockPricesModel->setEditStockNum(QStringLiteral("0"));
}

// ---- Create

QVariantMap ECGSCreatGoodsViewModel::createGoodsMap() const
{
    // Builds the goods from the draft alone; nothing of a loaded detail goes in. Optional parts
    // without a value are left out rather than sent empty.
    QVariantMap goods;
    // Filled by the delivery type answer. A draft sent before that answer goes out without this
    // block.
    if (b2cGoods)
        goods.insert(QStringLiteral("b2cGoods"), *b2cGoods);
    goods.insert(QStringLiteral("title"), title);
    goods.insert(QStringLiteral("isMultiSku"), isMultiSku ? 1 : 0);
    goods.insert(QStringLiteral("goodsImageUrl"), coverImages);
    if (!detailImages.isEmpty()) {
        QStringList urls;
        // A null picture keeps its place as an empty address, so the list has as many entries as
        // the form has pictures.
        for (const ECGSCreatGoodsDetailPictureModelPtr &picture : detailImages)
            urls.append(picture ? picture->urlStr : QString());
        goods.insert(QStringLiteral("goodsDescImageList"), urls);
    }
    goods.insert(QStringLiteral("deductStockType"), 2);
    goods.insert(QStringLiteral("isPutAway"), 0);
    if (currentCategoryModel)
        goods.insert(QStringLiteral("categoryId"), currentCategoryModel->categoryId);
    // With one SKU an empty list is sent even if attributes were chosen earlier, so a switch back
    // to single mode leaves none of them in the request.
    goods.insert(QStringLiteral("selectedSaleAttrList"),
                 isMultiSku ? creatSpecificationsJson(curSpecifications) : QVariantList());
    goods.insert(QStringLiteral("skuList"), skuList);
    goods.insert(QStringLiteral("selectedClassifyIdList"), QVariantList());
    goods.insert(QStringLiteral("isCanSell"), 1);
    goods.insert(QStringLiteral("isAutoCanSell"), 0);
    goods.insert(QStringLiteral("saleChannelType"), 3);
    goods.insert(QStringLiteral("updateStorePrice"), false);
    return goods;
}

void ECGSCreatGoodsViewModel::requesetAddGoodsSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    // A copy of the draft as sent. The later lookup compares with this copy, so typing on while
    // the request runs does not change what is looked for.
    const QVariantMap goods = createGoodsMap();
    const QVariantMap params{{QStringLiteral("goods"), goods}};
    const QString vcName = requestVCName();
    QPointer<ECGSCreatGoodsViewModel> self(this);
    // Shared by the plain success and by the recovered one. The success message is given even when
    // the model is gone, as the goods exists by then; only the analytics needs the model.
    const auto created = [self, successBlock](const QJsonValue &goodsId) {
        // An undefined id means the goods was made but the answer did not name it. The message is
        // still shown, but no analytics event is sent.
        if (self && !goodsId.isUndefined()) {
            QVariant id = qint64(0);
            QNModelMapper::convert(goodsId, QMetaType::fromType<qint64>(), id);
            self->addGoodsPageCompleteButtonTapDotWithGoodsId(id.toLongLong());
        }
        if (successBlock)
            successBlock(QStringLiteral("添加成功"));
    };
    // The same draft sent again (a second tap after a lost answer) is the same action.
    ECChangeRequest::postWithLumexorUrl(
        kCreateGoodsApi, vcName, ECChangeRequest::pendingId(vcName, kCreateGoodsApi, params), params,
        [vcName, created](const QNResponse &response) {
            // Settled before the caller hears of the success, so a goods created from inside that
            // callback starts as a new action.
            ECChangeRequest::settlePending(kCreateGoodsApi, vcName);
            created(response.data.isObject() ? response.data.toObject().value(QStringLiteral("goodsId"))
                                             : QJsonValue(QJsonValue::Undefined));
        },
        [self, vcName, goods, created, errorBlock](const QNResponse &response, const PZNetworkError &) {
            // A definite refusal ends the action. After a lost answer the pending id stays, so
            // sending the same draft again is still the same action.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(kCreateGoodsApi, vcName);
            // The lookup needs the model, so without it the failure is reported at once with the
            // server's message.
            if (!self) {
                if (errorBlock)
                    errorBlock(response.message);
                return;
            }
            // Carries the id from the lookup to the success callback, which takes no argument. It
            // stays undefined if no matching row was read.
            auto foundId = std::make_shared<QJsonValue>(QJsonValue::Undefined);
            ECChangeRequest::recover(
                self, response,
                [self, goods, foundId](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadCreated(goods, foundId, std::move(found));
                },
                [vcName, created, foundId] {
                    ECChangeRequest::settlePending(kCreateGoodsApi, vcName);
                    created(*foundId);
                },
                [errorBlock, response](const QString &lostText) {
                    // An empty text means recover has nothing of its own to say, and the first
                    // answer's message is used.
                    if (errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

void ECGSCreatGoodsViewModel::rereadCreated(const QVariantMap &goods, std::shared_ptr<QJsonValue> foundId,
                                            ECChangeRequest::FoundBlock found)
{
    // A new goods has no id before its answer: it is looked up in the store's list, newest
    // first, by its title and its cover. The covers were uploaded for this draft, so a goods
    // holding the same title and cover is the one this draft made.
    const QString sentTitle = goods.value(QStringLiteral("title")).toString();
    const QStringList covers = goods.value(QStringLiteral("goodsImageUrl")).toStringList();
    // Only the first cover is compared, because a list row carries a single image. With no cover
    // sent, the row's image text has to be empty too.
    const QString cover = covers.isEmpty() ? QString() : covers.constFirst();
    const QVariantMap params{{QStringLiteral("queryDrawGoods"), true},
                             {QStringLiteral("source"), 0},
                             {QStringLiteral("search"), sentTitle},
                             {QStringLiteral("pageSize"), 10},
                             {QStringLiteral("start"), 0}};
    QPointer<ECGSCreatGoodsViewModel> self(this);
    ECService::postWithUrl(
        creatKey(kGoodsListPath), requestVCName(), true, false, params,
        [self, sentTitle, cover, foundId, found](const QNResponse &response) {
            if (!self)
                return;
            // A row is matched by its title and cover as written and named by its id: rows
            // without them, or with markup in them, say nothing about the draft.
            static const QNModelShape::Needs needs{
                {QStringLiteral("pageList"), QStringLiteral("pageList.title"), QStringLiteral("pageList.goodsId")},
                {},
                {QStringLiteral("pageList.title"), QStringLiteral("pageList.defaultImageUrl")}};
            const QJsonValue rows = response.data.toObject().value(QStringLiteral("pageList"));
            if (!response.data.isObject() || !rows.isArray() || !QNModelShape::meets(response.data.toObject(), needs)) {
                // An answer that cannot be read proves nothing, so it must not count as "not
                // made".
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            // The search may return goods that merely resemble the title, so both texts must be
            // equal. The first matching row wins, and its id is stored before found is called, as
            // the success callback reads it.
            for (const QJsonValue &value : rows.toArray()) {
                const QJsonObject row = value.toObject();
                if (QNModelMapper::textOf(row.value(QStringLiteral("title"))) == sentTitle
                    && QNModelMapper::textOf(row.value(QStringLiteral("defaultImageUrl"))) == cover) {
                    *foundId = row.value(QStringLiteral("goodsId"));
                    found(ECChangeRequest::Found::Made);
                    return;
                }
            }
            found(ECChangeRequest::Found::NotMade);
        },
        [self, found](const QNResponse &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

// ---- Update

void ECGSCreatGoodsViewModel::applyDraftToGoodsDetail()
{
    // Works on the member itself through a reference: after this call m_goodsDetail is the edit to
    // be sent, even if sending then fails.
    QJsonObject &detail = m_goodsDetail;
    // Without a delivery block the loaded one is removed as well, so the server is not sent back a
    // block that the form does not hold.
    creatWrite(detail, "b2cGoods",
               b2cGoods ? QJsonValue(QJsonObject::fromVariantMap(*b2cGoods)) : QJsonValue(QJsonValue::Undefined));
    detail.insert(QStringLiteral("title"), title);
    detail.insert(QStringLiteral("isMultiSku"), isMultiSku ? 1 : 0);
    creatWrite(detail, "categoryId",
               currentCategoryModel ? QJsonValue(currentCategoryModel->categoryId) : QJsonValue(QJsonValue::Undefined));
    detail.insert(QStringLiteral("goodsImageUrl"), QJsonArray::fromStringList(coverImages));
    // Every detail image removed is a change too: the empty list clears them on the server.
    QJsonArray descImages;
    for (const ECGSCreatGoodsDetailPictureModelPtr &picture : detailImages)
        descImages.append(picture ? picture->urlStr : QString());
    detail.insert(QStringLiteral("goodsDescImageList"), descImages);
    // The pictures sent above are the description here; the loaded text field is taken out and not
    // sent back beside them.
    detail.remove(QStringLiteral("goodsDesc"));

    // The stored SKU entries as they were loaded: a failed attempt replaced the detail's list,
    // and a second attempt starts again from the loaded entries.
    const QJsonArray stored = m_olskuList;
    // An empty skuList means the stock page gave no entries, not that the goods has no SKUs. It
    // therefore leads to the stored entries below, and the SKUs are not cleared.
    if (!skuList.isEmpty()) {
        QJsonArray sent;
        for (const QVariant &value : skuList) {
            const QJsonObject entry = QJsonObject::fromVariantMap(value.toMap());
            if (isMultiSku) {
                // A combination with no stored match is a new SKU and goes out as entered, apart
                // from the stock default set after the loop.
                QJsonObject result = entry;
                const QJsonValue customID = entry.value(QStringLiteral("customID"));
                for (const QJsonValue &storedValue : stored) {
                    const QJsonObject old = storedValue.toObject();
                    const QJsonValue key = old.value(QStringLiteral("skuAttrKey"));
                    // Entries are matched by key text, so a number and a text of the same digits
                    // agree. An empty key on either side never matches; otherwise a new SKU could
                    // take over the identity of a stored one.
                    if (creatEmpty(customID) || creatEmpty(key) || QNModelMapper::textOf(customID) != QNModelMapper::textOf(key))
                        continue;
                    // Starts from the stored entry so that its id and the fields the page does not
                    // show survive. Only the entered values are laid over it.
                    result = old;
                    // The cost is taken from the stored entry, not from the entered one, which is
                    // never consulted for it here.
                    result.insert(QStringLiteral("costPrice"), creatTextOr(old.value(QStringLiteral("costPrice")), QStringLiteral("0")));
                    if (entry.contains(QStringLiteral("skuAttrMap")))
                        result.insert(QStringLiteral("skuAttrMap"), entry.value(QStringLiteral("skuAttrMap")));
                    for (const char *key : {"availableStockNum", "salePrice", "editStockNum"})
                        result.insert(creatKey(key), creatTextOr(entry.value(creatKey(key)), QStringLiteral("0")));
                    // An empty market price stays empty instead of becoming "0": no market price
                    // is not the same as a price of zero.
                    result.insert(QStringLiteral("originalPrice"),
                                  creatTextOr(entry.value(QStringLiteral("originalPrice")), QString()));
                }
                // Outside the loop so that it covers new SKUs too: each entry sent in this mode
                // has a stock change, "0" if none was entered.
                result.insert(QStringLiteral("editStockNum"),
                              creatTextOr(result.value(QStringLiteral("editStockNum")), QStringLiteral("0")));
                sent.append(result);
            } else if (singleSku) {
                // Starts from the loaded SKU for the same reason as above, to keep its id and the
                // fields that are not shown. No key is compared, since there is just one SKU.
                QJsonObject result = *singleSku;
                result.insert(QStringLiteral("costPrice"),
                              creatTextOr(singleSku->value(QStringLiteral("costPrice")), QStringLiteral("0")));
                for (const char *key : {"availableStockNum", "salePrice", "editStockNum"})
                    result.insert(creatKey(key), creatTextOr(entry.value(creatKey(key)), QStringLiteral("0")));
                result.insert(QStringLiteral("originalPrice"),
                              creatTextOr(entry.value(QStringLiteral("originalPrice")), QString()));
                sent.append(result);
                break; // one SKU: only the first entry counts
            } else {
                // No stored SKU to build on, so the entered entry goes as it is, without defaults.
                sent.append(entry);
            }
        }
        detail.insert(QStringLiteral("skuList"), sent);
    } else {
        // Saved without opening the stock and prices page: the stored entries go back unchanged
        // in stock.
        QJsonArray sent;
        for (const QJsonValue &storedValue : stored) {
            // A row that is no object cannot take the defaults; it is passed through so that the
            // list keeps its length and order.
            if (!storedValue.isObject()) {
                sent.append(storedValue);
                continue;
            }
            QJsonObject old = storedValue.toObject();
            // editStockNum is a change, not an amount: "0" leaves an available stock of 40 at 40.
            old.insert(QStringLiteral("editStockNum"), QStringLiteral("0"));
            old.insert(QStringLiteral("costPrice"), creatTextOr(old.value(QStringLiteral("costPrice")), QString()));
            old.insert(QStringLiteral("salePrice"), creatTextOr(old.value(QStringLiteral("salePrice")), QStringLiteral("0")));
            old.insert(QStringLiteral("originalPrice"), creatTextOr(old.value(QStringLiteral("originalPrice")), QString()));
            sent.append(old);
        }
        // Keeps the filled-in entries for the next attempt. Filling them in again gives the same
        // entries, so repeating the save does no harm to them.
        m_olskuList = sent;
        detail.insert(QStringLiteral("skuList"), sent);
    }

    detail.insert(QStringLiteral("selectedSaleAttrList"),
                  QJsonArray::fromVariantList(isMultiSku ? creatSpecificationsJson(curSpecifications) : QVariantList()));
    // The detail is read under the "Info" names and sent under the names without it. When a source
    // list is absent, the target key is removed, so no list of an earlier attempt goes along.
    creatWrite(detail, "selectedGoodsAttrList", detail.value(QStringLiteral("selectedGoodsAttrInfoList")));
    creatWrite(detail, "selectedGoodsPropList", detail.value(QStringLiteral("selectedGoodsPropInfoList")));
    creatWrite(detail, "selectedInnerGoodsPropList", detail.value(QStringLiteral("selectedInnerGoodsPropInfoList")));
    creatWrite(detail, "selectedGoodsRightsList", detail.value(QStringLiteral("selectedGoodsRightsInfoList")));
}

void ECGSCreatGoodsViewModel::queryUpdateGoodsSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock)
{
    applyDraftToGoodsDetail();
    // A copy for the later comparison, since the member is replaced by the server's goods once the
    // edit succeeds.
    const QJsonObject sent = m_goodsDetail;
    const QVariantMap params{{QStringLiteral("goods"), sent.toVariantMap()}};
    const QString vcName = requestVCName();
    QPointer<ECGSCreatGoodsViewModel> self(this);
    // Unlike the create, this does nothing once the model is gone. The goods taken over becomes
    // the base of the next edit.
    const auto edited = [self, successBlock](const QJsonObject &goods) {
        if (!self)
            return;
        self->m_goodsDetail = goods;
        if (successBlock)
            successBlock(QStringLiteral("编辑成功"));
    };
    // The same edit sent again (a second tap after a lost answer) is the same action.
    ECChangeRequest::postWithLumexorUrl(
        kUpdateGoodsApi, vcName, ECChangeRequest::pendingId(vcName, kUpdateGoodsApi, params), params,
        [vcName, edited](const QNResponse &response) {
            ECChangeRequest::settlePending(kUpdateGoodsApi, vcName);
            edited(response.data.toObject().value(QStringLiteral("goods")).toObject());
        },
        [self, vcName, sent, edited, errorBlock](const QNResponse &response, const PZNetworkError &) {
            // Same rule as in the create: a definite answer ends the action, a lost one leaves it
            // pending so that the same edit keeps its id.
            if (!PZNetworkServiceManager::isAnswerLost(response))
                ECChangeRequest::settlePending(kUpdateGoodsApi, vcName);
            if (!self)
                return;
            // Filled by the second read and handed on to the success callback, so the detail ends
            // up as the server now holds it, just as after a plain success.
            auto read = std::make_shared<QJsonObject>();
            ECChangeRequest::recover(
                self, response,
                [self, sent, read](ECChangeRequest::FoundBlock found) {
                    if (self)
                        self->rereadEdited(sent, read, std::move(found));
                },
                [vcName, edited, read] {
                    ECChangeRequest::settlePending(kUpdateGoodsApi, vcName);
                    edited(*read);
                },
                [self, errorBlock, response](const QString &lostText) {
                    if (self && errorBlock)
                        errorBlock(lostText.isEmpty() ? response.message : lostText);
                });
        });
}

// Compares only fields whose value after the edit can be worked out from what was sent. One
// difference is enough for NotMade; Made needs every check to pass.
ECChangeRequest::Found ECGSCreatGoodsViewModel::editFound(const QJsonObject &sent, const QJsonObject &read)
{
    // An empty object would differ in every field and look like a refused edit, so it is reported
    // as unknown.
    if (read.isEmpty())
        return ECChangeRequest::Found::Unknown;
    // What an edit writes as it is: the title and the pictures.
    if (QNModelMapper::textOf(read.value(QStringLiteral("title"))) != QNModelMapper::textOf(sent.value(QStringLiteral("title"))))
        return ECChangeRequest::Found::NotMade;
    for (const char *key : {"goodsImageUrl", "goodsDescImageList"}) {
        QStringList had, wanted;
        for (const QJsonValue &url : read.value(creatKey(key)).toArray())
            had << QNModelMapper::textOf(url);
        for (const QJsonValue &url : sent.value(creatKey(key)).toArray())
            wanted << QNModelMapper::textOf(url);
        // Order counts as well as content: moving a picture is an edit too. A missing list equals
        // an empty one.
        if (had != wanted)
            return ECChangeRequest::Found::NotMade;
    }
    // A stored SKU: its sale price as sent, its stock moved by the entered change from the stock
    // the edit started from.
    QHash<QString, QJsonObject> readSkus;
    for (const QJsonValue &value : read.value(QStringLiteral("skuList")).toArray()) {
        const QJsonObject sku = value.toObject();
        // Indexed by id because the server may return the SKUs in another order than they were
        // sent.
        if (!creatEmpty(sku.value(QStringLiteral("skuId"))))
            readSkus.insert(QNModelMapper::textOf(sku.value(QStringLiteral("skuId"))), sku);
    }
    for (const QJsonValue &value : sent.value(QStringLiteral("skuList")).toArray()) {
        const QJsonObject sku = value.toObject();
        // A SKU added by this edit had no id when it was sent, so there is nothing to look it up
        // by, and it is left out of the comparison.
        if (creatEmpty(sku.value(QStringLiteral("skuId"))))
            continue;
        const auto it = readSkus.constFind(QNModelMapper::textOf(sku.value(QStringLiteral("skuId"))));
        if (it == readSkus.cend())
            return ECChangeRequest::Found::NotMade;
        const auto amount = [](const QJsonValue &v) { return QNModelMapper::textOf(v).toDouble(); };
        // Compared in whole hundredths, so "12.5" and "12.50" both give 1250 and rounding noise of
        // doubles does not count as a difference.
        if (qRound64(amount(it->value(QStringLiteral("salePrice"))) * 100) != qRound64(amount(sku.value(QStringLiteral("salePrice"))) * 100))
            return ECChangeRequest::Found::NotMade;
        // With 40 available and a change of -5 the server must now hold 35. Still finding 40 means
        // that the edit did not arrive.
        const qint64 expected = creatStock(QNModelMapper::textOf(sku.value(QStringLiteral("availableStockNum"))))
                                + creatStock(QNModelMapper::textOf(sku.value(QStringLiteral("editStockNum"))));
        if (creatStock(QNModelMapper::textOf(it->value(QStringLiteral("availableStockNum")))) != expected)
            return ECChangeRequest::Found::NotMade;
    }
    return ECChangeRequest::Found::Made;
}

void ECGSCreatGoodsViewModel::rereadEdited(const QJsonObject &sent, std::shared_ptr<QJsonObject> read,
                                           ECChangeRequest::FoundBlock found)
{
    QPointer<ECGSCreatGoodsViewModel> self(this);
    ECService::postWithLumexorUrl(
        creatKey(kGoodsDetailApi), requestVCName(), {{QStringLiteral("goodsId"), goodsid}}, false,
        [self, sent, read, found](const QNResponse &response) {
            if (!self)
                return;
            // What the edit is compared by must be there and as written: a goods without it, or
            // with markup in it, tells neither that the edit was made nor that it was not.
            static const QNModelShape::Needs needs{
                {QStringLiteral("goods"), QStringLiteral("goods.title"), QStringLiteral("goods.skuList.salePrice"),
                 QStringLiteral("goods.skuList.availableStockNum")},
                {QStringLiteral("goods.skuList.salePrice"), QStringLiteral("goods.skuList.availableStockNum")},
                {QStringLiteral("goods.title"), QStringLiteral("goods.skuList.skuId")}};
            // The pictures are checked apart from the field list because they are bare values in
            // an array, without field names to list.
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || !creatPicturesPlain(response.data.toObject().value(QStringLiteral("goods")).toObject())) {
                found(ECChangeRequest::Found::Unknown);
                return;
            }
            *read = response.data.toObject().value(QStringLiteral("goods")).toObject();
            found(editFound(sent, *read));
        },
        [self, found](const QNResponse &, const PZNetworkError &) {
            if (self)
                found(ECChangeRequest::Found::Unknown);
        });
}

// ---- Freight and delivery

void ECGSCreatGoodsViewModel::findFreightTemplateListSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params;
    // A new goods has no id yet, so the key is left out rather than sent empty.
    if (!goodsid.isEmpty())
        params.insert(QStringLiteral("goodsId"), goodsid);
    QPointer<ECGSCreatGoodsViewModel> self(this);
    ECService::postWithLumexorUrl(
        creatKey(kFreightTemplateApi), requestVCName(), params,
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // A template is saved with the goods by its id and shown by its name: templates of
            // another kind, without an id or with markup in the name would be saved as they came.
            static const QNModelShape::Needs needs{
                {QStringLiteral("freightTemplateList.templateId"), QStringLiteral("defaultFreightTemplate.templateId"),
                 QStringLiteral("selectedFreightTemplate.templateId")},
                {},
                {QStringLiteral("freightTemplateList.templateName"), QStringLiteral("defaultFreightTemplate.templateName"),
                 QStringLiteral("selectedFreightTemplate.templateName")}};
            const QJsonObject data = response.data.toObject();
            const QJsonValue list = data.value(QStringLiteral("freightTemplateList"));
            // The default, the selected and the listed templates are each checked, as any of them
            // may become the one saved. A missing or null list passes: a store may have no
            // templates.
            if (!response.data.isObject() || !QNModelShape::meets(data, needs)
                || !QNModelShape::fits<ECGSFreightTemplateItemModel>(data.value(QStringLiteral("defaultFreightTemplate")))
                || !QNModelShape::fits<ECGSFreightTemplateItemModel>(data.value(QStringLiteral("selectedFreightTemplate")))
                || (!list.isUndefined() && !list.isNull() && !QNModelShape::rowsFit(list, ECGSFreightTemplateItemModel::staticMetaObject))) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kFreightMalformed));
                return;
            }
            self->fillterFreightTemplate(ECGSFreightTemplateModel::fromJson(data));
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

// Decides which template the form uses. It has to run before the delivery type answer, which
// copies the id of the chosen template.
void ECGSCreatGoodsViewModel::fillterFreightTemplate(const ECGSFreightTemplateModel &model)
{
    if (isEditGoods()) {
        // For a stored goods the server's selection is taken as it is, even when it is none;
        // falling back to a default would change the goods without the merchant's doing.
        freightTemplateItemModel = model.selectedFreightTemplate;
        return;
    }
    // A template already held by a new draft is kept when the list is read again.
    if (freightTemplateItemModel)
        return;
    // The store's default comes first, then the first of the list. With neither, the template
    // stays unset and no id is sent.
    if (model.defaultFreightTemplate)
        freightTemplateItemModel = model.defaultFreightTemplate;
    else if (!model.freightTemplateList.isEmpty())
        freightTemplateItemModel = model.freightTemplateList.constFirst();
}

void ECGSCreatGoodsViewModel::findCityFreightTemplateListSuccessBlock(SuccessBlock successBlock,
                                                                      MessageBlock errorBlock)
{
    QVariantMap params;
    if (!goodsid.isEmpty())
        params.insert(QStringLiteral("goodsId"), goodsid);
    QPointer<ECGSCreatGoodsViewModel> self(this);
    ECService::postWithLumexorUrl(
        creatKey(kCityFreightTemplateApi), requestVCName(), params, false,
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            const QJsonValue detail = response.data.toObject().value(QStringLiteral("selectedCityFreightTemplateDetail"));
            // The same as a freight template: saved by its id (no detail: none chosen).
            static const QNModelShape::Needs needs{{QStringLiteral("selectedCityFreightTemplateDetail.templateId")},
                                                   {},
                                                   {QStringLiteral("selectedCityFreightTemplateDetail.templateName")}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || !QNModelShape::fits<ECGSFreightTemplateItemModel>(detail)) {
                // This failure is shown on the spot in addition to the error callback, so it is
                // seen even when the caller passes no callback.
                QNSVP::showSVPWithType(2, QString::fromUtf8(kFreightMalformed), 2, true, nullptr);
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kFreightMalformed));
                return;
            }
            // Assigned on each readable answer, so a missing detail clears a city template held
            // from before.
            self->cityFreightTemplateItemModel =
                detail.isObject() ? std::optional(QNModelMapper::map<ECGSFreightTemplateItemModel>(detail.toObject()))
                                  : std::nullopt;
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

void ECGSCreatGoodsViewModel::findDeliveryTypeListSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock)
{
    QVariantMap params;
    if (!goodsid.isEmpty())
        params.insert(QStringLiteral("goodsId"), goodsid);
    QPointer<ECGSCreatGoodsViewModel> self(this);
    ECService::postWithLumexorUrl(
        creatKey(kDeliveryTypeApi), requestVCName(), params,
        [self, successBlock, errorBlock](const QNResponse &response) {
            if (!self)
                return;
            // The types are saved with the goods as read: of another kind they would be saved as
            // none (a type without its id is not sent; no list is no type).
            const QJsonValue list = response.data.toObject().value(QStringLiteral("deliveryTypeList"));
            static const QNModelShape::Needs needs{{}, {QStringLiteral("deliveryTypeList.deliveryType")}, {}};
            if (!response.data.isObject() || !QNModelShape::meets(response.data.toObject(), needs)
                || (!list.isUndefined() && !list.isNull() && !QNModelShape::rowsFit(list, ECGSDeliveryTypeModel::staticMetaObject))) {
                if (errorBlock)
                    errorBlock(QString::fromUtf8(kDeliveryMalformed));
                return;
            }
            const QList<ECGSDeliveryTypeModel> types = QNModelMapper::mapList<ECGSDeliveryTypeModel>(list.toArray());
            QVariantList ids;
            QVariantList codes;
            const bool edited = self->isEditGoods();
            for (const ECGSDeliveryTypeModel &type : types) {
                // A stored goods keeps the types the server marks as selected; a new one starts
                // with those whose deliveryType is 1.
                const bool offered = edited ? type.selected : type.deliveryType == 1;
                // The two lists run in parallel: a type without an id cannot be sent.
                if (!offered || type.deliveryId.isEmpty())
                    continue;
                ids.append(type.deliveryId);
                codes.append(type.deliveryType);
            }
            // Built anew on each answer and then replaces b2cGoods as a whole, so values from an
            // earlier block do not remain.
            QVariantMap block;
            block.insert(QStringLiteral("deliveryTypeIdList"), ids);
            block.insert(QStringLiteral("deliveryTypeList"), codes);
            // The templates are read at the moment this answer arrives. One that is chosen or
            // loaded later is not in the block until the types are read again.
            if (self->freightTemplateItemModel)
                block.insert(QStringLiteral("freightTemplateId"), self->freightTemplateItemModel->templateId);
            if (self->cityFreightTemplateItemModel)
                block.insert(QStringLiteral("cityFreightTemplateId"), self->cityFreightTemplateItemModel->templateId);
            block.insert(QStringLiteral("b2cGoodsType"), 0);
            self->b2cGoods = block;
            if (successBlock)
                successBlock();
        },
        [self, errorBlock](const QNResponse &response, const PZNetworkError &) {
            if (self && errorBlock)
                errorBlock(response.message);
        });
}

// ---- Texts

QNString::AttributedString ECGSCreatGoodsViewModel::symbolAttrCreat(const QString &text)
{
    return creatStyled(text, 14);
}

QList<QNString::Range> ECGSCreatGoodsViewModel::rangesOfSubString(const QString &subString, const QString &string)
{
    QList<QNString::Range> ranges;
    // An empty search text is found at every position with length 0, so the loop below would never
    // move on.
    if (subString.isEmpty() || string.isEmpty())
        return ranges;
    qsizetype from = 0;
    while (true) {
        const qsizetype found = string.indexOf(subString, from, Qt::CaseInsensitive);
        if (found < 0)
            break;
        ranges.append({found, subString.size()});
        // Goes on behind the match, so matches do not overlap: "aa" in "aaaa" is found at 0 and 2.
        from = found + subString.size();
    }
    return ranges;
}

QNString::AttributedString ECGSCreatGoodsViewModel::priceAttrCreat(const QString &price)
{
    // Formatted first, so the text has two decimals whatever was typed: "12.5" becomes "12.50".
    const QString text = QNString::formatTwoDecimals(QNString::leadingDoubleValue(price));
    QNString::AttributedString styled = creatStyled(text, 25);
    const qsizetype point = text.indexOf(QLatin1Char('.'));
    if (point >= 0) {
        const QList<QNString::Range> ranges = rangesOfSubString(text.mid(point + 1), text);
        if (!ranges.isEmpty()) {
            QNString::Attribute small;
            // The last match is the one behind the point. In "50.50" the digits "50" are found at
            // 0 and 3, and taking the first would shrink the whole part instead of the decimals.
            small.location = ranges.constLast().location;
            small.length = ranges.constLast().length;
            small.font = QNString::Font{14, true};
            // Added after the attribute for the full text and overlapping it. It sets only the
            // font and leaves the colour to the first one.
            styled.attributes.append(small);
        }
    }
    return styled;
}

QNString::AttributedString ECGSCreatGoodsViewModel::pricesAttr() const
{
    QNString::AttributedString text = symbolAttrCreat(QStringLiteral("￥"));
    // Before any summary exists the price shows as zero instead of being left out.
    const QString minText = stockPricesModel ? stockPricesModel->minPrice() : QStringLiteral("0");
    const QString maxText = stockPricesModel ? stockPricesModel->maxPrice() : QStringLiteral("0");
    const double lowest = QNString::leadingDoubleValue(minText);
    const double highest = QNString::leadingDoubleValue(maxText);
    creatAppend(text, priceAttrCreat(minText));
    // The numbers are compared, not the texts, so "12.5" and "12.50" are one price. From 9.9 to 30
    // the text is "￥9.90 ~ 30.00"; a highest price below the lowest is not shown.
    if (lowest < highest) {
        creatAppend(text, symbolAttrCreat(QStringLiteral(" ~ ")));
        creatAppend(text, priceAttrCreat(maxText));
    }
    return text;
}

float ECGSCreatGoodsViewModel::getTitleHeight(const QString &title, const QFont &font)
{
    // A width of 375 stands in while the screen reports none; the wrapping width would otherwise
    // be negative.
    const double screenWidth = QNScreen::mainScreenWidth() > 0 ? QNScreen::mainScreenWidth() : 375.0;
    const QFontMetricsF metrics(font);
    const QRectF bounds = metrics.boundingRect(QRectF(0, 0, screenWidth - 30, 200), Qt::TextWordWrap, title);
    // The result stays between 48 and 202: a measured height of 20 gives 48, one of 60 gives 62,
    // and a very long title is cut at 200 before the 2 is added.
    const double height = qMin(bounds.height(), 200.0) + 2;
    return float(qMax(height, 48.0));
}

// ---- Images and analytics

void ECGSCreatGoodsViewModel::choosePhoto(bool isDetail, PhotoBlock photoBlock)
{
    const qsizetype room = isDetail ? kMaxDetailImages - detailImages.size() : kMaxCoverImages - coverImages.size();
    // With 4 covers of 6 the room is 2. A stored goods may hold more pictures than the limit, and
    // a negative room cast to unsigned would become a huge one, hence the 0. It is set before each
    // choice because covers and details share the uploader.
    imageUploader()->maxImgsCount = quint64(qMax<qsizetype>(0, room));
    imageUploader()->chooseCameraOrPhotoWithCompletion(std::move(photoBlock));
}

void ECGSCreatGoodsViewModel::addGoodsPageViewPvDot(qint64 source)
{
    ECCollectionDataViewModel::dotECommerceTypePvActionWithPagename(creatKey(kAddGoodsPage),
                                                                    QVariantMap{{QStringLiteral("source"), source}});
}

void ECGSCreatGoodsViewModel::addGoodsPageCompleteButtonTapDotWithGoodsId(qint64 goodsId)
{
    // Both times are in milliseconds, and dividing by 1000.0 keeps the fraction: 42500 ms are
    // reported as 42.5. The time runs from the creation of this model, not from the first input.
    const double seconds = double(QNClock::nowMs() - m_lastDate.toMSecsSinceEpoch()) / 1000.0;
    ECCollectionDataViewModel::dotECommerceTypeTapActionWithPagename(
        creatKey(kAddGoodsPage), QStringLiteral("complete_button"),
        QVariantMap{{QStringLiteral("goodsid"), goodsId}, {QStringLiteral("createtime"), seconds}});
}

#include "moc_ECGSCreatGoodsViewModel.cpp"
