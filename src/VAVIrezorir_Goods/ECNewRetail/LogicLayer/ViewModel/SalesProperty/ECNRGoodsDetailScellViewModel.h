#pragma once
// The SKU list of one new-retail goods item (pages of 10 rows) and the price-edit gate of the
// page that owns it. The gate shows a price button only outside scene type 1 and with the right
// "zoDud#work.nrgoodsupprice" (plain interface gates: the gateway enforces the right, the head
// store's switch and the advised range itself); a tap asks the head store's switch once per
// page: a successful answer, allowed or refused, is kept for the page's life, a failed one is
// not. Owned by its page (the goods list keeps one for its rows, the sales-property page its
// own); main thread; answers arriving after it is gone do nothing.

#include "ECNRGoodsDetailScellModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QJsonValue>
#include <QString>

#include <functional>

class ECNRGoodsDetailScellViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SkuListApiName = "VAVIrezorir.goods.querySkuListWithPage";
    // Whether an answer of SkuListApiName is a page of SKUs this list can show.
    static bool skuPageReadable(const QJsonValue &data);
    static constexpr const char *StoreConfigApiName = "VAVIrezorir.goods.getGoodsStoreConfig";
    static constexpr const char *PriceRight = "zoDud#work.nrgoodsupprice";

    using PermissionSuccess = std::function<void(const QJsonObject &data)>;
    using PermissionError = std::function<void(const QString &message)>;
    // The page's loading indicator: true shows it, false hides it.
    using LoadingBlock = std::function<void(bool show)>;

    Q_INVOKABLE explicit ECNRGoodsDetailScellViewModel(QObject *parent = nullptr);
    ~ECNRGoodsDetailScellViewModel() override;

    qint64 goodsId = 0;
    // The cached answer of the head store's switch.
    bool hasLoadEditPricePermissions = false;
    bool hasEditPricePermissions = false;

    // The SKU page request: pageSize 10, pageIndex 1 on refresh, else the next page.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // The parameters loadDatas sends.
    QVariantMap skuListParams(bool isHeader) const;
    // The SKU of row `index` of dataList, or null.
    ECNRGoodsDetailScellModelPtr rowAt(qsizetype index) const;
    // The index of the row of `skuId`, or -1.
    qsizetype indexOfSku(qint64 skuId) const;

    // Whether the stored rights contain the price right as a substring; no rights stored: false.
    static bool hasEditPriceAuth();
    // The scene rule and the right together: whether a row shows its price button.
    static bool showsEditPriceButton(qint64 sceneType);

    // Asks the head store's switch. Success: the block gets the answer's data when price changes
    // are allowed; else the error block gets "总店未开启改价". Failure: the error block gets the
    // answer's message and the cached state stays as it was.
    void queryEditPricePermissionsSuccessBlock(PermissionSuccess successBlock, PermissionError errorBlock);

    // A tap on a price button: goes on at once with the cached answer (a refusal toasts
    // "总店未开启改价"), otherwise shows the loading, asks, hides it, and goes on or toasts the
    // received text. A tap while the question is on its way is ignored.
    void editPriceGate(LoadingBlock loading, std::function<void()> passed);
    bool isAskingEditPricePermissions() const { return m_askingPermissions; }

private:
    QNLatestRequest m_pageRequests;
    bool m_askingPermissions = false;
};
