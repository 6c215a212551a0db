#pragma once
// The pickup-point sheet's request: one page of the self-pickup sites, with the device's
// position when both coordinates are known. Only the latest request's answer is delivered.
// Owned by its sheet; main thread.

#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>

#include <functional>

class ECSelectPickPointViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *SiteListApi = "VAVIrezorir.common.newPageListSites";
    static constexpr int kSitePageSize = 10;

    Q_INVOKABLE explicit ECSelectPickPointViewModel(QObject *parent = nullptr);

    QString latitude;
    QString longitude;

    // The request's business parameters for `pageNum`.
    QVariantMap requestParams(qint64 pageNum) const;
    // Success gets the answer's `data`, error the response's message.
    void requestHttpDataWithPageNum(qint64 pageNum, std::function<void(const QJsonValue &data)> successBlock,
                                    std::function<void(const QString &message)> errorBlock);

private:
    QNLatestRequest m_requests;
};
