#pragma once
// One exchange after-sale as its detail answers it: the exchange, its status text, its goods
// ("items", the first shown as `goods`), the permitted operations (under "operationList") and the
// key/value rows of the detail page. A value filled by the model mapper; main thread.

#include "ECRightsGoodsModel.h"
#include "ECRightsKeyValueInfoModel.h"
#include "ECRightsOperationModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECExchangeRightsDetailModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 exchangeRightsId MEMBER exchangeRightsId)
    Q_PROPERTY(qint64 rightsNo MEMBER rightsNo)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(qint64 exchangeStatus MEMBER exchangeStatus)
    Q_PROPERTY(QString exchangeStatusName MEMBER exchangeStatusName)
    // Before "items": goods taken from a non-empty list win over a "goods" the answer carries.
    Q_PROPERTY(ECRightsGoodsModel goods MEMBER goods)
    Q_PROPERTY(QList<ECRightsGoodsModel> items READ items WRITE setItems)
    Q_PROPERTY(QList<ECRightsOperationModel> operationList READ operationList WRITE setOperationList)
    Q_PROPERTY(ECRightsKeyValueInfoModel keyValueInfo MEMBER keyValueInfo)
    Q_PROPERTY(QString amountReturnFailReason MEMBER amountReturnFailReason)
    Q_CLASSINFO("qn.key.exchangeRightsId", "id")

public:
    qint64 exchangeRightsId = 0;
    qint64 rightsNo = 0;
    qint64 orderNo = 0;
    qint64 deliveryType = 0;
    qint64 exchangeStatus = 0;
    QString exchangeStatusName;
    ECRightsGoodsModel goods;
    ECRightsKeyValueInfoModel keyValueInfo;
    QString amountReturnFailReason;

    QList<ECRightsGoodsModel> items() const { return m_items; }
    void setItems(const QList<ECRightsGoodsModel> &items);
    QList<ECRightsOperationModel> operationList() const { return m_operationList; }
    // Keeps the permitted operations in the server's order (the list rows' filter).
    void setOperationList(const QList<ECRightsOperationModel> &operations);

    bool operator==(const ECExchangeRightsDetailModel &) const = default;

private:
    QList<ECRightsGoodsModel> m_items;
    QList<ECRightsOperationModel> m_operationList;
};
