/*
 * Loads the share data of one goods record and builds from it the share menu and the parameter
 * maps for the share routes. The caller sets goods, store and kind first;
 * requestPurchaseDataSuccess() then fills shareModel, and until it has done so the methods that
 * need it return empty results. Kind decides the form of the goods id throughout: HotGoods uses
 * the text goodsIdText, the other kind the number goodsId. Whether an unset value is left out or
 * sent as 0 differs from map to map.
 */
#include "ECPurchaseShareViewModel.h"

#include "ECPurchaseShareRequest.h"
#include "ECShareGoodsDefaultModel.h"
#include "QNImageAsset.h"
#include "QNPersistedKeys.h"
#include "QNString.h"
#include "QNUserDefaults.h"

#include <QPointer>

#include <utility>

namespace {
constexpr qsizetype kPurchaseShareImageLimit = 9;

QNShareItemModel purchaseShareItem(const char *title, const QString &image, int type)
{
    return QNShareItemModel::addItem(QString::fromUtf8(title), image, type);
}
} // namespace

ECPurchaseShareViewModel::ECPurchaseShareViewModel(QObject *parent)
    : QNBaseViewModel(parent)
{
}

ECPurchaseShareViewModel::~ECPurchaseShareViewModel() = default;

QVariantMap ECPurchaseShareViewModel::requestParams() const
{
    QVariantMap params{{QStringLiteral("needPoster"), false}};
    // Hot goods send their id as text and leave out cyclicQuestId even when it is set.
    if (kind == Kind::HotGoods) {
        params.insert(QStringLiteral("goodsId"), goods ? goods->goodsIdText : QString());
        return params;
    }
    params.insert(QStringLiteral("goodsId"), goods ? goods->goodsId : qint64(0));
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    return params;
}

void ECPurchaseShareViewModel::requestPurchaseDataSuccess(Success success, Error error)
{
    const QNLatestRequest::Ticket generation = m_requests.next();
    QPointer<ECPurchaseShareViewModel> self(this);
    // The predicate turns false once this object is gone or a newer request has started. The
    // success handler uses self without testing it again, so it may run only while the predicate
    // holds.
    ECPurchaseShareRequest::requestGuideGoods(
        requestParams(), requestVCName(), [self, generation] { return self && generation.isLatest(); },
        [self, success](ECPurchaseShareModel &&model) {
            // Stored before success() is called, so the callback can already read the new data.
            // Nothing here resets shareModel on an error; earlier data stays.
            self->shareModel = std::move(model);
            if (success)
                success();
        },
        std::move(error));
}

QList<QNShareItemModel> &ECPurchaseShareViewModel::shareItems()
{
    // The menu is built once and kept, so goods and store must be set before the first call; later
    // changes to them do not alter it. The reference is to the kept list, which is how
    // appendMaterialItem() can add to it.
    if (m_items)
        return *m_items;
    QList<QNShareItemModel> items;
    const qint64 bizType = goods ? goods->goodsBizType : 0;
    const auto plain = [&items] {
        items << purchaseShareItem("微信好友", QN_PICTURE("QNShare_Wechat"), 0)
              << purchaseShareItem("朋友圈", QN_PICTURE("QNShare_WeChatMoments"), 1)
              << purchaseShareItem("当面扫码", QN_PICTURE("QNShare_FaceToFaceScan"), 3)
              << purchaseShareItem("发送给客户", QN_PICTURE("QNShare_sendCustomer"), 8)
              << purchaseShareItem("复制链接", QN_PICTURE("QNShare_Copylink"), 4)
              << purchaseShareItem("保存图片", QN_PICTURE("QNShare_Download"), 5)
              << purchaseShareItem("多图分享", QN_PICTURE("QNShare_imgs"), 6);
    };
    const auto posters = [&items] {
        items << purchaseShareItem("多图海报", QN_PICTURE("QNSharePosters_MoreImgs"), 12)
              << purchaseShareItem("多商品分享", QN_PICTURE("QNShare_MoreGoods"), 13);
    };
    // Type 2 is tested first, so such goods get the seven plain entries even when the store's flag
    // is set. For other goods the flag leaves just the two poster entries, and without it both
    // groups appear, nine in all. Missing goods count as type 0.
    if (bizType == 2) {
        plain();
    } else if (store.appDonotShareH5Posters) {
        posters();
    } else {
        plain();
        posters();
    }
    m_items = items;
    return *m_items;
}

void ECPurchaseShareViewModel::appendMaterialItem()
{
    QList<QNShareItemModel> &items = shareItems();
    // Before the share data has arrived this adds nothing, and the call can be repeated
    // afterwards.
    if (!shareModel || !shareModel->relatedCustomMaterial)
        return;
    // Type 14 marks the material entry, so a second call does not add it twice.
    for (const QNShareItemModel &item : items) {
        if (item.shareType == 14)
            return;
    }
    items << purchaseShareItem("内容素材", QN_PICTURE("QNShare_MaterialContent"), 14);
}

QStringList ECPurchaseShareViewModel::firstNineImages() const
{
    if (!shareModel)
        return {};
    // mid() stops at the end of the list: 12 images give the first 9, 4 images give all 4.
    return shareModel->goods.goodsImageUrl.mid(0, kPurchaseShareImageLimit);
}

QString ECPurchaseShareViewModel::multiImageText() const
{
    if (!shareModel)
        return {};
    // The link follows the title directly, with no space or line break between them.
    return shareModel->goods.title + shareModel->goodsUrl;
}

bool ECPurchaseShareViewModel::sendsMiniProgram() const
{
    // Both the user name and the app id are needed; with either one empty the answer is false.
    return shareModel && !QNString::isEmpty(shareModel->userName) && !QNString::isEmpty(shareModel->appId);
}

QString ECPurchaseShareViewModel::linkDescription() const
{
    if (!shareModel)
        return {};
    // An empty description counts as carried; only an absent one gives way to the title.
    return shareModel->goods.goodsDesc.isNull() ? shareModel->goods.title : shareModel->goods.goodsDesc;
}

QVariant ECPurchaseShareViewModel::storedWid()
{
    // No stored user, or one without "wid", gives an invalid QVariant, which toLongLong() turns
    // into 0.
    const std::optional<QVariantMap> user = QNUserDefaults::dictForKey(QString::fromLatin1(AMUserInfoModelKey));
    return user ? user->value(QStringLiteral("wid")) : QVariant();
}

QVariantMap ECPurchaseShareViewModel::posterParams() const
{
    QVariantMap params;
    if (!shareModel)
        return params;
    // An empty map is left out altogether, while bizId below is sent whatever its value.
    if (!shareModel->extendMap.isEmpty())
        params.insert(QStringLiteral("extendMap"), shareModel->extendMap);
    params.insert(QStringLiteral("bizId"), shareModel->bizId);
    // Tests for null and not for empty, so an empty scene is still sent; the same goes for
    // waterMarkCode.
    if (!shareModel->scene.isNull())
        params.insert(QStringLiteral("scene"), shareModel->scene);
    if (!shareModel->waterMarkCode.isNull())
        params.insert(QStringLiteral("waterMarkCode"), shareModel->waterMarkCode);
    // Sent only for a guide with an id; the text is converted to a number, and text that is not a
    // number would go out as 0.
    if (store.isGuide && !store.guideWid.isEmpty())
        params.insert(QStringLiteral("guiderWid"), store.guideWid.toLongLong());
    return params;
}

QVariantMap ECPurchaseShareViewModel::faceToFaceParams() const
{
    return {{QStringLiteral("requestParam"), posterParams()}};
}

QVariantMap ECPurchaseShareViewModel::morePicsParams() const
{
    if (kind == Kind::HotGoods)
        return {{QStringLiteral("goodsId"), goods ? goods->goodsIdText : QString()},
                {QStringLiteral("requestParam"), posterParams()},
                {QStringLiteral("extDotDict"), QVariantMap{{QStringLiteral("counttype"), QStringLiteral("sharegoods")}}}};
    // Unlike requestParams(), this carries cyclicQuestId even when it is 0, and its extDotDict is
    // empty.
    return {{QStringLiteral("goodsId"), goods ? goods->goodsId : qint64(0)},
            {QStringLiteral("cyclicQuestId"), cyclicQuestId},
            {QStringLiteral("requestParam"), posterParams()},
            {QStringLiteral("extDotDict"), QVariantMap()}};
}

ECShareGoodsDefaultModel ECPurchaseShareViewModel::defaultGoodsModel() const
{
    ECShareGoodsDefaultModel model;
    // The two halves are filled independently: id, price text and state come from the goods row,
    // title and image from the loaded share data. Before that data arrives the model has an id but
    // keeps its default title.
    if (goods) {
        model.goodsId = kind == Kind::HotGoods ? goods->goodsIdText.toLongLong() : goods->goodsId;
        model.disPlaySalePrice = goods->disPlaySalePrice;
        // Only hot goods pass on their own selling state; the other kind always gets true here and
        // 0 for isPutAway.
        model.isCanSell = kind == Kind::HotGoods ? goods->isCanSell : true;
        model.isPutAway = kind == Kind::HotGoods ? int(goods->isPutAway) : 0;
    }
    if (shareModel) {
        model.title = shareModel->goods.title;
        model.imageUrl = shareModel->goods.defaultImageUrl;
    }
    return model;
}

QVariantMap ECPurchaseShareViewModel::moreGoodsParams() const
{
    QVariantMap params{{QStringLiteral("isGuide"), true},
                       {QStringLiteral("detaultGoodsModel"), QVariant::fromValue(defaultGoodsModel())},
                       {QStringLiteral("requestParam"), posterParams()},
                       {QStringLiteral("extDotDict"), QVariantMap{{QStringLiteral("counttype"), QStringLiteral("sharegoods")}}}};
    if (kind == Kind::GuideGoods)
        params.insert(QStringLiteral("cyclicQuestId"), cyclicQuestId);
    return params;
}

QVariantMap ECPurchaseShareViewModel::materialQuery() const
{
    QVariantMap query;
    if (!shareModel)
        return query;
    // As in posterParams(), only a null text is left out; an empty one is still sent.
    if (!shareModel->relatedType.isNull())
        query.insert(QStringLiteral("relatedType"), shareModel->relatedType);
    if (!shareModel->relatedDataCategory.isNull())
        query.insert(QStringLiteral("relatedDataCategory"), shareModel->relatedDataCategory);
    if (!shareModel->relatedDataId.isNull())
        query.insert(QStringLiteral("relatedDataId"), shareModel->relatedDataId);
    return query;
}

QVariantMap ECPurchaseShareViewModel::sendCustomerParams() const
{
    QVariantMap message;
    if (kind == Kind::HotGoods) {
        if (goods) {
            message.insert(QStringLiteral("msgType"), 2);
            message.insert(QStringLiteral("dataId"), goods->goodsIdText);
            // The stored id is forced to a number here, whereas the branch for the other kind
            // passes it on in whatever type it was stored.
            message.insert(QStringLiteral("guiderWid"), storedWid().toLongLong());
        }
        return {{QStringLiteral("customerListType"), 1},
                {QStringLiteral("from"), 1},
                {QStringLiteral("sendCustomerParams"), message}};
    }
    // Without goods the message stays an empty map, but the outer parameters are still returned
    // with it.
    if (goods) {
        message.insert(QStringLiteral("msgType"), 2);
        message.insert(QStringLiteral("dataId"), goods->goodsId);
        message.insert(QStringLiteral("guiderWid"), storedWid());
    }
    // The id appears twice in different types: a number inside the message, and text in this outer
    // map, where missing goods give "0".
    return {{QStringLiteral("customerListType"), 1},
            {QStringLiteral("from"), 1},
            {QStringLiteral("sendCustomerParams"), message},
            {QStringLiteral("elementid"), QStringLiteral("sendgoods")},
            {QStringLiteral("countType"), QStringLiteral("sharegoods")},
            {QStringLiteral("cyclicQuestId"), cyclicQuestId},
            {QStringLiteral("dataId"), QString::number(goods ? goods->goodsId : 0)}};
}

QVariantMap ECPurchaseShareViewModel::dotParams(const QString &elementId) const
{
    QVariantMap params;
    if (kind == Kind::HotGoods) {
        if (goods && !goods->goodsIdText.isNull())
            params.insert(QStringLiteral("goodsid"), goods->goodsIdText);
        static const QStringList withoutCount{QStringLiteral("sendcust"), QStringLiteral("picturesposter"),
                                              QStringLiteral("goodsposter")};
        // The match is exact: "sendcust" gets no counttype, while any id outside the list gets
        // "sharegoods".
        if (!withoutCount.contains(elementId))
            params.insert(QStringLiteral("counttype"), QStringLiteral("sharegoods"));
        return params;
    }
    if (cyclicQuestId != 0)
        params.insert(QStringLiteral("cyclic_quest_id"), cyclicQuestId);
    // Stricter than the hot goods branch, which only asks for a non-null text: an id of 0 or below
    // is not reported.
    if (goods && goods->goodsId > 0)
        params.insert(QStringLiteral("goodsid"), goods->goodsId);
    static const QStringList withoutCount{QStringLiteral("picturesposter"), QStringLiteral("goodsposter"),
                                          QStringLiteral("sendcust")};
    if (!withoutCount.contains(elementId))
        params.insert(QStringLiteral("counttype"), QStringLiteral("sharegoods"));
    // Has to come after the insert above, because it takes the key out again. "contentmaterial" is
    // not in the list, so it keeps counttype on every page except these two.
    if (elementId == QLatin1String("contentmaterial")
        && (pagename == QLatin1String("guidergoodslist") || pagename == QLatin1String("guidergoodsdetail")))
        params.remove(QStringLiteral("counttype"));
    return params;
}

#include "moc_ECPurchaseShareViewModel.cpp"
