#pragma once
// The data side of the add-address page: the address being entered for one customer, the
// chosen phone area code, the page's rows, and the gateway operations save, recognise text,
// division of a coordinate, search and phone area codes. Shows nothing: every operation ends
// in one completion. Owned by its page; main thread.

#include "QNAddressPhoneAreaCodeModel.h"
#include "QNAddressSearchItemModel.h"
#include "QNBaseViewModel.h"
#include "QNShippingAddressAddTVCellModel.h"
#include "QNShippingAddressModel.h"

#include <QJsonObject>
#include <QList>

#include <functional>

class QNShippingAddressAddViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using FinishBlock = std::function<void(bool success, const QString &message)>;
    using SearchFinishBlock = std::function<void(bool success, const QList<QNAddressSearchItemModel> &items)>;
    using AreaCodeFinishBlock =
        std::function<void(const QList<QNAddressPhoneAreaCodeModel> &list, const QString &message)>;

    Q_INVOKABLE explicit QNShippingAddressAddViewModel(QObject *parent = nullptr);

    QString customerWid;
    QNShippingAddressModel addressModel;
    QNAddressPhoneAreaCodeModel phoneAreaCodeModel;
    QList<QNAddressPhoneAreaCodeModel> phoneAreaCodeModelList;
    QList<QList<QNShippingAddressAddTVCellModelPtr>> sections;

    // Rebuilds every row from the record and the area code.
    void reloadData();
    // Nothing to load: completes at once.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

    void saveDeliveryAddressFinish(FinishBlock finish);
    void identifyAddressWithAddressString(const QString &text, FinishBlock finish);
    void queryDivisionByLocationLatitude(const QString &latitude, const QString &longitude, FinishBlock finish);
    void searchAddressWithTitle(const QString &keyword, qint64 pageNum, SearchFinishBlock finish);
    void queryPhoneAreaCodeFinish(AreaCodeFinishBlock finish);

    // The region line of the region row: province (only beside a different city), city,
    // district and street, joined with single spaces.
    static QString regionText(const QNShippingAddressModel &address);
    // What a reply the form cannot read (of other kinds) is told with.
    static QString addressUnreadableText() { return QStringLiteral("地址数据有误，请稍后重试"); }

private:
    void post(const QString &apiName, const QVariantMap &params,
              std::function<void(bool succeed, const PZNetworkResponseModel &response)> done);
    // The record's JSON with the reply's entries over it, mapped into a fresh record.
    void mergeReply(const QJsonObject &reply);
};
