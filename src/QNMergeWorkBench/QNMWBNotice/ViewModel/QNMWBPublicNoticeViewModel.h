#pragma once
// View model of one announcement list: pages of ten announcements of its type (all types when
// the type is empty). Only the answer to the latest request is applied. Owned by its page;
// main thread.

#include "QNBaseViewModel.h"
#include "QNMWBPublicNoticeModel.h"
#include "QNLatestRequest.h"

class QNMWBPublicNoticeViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kListApiName = "QNMerchantCenter.message.getAnnouncements";

    Q_INVOKABLE explicit QNMWBPublicNoticeViewModel(QObject *parent = nullptr);

    QString annType;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    QVariantMap getPageBeanParamIsHeader(bool isHeader) const;
    std::shared_ptr<QNMWBPublicNoticeModel> rowAt(qsizetype index) const;

private:
    QNLatestRequest m_requests;
};
