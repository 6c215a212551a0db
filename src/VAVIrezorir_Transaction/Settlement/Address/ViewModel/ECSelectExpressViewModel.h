#pragma once
// The first page of a customer's saved addresses, loaded by the address sheet before it is
// built, with the list's paging state (whether more follow, the cursor to go on from). Owned by
// the sheet; main thread.

#include "ECSelectExpressModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QList>

#include <functional>

class ECSelectExpressViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListPath = "ec/guideCommon/queryAddressList";
    static constexpr int ListSize = 20;

    Q_INVOKABLE explicit ECSelectExpressViewModel(QObject *parent = nullptr);

    qint64 ecBizWid = 0;
    QList<ECSelectExpressModel> dataSource;
    bool hasNext = false;
    QString nextStartCursorId;

    // Sends the first-page request ({ecBizWid, size}); `completion` hears whether it succeeded.
    void requestAddressList(std::function<void(bool success)> completion);

    // Whether an answer's `data` is a page of addresses the sheet can show and hand back: a list
    // of records with their ids, their texts plain. Told with UnreadableMessage when not.
    static bool readable(const QJsonValue &data);
    static constexpr const char *UnreadableMessage = "收货地址数据有误，请稍后重试";
    // The records of an answer's addressList, in order.
    static QList<ECSelectExpressModel> addressesOf(const QJsonObject &data);
    // The answer's hasNext, false when null or absent.
    static bool hasNextOf(const QJsonObject &data);
    // The cursor to keep after an answer: a null one leaves `current`, an absent one clears it.
    static QString cursorAfter(const QJsonObject &data, const QString &current);

private:
    QNLatestRequest m_requests;
};
