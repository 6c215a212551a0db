#pragma once
// Everything the shopping guide's workbench shows: the guide's performance block, the cyclic
// tasks, the customers with their latest behaviour, the hot-selling goods and the workbench
// tips, each loaded by one gateway request under the page's request name (so they end with the
// page and the service shows the server's message as a toast). Also keeps the message channels
// the notice board shows, builds the quick-entry list and tests the guide's rights for it.
// Owned by its page; main thread. A list keeps its rows until its next successful answer; an
// answer older than the latest request of its kind is dropped. A success whose data cannot be
// read as its model (ECWorkBenchAnswer) is a failure: a toast says so, the lists stay and the
// error callback gets that message.

#include "ECGuideWBMessageModel.h"
#include "ECGuideWorkBenchCyclicListModel.h"
#include "ECGuideWorkBenchDataPerformanceModel.h"
#include "ECGuiWorkBenchCustomerBehaviorModel.h"
#include "ECGuiWorkBenchHotGoodsModel.h"
#include "ECMenuModel.h"
#include "ECWorkBenchViewModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class ECGuideWorkBenchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // User default written by the tips request and read by the data board.
    static constexpr const char *kTurnCommissionAccountDetailsKey = ECTurnCommissionAccountDetailsKey;

    using DataBlock = std::function<void(const QJsonValue &data)>;
    using ErrorBlock = std::function<void(const QString &message)>;
    using CustomerBlock = std::function<void(const ECGuiWorkBenchCustomerBehaviorModel &model)>;
    using HotGoodsBlock = std::function<void(const ECGuiWorkBenchHotGoodsModel &model)>;
    using TipsBlock = std::function<void(const ECGuideWorkBenchRewardTipsInfoModel &tips)>;

    Q_INVOKABLE explicit ECGuideWorkBenchViewModel(QObject *parent = nullptr);
    ~ECGuideWorkBenchViewModel() override;

    qint64 guiderWid() const { return m_guiderWid; }
    void setGuiderWid(qint64 wid) { m_guiderWid = wid; }

    // The last performance answer; an empty one while none arrived.
    ECGuideWorkBenchDataPerformanceModel rerformanceModel() const { return m_rerformanceModel.value_or(ECGuideWorkBenchDataPerformanceModel()); }
    bool hasRerformanceModel() const { return m_rerformanceModel.has_value(); }

    const QList<ECGuideWorkBenchDataPerformanceInfoModel> &dataPerformanceList() const { return m_dataPerformanceList; }
    const QList<ECGuideWorkBenchCyclicQuestInfoModel> &cyclicQuestList() const { return m_cyclicQuestList; }
    const QList<ECGuiWorkBenchCustomerBehaviorListModel> &customerList() const { return m_customerList; }
    const QList<ECGuiWorkBenchHotGoodInfoModel> &hotGoodsList() const { return m_hotGoodsList; }
    const QList<ECGuideWBMessageInfoModel> &noticeList() const { return m_noticeList; }
    // Whether a list's answer has been read: before that an empty list is no "nothing to show"
    // (a failed first load leaves it empty).
    bool cyclicQuestListRead() const { return m_cyclicQuestListRead; }
    bool customerListRead() const { return m_customerListRead; }
    bool hotGoodsListRead() const { return m_hotGoodsListRead; }
    bool hasUnread() const { return m_hasUnread; }

    void requestWorkBenchDataPerformanceSuccessBlock(DataBlock successBlock, ErrorBlock errorBlock);
    void requestWorkBenchCyclicQuestListSuccessBlock(DataBlock successBlock, ErrorBlock errorBlock);
    void requestWorkBenchCustomerBehaviorListSuccessBlock(CustomerBlock successBlock, ErrorBlock errorBlock);
    void requestWorkBenchHotGoodListSuccessBlock(HotGoodsBlock successBlock, ErrorBlock errorBlock);
    // Also stores the commission switch (NO on failure) before calling back.
    void requestWorkBenchDataTipsSuccessBlock(TipsBlock successBlock, ErrorBlock errorBlock);

    // The channels with unread messages, or all of them when none has any.
    void formatNoticeList(const QList<ECGuideWBMessageInfoModel> &list);

    // The quick-entry menu: messages (with a red point when asked), data management, scan and
    // the invitation poster, each only with its right; data management always.
    static QList<ECMenuModel> quickEntryDataList(bool showRedPoint);

    // Substring tests on the stored permission codes; they only gate the interface.
    static bool hasPushAuth();
    static bool hasScanPower();
    static bool hasInvitecustomer();

private:
    enum Request { Performance, CyclicQuest, CustomerBehavior, HotGoods, Tips, RequestCount };
    QVariantMap baseParams() const;

    qint64 m_guiderWid = 0;
    std::optional<ECGuideWorkBenchDataPerformanceModel> m_rerformanceModel;
    QList<ECGuideWorkBenchDataPerformanceInfoModel> m_dataPerformanceList;
    QList<ECGuideWorkBenchCyclicQuestInfoModel> m_cyclicQuestList;
    QList<ECGuiWorkBenchCustomerBehaviorListModel> m_customerList;
    QList<ECGuiWorkBenchHotGoodInfoModel> m_hotGoodsList;
    QList<ECGuideWBMessageInfoModel> m_noticeList;
    bool m_hasUnread = false;
    bool m_cyclicQuestListRead = false;
    bool m_customerListRead = false;
    bool m_hotGoodsListRead = false;
    QNLatestRequest m_requests; // one kind per Request
};
