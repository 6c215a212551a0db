#include "AMChooseSoulutionViewModel.h"

#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonArray>

AMChooseSoulutionViewModel::AMChooseSoulutionViewModel(QObject *parent) : QNBaseViewModel(parent) {}

void AMChooseSoulutionViewModel::querySolutionsByIndustryWithFinish(ListFinish finish)
{
    QPointer<AMChooseSoulutionViewModel> self(this);
    AMNetworkService::querySolutionsByIndustryWithRequestVCName(
        requestVCName(), industryId, [self, finish](bool success, const PZNetworkResponseModel &response) {
            if (!self)
                return;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("solutionCategoryList"));
            if (!success || !response.succeed()) {
                if (finish)
                    finish(response.message);
                return;
            }
            // No list is no solutions: the page's empty state (the succeeded answer's own message
            // says nothing of it).
            if (list.isUndefined() || list.isNull()) {
                self->solutionsUnreadable = false;
                if (finish)
                    finish(QString());
                return;
            }
            // A solution is chosen by its id and shown by its name: solutions without them, or
            // names that are no plain text, are told and keep what the page shows. (A category
            // may come without solutions.)
            static const QNModelShape::Needs category{
                {QStringLiteral("categoryName")}, {}, {QStringLiteral("categoryName")}};
            static const QNModelShape::Needs solution{
                {QStringLiteral("id"), QStringLiteral("solutionName")},
                {},
                {QStringLiteral("solutionName"), QStringLiteral("solutionRemark")}};
            bool readable = QNModelShape::readableRows<AMSolutionCategoryModel>(
                                response.data, QStringLiteral("solutionCategoryList"))
                            && QNModelShape::rowsMeet(list, category);
            for (const QJsonValue &entry : list.toArray()) {
                const QJsonValue solutions = entry.toObject().value(QStringLiteral("solutionInfoList"));
                if (readable && solutions.isArray())
                    readable = QNModelShape::rowsMeet(solutions, solution);
            }
            if (!readable) {
                self->solutionsUnreadable = true;
                if (finish)
                    finish(solutionsUnreadableText());
                return;
            }
            self->solutionsUnreadable = false;
            self->solutionCategoryList = QNModelMapper::mapList<AMSolutionCategoryModel>(list.toArray());
            for (const AMSolutionCategoryModel &category : self->solutionCategoryList) {
                if (!category.solutionInfoList.isEmpty()) {
                    self->unFoldSolutionCategoryModel = category;
                    self->selectedSoulutionModel = category.solutionInfoList.first();
                    break;
                }
            }
            if (finish)
                finish(QString());
        });
}

void AMChooseSoulutionViewModel::queryAppsBySolutionWithFinish(ListFinish finish)
{
    solutionAppIds.clear();
    const QNLatestRequest::Ticket generation = m_appsRequests.next();
    if (!selectedSoulutionModel || selectedSoulutionModel->solutionId.isEmpty()) {
        solutionAppList.clear();
        if (finish)
            finish(QString());
        return;
    }
    QPointer<AMChooseSoulutionViewModel> self(this);
    AMNetworkService::queryAppsBySolutionWithRequestVCName(
        requestVCName(), industryId, selectedSoulutionModel->solutionId,
        [self, generation, finish](bool success, const PZNetworkResponseModel &response) {
            // Only the apps of the solution chosen last may show.
            if (!self || !generation.isLatest())
                return;
            self->solutionAppList.clear();
            self->appsUnreadable = false;
            const QJsonValue list = response.data.toObject().value(QStringLiteral("solutionAppList"));
            if (!success || !response.succeed()) {
                if (finish)
                    finish(response.message);
                return;
            }
            // No list is no apps: the right table's empty state (the succeeded answer's own
            // message says nothing of it).
            if (list.isUndefined() || list.isNull()) {
                if (finish)
                    finish(QString());
                return;
            }
            // The chosen apps go out with the trial by id, chosen by the names shown: apps without
            // their id or name, a kind that is no number, or texts that are no plain text, are
            // told, and no trial starts without them. A category without apps is its header alone.
            static const QNModelShape::Needs needs{
                {QStringLiteral("solutionAppList.solutionAppList.id"), QStringLiteral("solutionAppList.solutionAppList.appName")},
                {QStringLiteral("solutionAppList.solutionAppList.appType")},
                {QStringLiteral("solutionAppList.categoryName"), QStringLiteral("solutionAppList.solutionAppList.appName"),
                 QStringLiteral("solutionAppList.solutionAppList.introduce")}};
            if (!QNModelShape::readableRows<AMSolutionAppCategory>(response.data, QStringLiteral("solutionAppList"), needs)) {
                self->appsUnreadable = true;
                if (finish)
                    finish(appsUnreadableText());
                return;
            }
            self->solutionAppList = QNModelMapper::mapList<AMSolutionAppCategory>(list.toArray());
            for (const AMSolutionAppCategory &category : self->solutionAppList) {
                for (const AMSolutionAppModel &app : category.solutionAppList) {
                    if (AMNewOpsTaskPolling::integerValue(QJsonValue(app.appType)) == 2)
                        self->solutionAppIds.append(app.appId);
                }
            }
            if (finish)
                finish(QString());
        });
}

void AMChooseSoulutionViewModel::unfoldCategory(int section)
{
    if (section < 0 || section >= solutionCategoryList.size())
        return;
    const AMSolutionCategoryModel &category = solutionCategoryList.at(section);
    unFoldSolutionCategoryModel = category;
    if (category.solutionInfoList.isEmpty())
        selectedSoulutionModel.reset();
    else
        selectedSoulutionModel = category.solutionInfoList.first();
}

void AMChooseSoulutionViewModel::selectSolution(int row)
{
    if (!unFoldSolutionCategoryModel || row < 0 || row >= unFoldSolutionCategoryModel->solutionInfoList.size())
        return;
    selectedSoulutionModel = unFoldSolutionCategoryModel->solutionInfoList.at(row);
}

bool AMChooseSoulutionViewModel::isUnfolded(const AMSolutionCategoryModel &category) const
{
    return unFoldSolutionCategoryModel && unFoldSolutionCategoryModel->categoryName == category.categoryName;
}

bool AMChooseSoulutionViewModel::toggleApp(const AMSolutionAppModel &app)
{
    if (solutionAppIds.removeOne(app.appId))
        return true;
    if (AMNewOpsTaskPolling::integerValue(QJsonValue(app.appType)) == 1)
        return false;
    solutionAppIds.append(app.appId);
    return true;
}

void AMChooseSoulutionViewModel::freetryWithFinish(CreateFinish finish)
{
    if (solutionsUnreadable || appsUnreadable) {
        if (finish)
            finish(false, solutionsUnreadable ? solutionsUnreadableText() : appsUnreadableText(), AMSelAccountModel());
        return;
    }
    const QString solutionId = selectedSoulutionModel ? selectedSoulutionModel->solutionId : QString();
    const QVariant appIds = QVariant(solutionAppIds);
    QPointer<AMChooseSoulutionViewModel> self(this);
    if (selectedSoulutionModel && AMNewOpsTaskPolling::integerValue(QJsonValue(selectedSoulutionModel->bizType)) == 1) {
        // answer unjudged: a creation; only its task id and count are read, and the task's status is asked for
        AMNetworkService::newOpsProbationSolutionWithRequestVCName(
            requestVCName(), solutionId, appIds, [self, finish](bool success, const PZNetworkResponseModel &response) {
                if (self)
                    AMNewOpsTaskPolling::startFromCreationAnswer(self.data(), success, response, finish);
            });
        return;
    }
    // answer unjudged: a creation; finishDirectCreation reads its status record with the defaults of its model
    AMNetworkService::newCloudProbationSolutionWithRequestVCName(
        requestVCName(), solutionId, appIds, [finish](bool success, const PZNetworkResponseModel &response) {
            AMNewOpsTaskPolling::finishDirectCreation(success, response, finish);
        });
}

void AMChooseSoulutionViewModel::getNewOpsStatusWithFinish(CreateFinish finish)
{
    AMNewOpsTaskPolling::getNewOpsStatus(this, std::move(finish));
}

#include "moc_AMChooseSoulutionViewModel.cpp"
