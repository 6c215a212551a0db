#pragma once
// Loads the logistics trace of one shipment and builds the rows the trace pages show. An express
// trace comes from the gateway operation "VAVIrezorir.order.queryExpressInfo" (isNewInterface) or
// from the path "ec/order/queryLogisticsInfo"; a city delivery, with its rider and fee ranges,
// from "ec/order/queryCityDeliveryDetail". Besides the steps (dataList, ECLogisticsModel rows in
// the server's order) it keeps the delivery rows above a trace (keyValues: company, waybill
// number, rider) and the city rows of the rider-tip sheet (cityKeyValues).
//
// The caller fills the fields before each load. Only the answer to the latest load is applied:
// an earlier one arriving later is dropped without calling either block, and nothing runs once
// the view model has gone. A failed load keeps every list as it was. Made for a page
// (viewModelWithVC), whose request name its requests carry. Main thread; blocks on the main thread.

#include "ECCityLogisticsModel.h"
#include "ECLogisticsModel.h"
#include "QNBaseViewModel.h"
#include "QNCommonCellModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QJsonArray>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class ECLoadLogisticsViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ExpressInfoApiName = "VAVIrezorir.order.queryExpressInfo";
    static constexpr const char *LogisticsInfoPath = "ec/order/queryLogisticsInfo";
    static constexpr const char *CityDeliveryDetailPath = "ec/order/queryCityDeliveryDetail";
    // The style of the tip-entry row of the city rows.
    static constexpr qint64 TipEntryStyle = -1;

    using SuccessBlock = std::function<void(const QList<ECLogisticsModel> &steps)>;
    using ErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECLoadLogisticsViewModel(QObject *parent = nullptr);

    QString orderNo;             // new express interface only
    QString phoneNo;             // the receiver's phone, new express interface only
    bool isNewInterface = false; // express traces through the gateway operation
    QString deliveryNo;          // waybill number, or the city delivery order number
    QString deliveryCompanyCode;
    QString deliveryCompanyName;
    QString expectDeliveryTime; // shown in the city rows
    QString channelCode;        // new express interface only
    bool showDelivery = false;  // build the delivery rows
    QList<QNCommonCellModelPtr> keyValues;
    QList<QNCommonCellModelPtr> cityKeyValues;
    ECCityLogisticsModel cityLogisticsModel; // the last city answer

    // The steps of the last load, as values (dataList holds the same steps as shared rows).
    QList<ECLogisticsModel> steps() const;
    // The step at `row` of dataList (shared: its cellHeight is the row's cache), or null.
    std::shared_ptr<ECLogisticsModel> stepAt(int row) const;

    // The body the express load sends, from the fields; absent values are left out.
    QVariantMap expressParameters() const;

    // What a successful answer's data does: the steps replaced and the rows rebuilt (the express
    // form; the city form with the city answer and the tip sheet's rows).
    void takeExpressData(const QJsonObject &data);
    // An express answer's steps ("itemList"), read field by field: the same steps the model
    // mapper gives, without its look-ups per field, as a trace holds some hundred of them.
    static QList<ECLogisticsModel> readSteps(const QJsonArray &items);
    void takeCityData(const QJsonObject &data);

    void logisticsDetailSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);
    void cityLogisticsDetailSuccessBlock(SuccessBlock successBlock, ErrorBlock errorBlock);

    // Rebuilds keyValues in the city (true) or the express form; nothing without showDelivery.
    void loadKeyValuesArray(bool isCity);
    // Appends a row to keyValues unless `value` is empty; a null type is "show".
    void key(const QString &key, const QString &value, const QString &type);
    // Rebuilds cityKeyValues.
    void loadCityKeyValuesArray();
    // The fee text of the city rows: "基础运费 ￥5~￥8，小费 ￥1".
    QString getTipsString() const;
    // Appends a row of `modelStyle` to cityKeyValues unless `value` is empty.
    void configModelWithKey(const QString &key, const QString &value, const QString &type, qint64 modelStyle);

private:
    void applySteps(const QList<ECLogisticsModel> &steps);

    QNLatestRequest m_requests;
};
