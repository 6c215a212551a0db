#pragma once
// The product choice's data and the free-trial creation. Lists what the platform offers for one
// industry in up to three titled sections, and creates a trial either at once or as a server
// task whose status it asks for (the first question at once, a further one 3 s after each
// "still running" answer while the allowance lasts). Owned by its page; main thread. A status
// question still waiting when the view model goes away is dropped.

#include "AMChooseProductSoulutionModel.h"
#include "AMSelAccountModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonValue>
#include <QList>
#include <QString>

#include <functional>

// One section of the list: its title and its non-empty rows.
struct AMChooseProductSoulutionSection : QNBaseModel
{
    Q_GADGET
    Q_PROPERTY(QString name MEMBER name)
    Q_PROPERTY(QList<AMChooseProductSoulutionModel> dataList MEMBER dataList)

public:
    QString name;
    QList<AMChooseProductSoulutionModel> dataList;

    bool operator==(const AMChooseProductSoulutionSection &) const = default;
};

// The list's answer: its three sections, as the load reads them.
struct AMChooseProductSoulutionAnswer
{
    Q_GADGET
    Q_PROPERTY(QList<AMChooseProductSoulutionModel> recommendSolutions MEMBER recommendSolutions)
    Q_PROPERTY(QList<AMChooseProductSoulutionModel> normalSolutions MEMBER normalSolutions)
    Q_PROPERTY(QList<AMChooseProductSoulutionModel> industrySolutions MEMBER industrySolutions)

public:
    QList<AMChooseProductSoulutionModel> recommendSolutions;
    QList<AMChooseProductSoulutionModel> normalSolutions;
    QList<AMChooseProductSoulutionModel> industrySolutions;
};

class AMChooseProductSoulutionViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    // account is meaningful only on success.
    using CreateFinish = std::function<void(bool success, const QString &message, const AMSelAccountModel &account)>;
    using LoadComplete = std::function<void(bool success)>;
    // Runs `call` after `ms` milliseconds unless `context` is gone by then. Tests replace it to
    // move time on without waiting.
    using DelayScheduler = std::function<void(int ms, QObject *context, std::function<void()> call)>;

    static constexpr int kStatusRetryDelayMs = 3000;
    // The section titles in menu order, with the answer key of each.
    static QStringList menuItemTitles();
    static QStringList sectionKeys();

    Q_INVOKABLE explicit AMChooseProductSoulutionViewModel(QObject *parent = nullptr);
    ~AMChooseProductSoulutionViewModel() override;

    QString industryId;
    QString taskId;
    // The latest answer was a success the page could not read (told, the sections kept).
    bool productsUnreadable = false;
    static QString productsUnreadableText() { return QStringLiteral("产品数据有误，请稍后重试"); }
    qint64 count = 0;

    // Replaces the sections on a good answer (success and a JSON object as data); any other
    // answer keeps the sections. Only the latest request's answer is applied.
    void loadDatas(LoadComplete completeBlock);
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
    QList<AMChooseProductSoulutionSection> sections() const;

    // bizType read as an integer: 1 creates through a task, anything else at once.
    void nowCreateWithSolutionId(const QString &solutionId, const QString &bizType, CreateFinish finish);
    void newOpsProbationSolutionV2SolutionId(const QString &solutionId, CreateFinish finish);
    void newCloudProbationSolutionV2WithSolutionId(const QString &solutionId, CreateFinish finish);
    // One status question for taskId; asks again while the task runs and count allows.
    void getNewOpsStatusWithFinish(CreateFinish finish);

    static void setDelayScheduler(DelayScheduler scheduler); // nullptr restores the timer
    static DelayScheduler delayScheduler();

private:
    static bool productsReadable(const QJsonValue &data);

    QNLatestRequest m_loadRequests;
};
