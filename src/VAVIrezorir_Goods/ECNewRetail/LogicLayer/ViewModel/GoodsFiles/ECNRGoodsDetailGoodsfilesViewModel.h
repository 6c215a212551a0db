#pragma once
// The goods files of one new-retail goods, ten at a time: every file loaded since the last
// refresh (which sets the next page and whether more exist) and the files of the latest page
// alone, from which the page builds its blocks. Only the latest request answers; an earlier
// one still on its way is dropped. Main thread; one per goods files page.

#include "ECNRGoodsDetailGoodsfilesModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

class ECNRGoodsDetailGoodsfilesViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ArchivesApi = "VAVIrezorir.goods.queryGoodsArchivesList";

    Q_INVOKABLE explicit ECNRGoodsDetailGoodsfilesViewModel(QObject *parent = nullptr);

    qint64 goodsId = 0;
    QList<ECNRGoodsDetailGoodsfilesModelPtr> loadDataList;
    bool hasMore = false;

    ECNRGoodsDetailGoodsfilesModelPtr fileAt(qsizetype index) const;
    // A refresh asks for page 1, otherwise for the page after the files held. The success block
    // gets the answer's data; either block may be empty.
    void loadGoodsFilesDatas(bool isRefresh, std::function<void(const QJsonValue &data)> successBlock,
                             std::function<void(const QString &message)> errorBlock);

private:
    QNLatestRequest m_requests;
};
