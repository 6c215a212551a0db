#pragma once
// The price pop-up's rules for one SKU row: the advised bounds and their range text, the input
// filter every keystroke passes (the last accepted text is kept, a refused one is taken back),
// the save state the typed price gives (colours, enabled), and the store price change request,
// which on success writes the new price into the shared row. Amounts are exact cents; every text
// shown or sent has two decimals. The price change is a change done once (ECChangeRequest): it
// carries its action's request id, kept while the same change is sent again after a lost
// answer. Owned by its page; main thread; an answer arriving after it is gone does nothing.

#include "ECChangeRequest.h"
#include "ECNRGoodsDetailScellModel.h"
#include "QNBaseViewModel.h"

#include <QColor>
#include <QString>
#include <QVariantMap>

#include <functional>

class ECNRGoodsStockUpdateViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr QNChangeRoute UpdatePriceApiName{"VAVIrezorir.goods.updatePrice"};
    // A bound the row does not give.
    static constexpr qint64 kNoBound = -1;

    using SuccessBlock = std::function<void(const QString &message)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECNRGoodsStockUpdateViewModel(QObject *parent = nullptr);
    ~ECNRGoodsStockUpdateViewModel() override;

    const ECNRGoodsDetailScellModelPtr &scellModel() const { return m_scellModel; }
    // Keeps the row and derives the bounds and rangeStr from it.
    void setScellModel(const ECNRGoodsDetailScellModelPtr &model);

    // Cents, or kNoBound.
    qint64 minPrice = kNoBound;
    qint64 maxPrice = kNoBound;
    QString rangeStr;
    // The currency sign of the page's store, for the advised range; set before the SKU.
    QString currencySign = QStringLiteral("￥");
    QString olrPrice;
    // Cents to send, taken from the input at confirmation.
    qint64 editPrice = 0;
    QColor rangePriceColor;
    QColor moneySymbolColor;
    QColor saveBtnBGColor;
    bool saveBtnEnable = false;

    // A new input text: whether the page must redraw (it then shows olrPrice).
    bool textValidateChanged(const QString &text);
    static QString reSetMoney(const QString &text);
    // Whether the text may stand in the field; a tenth character toasts "最多输入999999999".
    static bool validateMoney(const QString &text);
    // Colours and saveBtnEnable from olrPrice and the bounds.
    void resUIData();

    // The request's parameters.
    QVariantMap updatePriceParams() const;
    // The store price change. Success: the row's price becomes editPrice and the block gets
    // "修改成功". Failure (also an answer that says it did not happen): the block gets the message.
    // A second call while one is on its way sends nothing.
    void saveStockAndPriceSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    bool isSaving() const { return m_saving; }
    // The engine's answer of the latest change that failed, for the page's recovery.
    PZNetworkResponseModel lastFailure;
    // After a lost answer: the goods' SKUs read again ("VAVIrezorir.goods.querySkuListWithPage").
    // Made when the row's SKU holds the price sent (the row then takes it), NotMade when it
    // holds another, Unknown when it is not read.
    void rereadPrice(ECChangeRequest::FoundBlock found);
    void settle() { m_action.settle(); }

private:
    ECNRGoodsDetailScellModelPtr m_scellModel;
    bool m_saving = false;
    ECChangeAction m_action;
    qint64 m_sentPrice = 0;
};
