#pragma once
// The mall description of one new-retail goods (the rich HTML text it carries in the online
// mall), as last answered. Only the latest request answers. Main thread; one per mall
// description page.

#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QString>

#include <functional>

class ECNRGoodsDetaiMalldetailViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *DescriptionApi = "VAVIrezorir.goods.getGoodsDescription";

    Q_INVOKABLE explicit ECNRGoodsDetaiMalldetailViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    // The description of the last successful answer; kept when a request fails.
    QString goodsDescription;

    // The success block gets the answer's data; either block may be empty.
    void queryGoodsDetailSuccessBlock(std::function<void(const QJsonValue &data)> successBlock,
                                      std::function<void(const QString &message)> errorBlock);

private:
    QNLatestRequest m_requests;
};
