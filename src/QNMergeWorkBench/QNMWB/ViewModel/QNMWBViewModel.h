#pragma once
// View model of the workbench page: asks the gateway for the node's modules, shapes them into
// the page's rows, attaches the latest messages to the message row and the cards other modules
// deliver for custom rows, and answers the header's threshold and the more menu. Rows live in
// the base's dataList as QNMWBModel records. Owned by its page; main thread.
//
// Every module answer renews requestSign; messages and cards resolved for an older list carry
// the old sign (or row index) and are dropped, so a late card never lands on a newer row list.

#include "QNBaseViewModel.h"
#include "QNMWBHeaderPopModel.h"
#include "QNMWBModel.h"
#include "QNLatestRequest.h"

#include <QPointer>
#include <QVariantMap>

#include <functional>
#include <optional>

class QNMWBViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kBusiness = "lumexor";
    static constexpr const char *kWorkbenchAppsApiName = "QNMerchantCenter.workbench.getWorkbenchApps";
    static constexpr const char *kCurrencyApiName = "QNMerchantCenter.config.queryBosCurrency";
    // Shown when the gateway says success but its data cannot be read as a module list.
    static constexpr const char *kMalformedAnswerMessage = "工作台数据异常，请下拉刷新重试";
    // Shown when the request failed without a message of its own.
    static constexpr const char *kLoadFailedMessage = "工作台加载失败，请下拉刷新重试";

    // Added to the header threshold per placeholder style of a row.
    static constexpr double BackPlaceholderStyleFullHeight = 93;
    static constexpr double BackPlaceholderStyleFullForQuickOperatingNoDataHeight = 20;
    static constexpr double BackPlaceholderStyleHalfHeight = 39;

    enum RequestType : int { RequestIdle = 0, RequestRunning = 1, RequestDone = 2 };

    using SuccessBlock = std::function<void(bool success)>;

    Q_INVOKABLE explicit QNMWBViewModel(QObject *parent = nullptr);
    ~QNMWBViewModel() override;

    // The rows as modules, in table order.
    QList<QNMWBModelPtr> rows() const;
    QNMWBModelPtr moduleAt(qsizetype index) const;
    qsizetype rowCount() const { return dataList().size(); }

    // Null until the first successful module answer; then whether it listed any module (false
    // when it hid the workbench or listed none).
    std::optional<bool> hasData() const { return m_hasData; }
    // Why the latest module request brought no rows (the server's message, or the text for an
    // answer that cannot be read); empty after a usable answer. A page without rows shows it.
    QString loadFailure() const { return m_loadFailure; }
    bool showPlaceholder() const { return m_showPlaceholder; }
    // Computed on first read after each module answer from the rows' placeholder styles.
    double criticalStatePos();
    const QList<QNMWBHeaderPopModel> &popList();
    int messageNoticeSection() const { return m_messageNoticeSection; }
    QString requestSign() const { return m_requestSign; }
    int requestType() const { return m_requestType; }
    bool hasAddObserve() const { return m_hasAddObserve; }

    bool isRouterDeployFinished() const { return m_isRouterDeployFinished; }
    void setIsRouterDeployFinished(bool finished);

    std::function<void(int section)> pullMessageNoticeFinishedBlock;
    std::function<void(int section)> pullCustomModulesFinishedBlock;
    std::function<QObject *()> getNavBlock;

    void requestUserAuthWithParams(const QVariantMap &params, SuccessBlock completeBlock);
    void requestCurrencyWithParams(const QVariantMap &params, SuccessBlock completeBlock);
    void requestWorkBenchModulesWithCompleteBlock(SuccessBlock completeBlock);

    // Shapes a mapped module list into rows (sets the message row and the backdrop flag).
    QList<QNMWBModelPtr> handleDataList(QList<QNMWBModelPtr> list);
    void pullMessageNotice();
    // The message module's answer: {"status": number, "workbenchMsgList": [...]}.
    void pullMessageNoticeFinishedWithList(const QVariantMap &answer);
    // Card providers answer their finishedBlock with {"view": QObject*, "viewHeight", "section",
    // "sign"}, the section and sign being the ones they were given.
    void pullCustomModules();
    void getComponentFinished(QObject *view, double viewHeight, int section, const QString &sign);

private:
    void applyModulesAnswer(const QJsonObject &data);
    void renewRequestSign();
    static void releaseCardView(QObject *view);
    void releaseCardViews();

    std::optional<bool> m_hasData;
    QString m_loadFailure;
    bool m_showPlaceholder = false;
    std::optional<double> m_criticalStatePos;
    QList<QNMWBHeaderPopModel> m_popList;
    int m_messageNoticeSection = -1;
    QString m_requestSign;
    int m_requestType = RequestIdle;
    bool m_hasAddObserve = false;
    bool m_isRouterDeployFinished = false;
    QNLatestRequest m_modulesRequests;
    quint64 m_signCounter = 0;
};
