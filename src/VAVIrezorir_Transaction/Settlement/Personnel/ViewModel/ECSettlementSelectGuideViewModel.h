#pragma once
// The guide picker's list: the store's cashier guides page by page, the current guide marked.
// Only the answer to the latest request is applied. Owned by its page; main thread.

#include "ECSettlementGuideInfoModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QVariantMap>

#include <memory>

class ECSettlementSelectGuideViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 selectedGuideWid MEMBER selectedGuideWid)
public:
    static constexpr const char *GuideListApi = "ZODud.guideCommon.findCashierGuiderList";

    Q_INVOKABLE explicit ECSettlementSelectGuideViewModel(QObject *parent = nullptr);

    // The current guide (0: none).
    qint64 selectedGuideWid = 0;
    // All guides that match, as the last answer said.
    qint64 totalCount = 0;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    std::shared_ptr<ECSettlementGuideInfoModel> rowAt(qsizetype row) const;
    // The request's parameters for a refresh or the next page.
    virtual QVariantMap requestParams(bool isHeader) const;

protected:
    // Whether answers mark the current guide.
    virtual bool marksSelectedGuide() const { return true; }

private:
    QNLatestRequest m_requests;
};
