#pragma once
// The service of the announcement list: pages of ten announcements in the server's order, kept
// in the inherited dataList (ECGroupBuyAnnouncementListModelPtr). Only the answer to the latest
// page request is applied. Requests go out under the page's request name. Widgets-free; main
// thread.

#include "ECGroupBuyAnnouncementListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

class ECGroupBuyAnnouncementListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *ListApi = "VAVIrezorir.communityGroupon.queryNoticeList";

    Q_INVOKABLE explicit ECGroupBuyAnnouncementListViewModel(QObject *parent = nullptr);
    ~ECGroupBuyAnnouncementListViewModel() override;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    ECGroupBuyAnnouncementListModelPtr announcementAt(qsizetype row) const;

private:
    QNLatestRequest m_requests;
};
