#pragma once
// The goods creation service: the working state of one create or edit goods page and the code
// that talks to the server for it. It holds the draft of one goods item (title, cover and detail
// images, category, one or many SKUs with their prices and stock, the freight and delivery
// block), loads the detail of a goods item being edited, sends the draft as a new goods item
// ("VAVIrezorir.goods.createGoods") or as a change of the loaded one
// ("VAVIrezorir.goods.updateGoods"), builds the price text the page shows and reports the page's
// analytics events.
//
// A goods item is edited when `goodsid` is not empty. Created by its page through
// viewModelWithVC and kept for the page's life; nothing is persisted. Main thread: the page calls
// it there and every callback runs there; an answer arriving after the service is gone is
// dropped (the create's success callback still runs, without the completion event).

#include "ECChangeRequest.h"
#include "ECGSCategoryModel.h"
#include "ECGSCreatGoodsDetailPictureModel.h"
#include "ECGSFreightTemplateItemModel.h"
#include "ECGSFreightTemplateModel.h"
#include "ECGSGoodsImagesUploader.h"
#include "ECGSSpecificationsModel.h"
#include "ECGSStockPricesModel.h"
#include "QNBaseViewModel.h"
#include "QNString.h"

#include <QDateTime>
#include <QFont>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <QVariantMap>

#include <functional>
#include <memory>
#include <optional>

class ECGSCreatGoodsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using SuccessBlock = std::function<void()>;
    using MessageBlock = std::function<void(const QString &message)>;
    using PhotoBlock = ECGSGoodsImagesUploader::PhotoBlock;

    Q_INVOKABLE explicit ECGSCreatGoodsViewModel(QObject *parent = nullptr);
    ~ECGSCreatGoodsViewModel() override;

    // ---- The draft.
    QString goodsid;  // the edited goods item's id; empty for a new one
    QString title;    // as entered; the detail fills it for an edited goods item
    QString categoryText;
    bool isMultiSku = false;
    QStringList coverImages; // uploaded addresses in display order
    QList<ECGSCreatGoodsDetailPictureModelPtr> detailImages;
    qint64 coverIndex = 0;
    bool showStockPrices = false;
    ECGSStockPricesModelPtr stockPricesModel;
    QVariantList skuList; // the serialised SKU records of the stock and prices page's result
    QVariantList selectedSaleAttrIdList;
    QList<ECGSSpecificationsModel> curSpecifications;
    QVariantMap curSkuMap;
    ECGSCategoryModelPtr currentCategoryModel; // a second-level category
    std::optional<ECGSFreightTemplateItemModel> freightTemplateItemModel;
    std::optional<ECGSFreightTemplateItemModel> cityFreightTemplateItemModel;
    std::optional<QVariantMap> b2cGoods; // the freight and delivery block, once built

    // The server's goods object of an edited goods item, held whole: every key it sent travels
    // back in an update.
    QJsonObject &goodsDetail() { return m_goodsDetail; }
    // The server's one SKU entry of an edited single-SKU goods item.
    std::optional<QJsonObject> singleSku;
    // The loaded detail's SKU entries (the same entries as the detail's "skuList").
    QJsonArray olskuList() const;
    QDateTime lastDate() const { return m_lastDate; }

    ECGSGoodsImagesUploader *imageUploader();

    bool isEditGoods() const { return !goodsid.isEmpty(); }

    // ---- Requests.
    // An answer without the goods item or its plain title fails with kUnreadableDetailMessage.
    static constexpr const char *kUnreadableDetailMessage = "商品信息读取失败，请稍后重试";
    void queryGoodsDetailSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    void requesetAddGoodsSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    void queryUpdateGoodsSuccessBlock(MessageBlock successBlock, MessageBlock errorBlock);
    void findFreightTemplateListSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    void fillterFreightTemplate(const ECGSFreightTemplateModel &model);
    void findCityFreightTemplateListSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);
    void findDeliveryTypeListSuccessBlock(SuccessBlock successBlock, MessageBlock errorBlock);

    // The goods map a create sends (without sending it).
    QVariantMap createGoodsMap() const;
    // Writes the draft into the loaded detail as an update sends it (without sending it).
    void applyDraftToGoodsDetail();

    // ---- Derived texts.
    void fillStockPricesModel();
    QNString::AttributedString pricesAttr() const;
    static QNString::AttributedString priceAttrCreat(const QString &price);
    static QNString::AttributedString symbolAttrCreat(const QString &text);
    static QList<QNString::Range> rangesOfSubString(const QString &subString, const QString &string);
    static float getTitleHeight(const QString &title, const QFont &font);

    // ---- Images and analytics.
    void choosePhoto(bool isDetail, PhotoBlock photoBlock);
    void addGoodsPageViewPvDot(qint64 source);
    void addGoodsPageCompleteButtonTapDotWithGoodsId(qint64 goodsId);

    // Whether the edit `sent` is found made in the goods `read` again after a lost answer.
    static ECChangeRequest::Found editFound(const QJsonObject &sent, const QJsonObject &read);

private:
    // The re-reads after a lost answer: the new goods looked up in the list (its id kept in
    // `foundId`), the edited goods read again as the page loads it (kept in `read`).
    void rereadCreated(const QVariantMap &goods, std::shared_ptr<QJsonValue> foundId, ECChangeRequest::FoundBlock found);
    void rereadEdited(const QJsonObject &sent, std::shared_ptr<QJsonObject> read, ECChangeRequest::FoundBlock found);

    QJsonObject m_goodsDetail;
    QJsonArray m_olskuList;
    QDateTime m_lastDate;
    ECGSGoodsImagesUploader *m_imageUploader = nullptr;
};
