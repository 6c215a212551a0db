#pragma once
// Asks the server for an order's packages with their display rows (the package-info query) and
// keeps the latest answer as packageInfoModel: the packages under "data", the rows under
// "keyvalueData", both inside the answer's data or beside each other in the envelope. Only the answer to the latest request is applied.
// Made for a page (viewModelWithVC), whose request name the request carries. Main thread; blocks
// run on the main thread.

#include "ECOrderBeatchPackageInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class ECQueryPackageInfoViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *QueryPackageInfoApi = "VAVIrezorir.order.queryPackageInfo";
    static constexpr qint64 NoPackageStatus = -1;

    Q_INVOKABLE explicit ECQueryPackageInfoViewModel(QObject *parent = nullptr);

    QString orderNo;
    qint64 packageStatus = NoPackageStatus;
    ECOrderBeatchPackageInfoModel packageInfoModel; // empty until the first answer

    bool hasPackageInfo() const { return m_hasPackageInfo; }

    // Success gets nothing; failure the server's message, or a message of its own for an answer
    // that holds no package information (what was held stays).
    void loadDeliveryDetailSuccess(std::function<void()> successBlock,
                                   std::function<void(const QString &message)> errorBlock);

private:
    QNLatestRequest m_requests;
    bool m_hasPackageInfo = false;
};
