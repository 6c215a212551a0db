#pragma once
// The data of the goods share sheets (guide goods and hot-selling goods, `kind`): the goods being
// shared, the share record asked of the server once per sheet, the sheet's items (built once and
// kept) and the parameter sets of the pages and the analytics events its items lead to. The two
// kinds differ only in the details their parameters carry (the hot sheet names its goods by text
// and has no task). Owned by its sheet; main thread.

#include "ECPurchaseShareModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"
#include "QNShareItemModel.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <optional>

struct ECShareGoodsDefaultModel;

class ECPurchaseShareViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    enum class Kind { GuideGoods, HotGoods };

    // The goods fields the sheet reads of its row (a guide goods row or a hot goods record).
    struct Goods
    {
        qint64 goodsId = 0;
        // The hot record's own text id, sent as text where the hot sheet sends it.
        QString goodsIdText;
        qint64 goodsBizType = 0;
        QString disPlaySalePrice;
        bool isCanSell = false;
        bool isPutAway = false;
    };

    using Success = std::function<void()>;
    using Error = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECPurchaseShareViewModel(QObject *parent = nullptr);
    ~ECPurchaseShareViewModel() override;

    Kind kind = Kind::GuideGoods;
    std::optional<Goods> goods;
    qint64 cyclicQuestId = 0;
    QString pagename;
    ECStoreContext store;
    std::optional<ECPurchaseShareModel> shareModel;

    // The share query's body as sent.
    QVariantMap requestParams() const;
    void requestPurchaseDataSuccess(Success success, Error error);

    // The items, built on first read and kept (the sheet appends "内容素材" to the kept list).
    QList<QNShareItemModel> &shareItems();
    // Appends the content material item once when the record has related material.
    void appendMaterialItem();

    // At most the first nine image addresses of the record.
    QStringList firstNineImages() const;
    // The copied text of the multi-image share: title then URL, no separator.
    QString multiImageText() const;
    // Whether type 0 sends a mini-program card (user name and app id both non-empty).
    bool sendsMiniProgram() const;
    // The link card's description: the goods description when the record carries one.
    QString linkDescription() const;

    // "requestParam" of the poster pages; absent values left out.
    QVariantMap posterParams() const;
    QVariantMap faceToFaceParams() const;
    QVariantMap morePicsParams() const;
    QVariantMap moreGoodsParams() const;
    ECShareGoodsDefaultModel defaultGoodsModel() const;
    QVariantMap materialQuery() const;
    // The customer picker's parameters for sending the goods.
    QVariantMap sendCustomerParams() const;
    // The analytics event's parameters for an element id.
    QVariantMap dotParams(const QString &elementId) const;

    // The signed-in user's "wid" as the stored user record holds it; invalid when none.
    static QVariant storedWid();

private:
    std::optional<QList<QNShareItemModel>> m_items;
    QNLatestRequest m_requests;
};
