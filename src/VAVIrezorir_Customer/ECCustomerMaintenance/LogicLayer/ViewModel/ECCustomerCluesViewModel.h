#pragma once
// The signed-in shopping guide's customer clues: pages of ten clues merged into day groups
// across pages, the number of new clue messages polled every 120 seconds while a page wants it,
// and the check whether the guide is still bound to a customer ("VAVIrezorir.guide.
// checkGuideRelationship"), which other customer pages use too. The poll's period is measured
// on QNClock, so tests move time with QNClock::advance() and tickAllForTesting(). Owned by its
// page; main thread, completions on it.

#include "ECCustomerCluesDataModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QString>

#include <functional>

class QTimer;

class ECCustomerCluesViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static inline const QString kCheckGuideRelationshipApi = QStringLiteral("VAVIrezorir.guide.checkGuideRelationship");
    static inline const QString kClueListApi = QStringLiteral("ZODud.guideCustomer.queryGuideCustomerBehaviorList");
    static inline const QString kNewClueCountApi = QStringLiteral("ZODud.guideCustomer.getNewCustomerBehaviorMessageNum");
    static inline const QString kUnboundMessage = QStringLiteral("已解绑");
    static constexpr qint64 kPollPeriodMs = 120000;

    using CountBlock = std::function<void(qint64 count)>;

    Q_INVOKABLE explicit ECCustomerCluesViewModel(QObject *parent = nullptr);
    ~ECCustomerCluesViewModel() override;

    qint64 lastDataListCount = 0;
    qint64 count = 0;
    // The guide listed: the stored user's wid on first read while none was set.
    qint64 guideWid();
    void setGuideWid(qint64 wid) { m_guideWid = wid; }
    // The polling timer while polling runs, else none.
    QTimer *timer() const { return m_timer; }

    ECCustomerCluesGroup groupAt(qsizetype index) const;

    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    // 1 on refresh, else ceil(clues held / 10) + 1: the pages count clues, not days.
    qint64 getPageIndexWithIsHeader(bool isHeader) const;

    void queryCustomerBehaviorCountCompleteBlock(CountBlock completeBlock, ErrorBlock errorBlock);
    // One repeating poll; the first count is asked one period after the start.
    void messageCountPollingCompleteBlock(CountBlock completeBlock, ErrorBlock errorBlock);
    void destroyTimer();
    void resetMessageCount() { count = 0; }

    // Bound ("isRelation" true): successBlock. Not bound: errorBlock("已解绑"). A failed request:
    // errorBlock with the server's message (the request service also shows it).
    static void queryBindGuide(qint64 customerWid, std::function<void()> successBlock,
                               std::function<void(const QString &message)> errorBlock);

    // Tests: every running poll whose period has passed on QNClock asks now.
    static void tickAllForTesting();

private:
    void pollIfDue();

    qint64 m_guideWid = 0;
    QTimer *m_timer = nullptr;
    qint64 m_nextPollMs = 0;
    CountBlock m_pollComplete;
    ErrorBlock m_pollError;
    QNLatestRequest m_listRequests;
};
