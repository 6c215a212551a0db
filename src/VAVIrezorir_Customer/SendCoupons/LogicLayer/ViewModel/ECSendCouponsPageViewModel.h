#pragma once
// The tabs of the coupon-sending page ("VAVIrezorir.customer.getGuideCouponListTab"). The page
// makes it (viewModelWithVC), so its request goes with the page. The guide task the sending
// serves is set by openers through "viewModel.cyclicQuestId"; the tab request does not carry it.
// Only the answer to the latest tab request is applied. Main thread.

#include "ECGuideCouponsTabList.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QList>
#include <QString>

#include <functional>

class ECSendCouponsPageViewModel : public QNBaseViewModel
{
    Q_OBJECT
    Q_PROPERTY(qint64 cyclicQuestId MEMBER cyclicQuestId)
public:
    static constexpr const char *TabListApi = "VAVIrezorir.customer.getGuideCouponListTab";

    using TabSuccessBlock = std::function<void(const QList<ECGuideCouponsTabList> &tabs)>;
    using TabErrorBlock = std::function<void(const QString &message)>;

    Q_INVOKABLE explicit ECSendCouponsPageViewModel(QObject *parent = nullptr);

    // The tabs of the last successful answer, in the server's order; empty before.
    QList<ECGuideCouponsTabList> guideCouponTabList;
    // The guide task the sending serves; 0 for none.
    qint64 cyclicQuestId = 0;

    // Fetches the tabs; a failure keeps the tabs held and hands the server's message on (the
    // network layer has shown it).
    void getGuideSendCouponsListTapSuccessBlock(TabSuccessBlock successBlock, TabErrorBlock errorBlock);

private:
    QNLatestRequest m_requests;
};
