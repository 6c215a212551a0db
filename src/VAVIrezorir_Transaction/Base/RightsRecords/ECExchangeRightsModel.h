#pragma once
// One exchange after-sale: a row of the exchange lists and what the shipping page gets from the
// after-sale pages (which order, which exchange and after-sale, the order's delivery type). The
// list answer names the exchange's id "id"; a record handed on by an in-app page may name it
// "exchangeRightsId". Its goods come as "items" (the first shown as goodModel), its operations as
// "operations", kept only where the signed-in user holds their permission (an interface gate:
// the server checks every operation again). The row is 165 high, 215 with a button bar.
// A value filled by the model mapper; main thread.

#include "ECRightsGoodsModel.h"
#include "ECRightsOperationModel.h"
#include "QNBaseModel.h"

#include <QList>
#include <QString>

struct ECExchangeRightsModel : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(qint64 exchangeRightsId MEMBER exchangeRightsId)
    Q_PROPERTY(qint64 rightsNo MEMBER rightsNo)
    Q_PROPERTY(qint64 orderNo MEMBER orderNo)
    Q_PROPERTY(qint64 deliveryType MEMBER deliveryType)
    Q_PROPERTY(QList<ECRightsGoodsModel> items READ items WRITE setItems)
    Q_PROPERTY(qint64 exchangeStatus MEMBER exchangeStatus)
    Q_PROPERTY(QString exchangeStatusName MEMBER exchangeStatusName)
    Q_PROPERTY(QList<ECRightsOperationModel> operationList READ operationList WRITE setOperationList)
    Q_CLASSINFO("qn.key.exchangeRightsId", "id|exchangeRightsId")
    Q_CLASSINFO("qn.key.operationList", "operations")

public:
    static constexpr double kRowHeight = 165;
    static constexpr double kRowWithButtonsHeight = 215;

    ECExchangeRightsModel() { cellHeight = kRowHeight; }

    qint64 exchangeRightsId = 0;
    qint64 rightsNo = 0;
    qint64 orderNo = 0;
    qint64 deliveryType = 0;
    qint64 exchangeStatus = 0;
    QString exchangeStatusName;
    // The first goods line of the last non-empty `items` stored.
    ECRightsGoodsModel goodModel;

    QList<ECRightsGoodsModel> items() const { return m_items; }
    void setItems(const QList<ECRightsGoodsModel> &items);
    QList<ECRightsOperationModel> operationList() const { return m_operationList; }
    // Keeps the permitted operations in the server's order and sizes the row by them.
    void setOperationList(const QList<ECRightsOperationModel> &operations);

    bool operator==(const ECExchangeRightsModel &) const = default;

private:
    QList<ECRightsGoodsModel> m_items;
    QList<ECRightsOperationModel> m_operationList;
};
