#pragma once
// The rows of the address sheet's list: the first page the sheet already holds, handed over
// without a request, then further pages from the cursor of the last answer. A refresh starts
// over without a cursor. Only the latest request's answer is taken. Owned by the list; main
// thread.

#include "ECSelectExpressModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECExpressAddressListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECExpressAddressListViewModel(QObject *parent = nullptr);

    qint64 ecBizWid = 0;
    // The sheet's first page; emptied once the list has taken it.
    QList<ECSelectExpressModel> startAddressList;
    bool hasNext = false;
    QString nextStartCursorId;

    // The request's business parameters for a load (refresh or the next page).
    QVariantMap requestParams(bool isHeader);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    QList<ECSelectExpressModel> addresses() const;

private:
    QNLatestRequest m_requests;
};
