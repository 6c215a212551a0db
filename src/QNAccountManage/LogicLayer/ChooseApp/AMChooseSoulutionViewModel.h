#pragma once
// The solution-and-app choice's data: the solution categories of one industry (one category
// unfolded, one solution chosen), the app categories of the chosen solution with the apps the
// merchant starts with, and the free-trial creation of that solution (at once, or as a polled
// task). Owned by its page; main thread.

#include "AMNewOpsTaskPolling.h"
#include "AMSolutionCategoryModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QStringList>

#include <optional>

class AMChooseSoulutionViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using ListFinish = std::function<void(const QString &message)>;
    using CreateFinish = AMNewOpsTaskPolling::Finish;

    Q_INVOKABLE explicit AMChooseSoulutionViewModel(QObject *parent = nullptr);

    QString industryId;
    QList<AMSolutionCategoryModel> solutionCategoryList;
    std::optional<AMSolutionCategoryModel> unFoldSolutionCategoryModel;
    std::optional<AMSolutionModel> selectedSoulutionModel;
    QList<AMSolutionAppCategory> solutionAppList;
    QStringList solutionAppIds;
    QString taskId;
    // Whether the last answer of its kind could not be read (told with the texts below): the
    // page then shows no empty state, and no trial starts without the apps.
    bool solutionsUnreadable = false;
    bool appsUnreadable = false;
    static QString solutionsUnreadableText() { return QStringLiteral("解决方案数据有误，请稍后重试"); }
    static QString appsUnreadableText() { return QStringLiteral("应用数据有误，请稍后重试"); }
    qint64 count = 0;

    void querySolutionsByIndustryWithFinish(ListFinish finish);
    // Resets the chosen apps to the default ones (type 2) of the answer.
    void queryAppsBySolutionWithFinish(ListFinish finish);
    void freetryWithFinish(CreateFinish finish);
    void getNewOpsStatusWithFinish(CreateFinish finish);

    // Unfolds the category and chooses its first solution (none when it has none).
    void unfoldCategory(int section);
    void selectSolution(int row);
    // Whether the left table shows the category's solutions.
    bool isUnfolded(const AMSolutionCategoryModel &category) const;
    // Chooses or drops an app; fixed apps (type 1) never change. False when nothing changed.
    bool toggleApp(const AMSolutionAppModel &app);

private:
    QNLatestRequest m_appsRequests;
};
