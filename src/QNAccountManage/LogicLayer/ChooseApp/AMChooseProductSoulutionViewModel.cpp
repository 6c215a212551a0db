#include "AMChooseProductSoulutionViewModel.h"

#include "AMNetworkService.h"
#include "AMNewOpsTaskPolling.h"
#include "QNModelMapper.h"
#include "QNModelShape.h"

#include <QJsonObject>
#include <QPointer>
#include <QTimer>

QStringList AMChooseProductSoulutionViewModel::menuItemTitles()
{
    return {QStringLiteral("为您推荐"), QStringLiteral("通用产品"), QStringLiteral("行业解决方案")};
}

QStringList AMChooseProductSoulutionViewModel::sectionKeys()
{
    return {QStringLiteral("recommendSolutions"), QStringLiteral("normalSolutions"),
            QStringLiteral("industrySolutions")};
}

bool AMChooseProductSoulutionViewModel::productsReadable(const QJsonValue &data)
{
    if (!QNModelShape::readable<AMChooseProductSoulutionAnswer>(data))
        return false;
    // A row is created by its id; one without a name is a row with an empty title.
    static const QNModelShape::Needs row{{QStringLiteral("id")},
                                         {QStringLiteral("bizType")},
                                         {QStringLiteral("solutionName"), QStringLiteral("introduce"),
                                          QStringLiteral("logo")}};
    for (const QString &key : sectionKeys()) {
        if (!QNModelShape::rowsMeet(data.toObject().value(key), row))
            return false;
    }
    return true;
}

AMChooseProductSoulutionViewModel::AMChooseProductSoulutionViewModel(QObject *parent) : QNBaseViewModel(parent) {}

AMChooseProductSoulutionViewModel::~AMChooseProductSoulutionViewModel() = default;

void AMChooseProductSoulutionViewModel::setDelayScheduler(DelayScheduler scheduler)
{
    AMNewOpsTaskPolling::setDelayScheduler(std::move(scheduler));
}

AMChooseProductSoulutionViewModel::DelayScheduler AMChooseProductSoulutionViewModel::delayScheduler()
{
    return AMNewOpsTaskPolling::delayScheduler();
}

QList<AMChooseProductSoulutionSection> AMChooseProductSoulutionViewModel::sections() const
{
    QList<AMChooseProductSoulutionSection> list;
    for (const QNBaseModelPtr &entry : dataList()) {
        if (const auto section = std::static_pointer_cast<AMChooseProductSoulutionSection>(entry))
            list.append(*section);
    }
    return list;
}

void AMChooseProductSoulutionViewModel::loadDatas(bool, CompleteBlock completeBlock, ErrorBlock)
{
    // The error block is never used: a failed load completes too, keeping the rows.
    loadDatas([completeBlock](bool) {
        if (completeBlock)
            completeBlock(false);
    });
}

void AMChooseProductSoulutionViewModel::loadDatas(LoadComplete completeBlock)
{
    const QNLatestRequest::Ticket generation = m_loadRequests.next();
    QPointer<AMChooseProductSoulutionViewModel> self(this);
    AMNetworkService::querySolutionsByIndustryV2WithRequestVCName(
        requestVCName(), industryId,
        [self, generation, completeBlock](bool success, const PZNetworkResponseModel &response) {
            if (!self || !generation.isLatest())
                return; // a later refresh owns the list
            self->productsUnreadable = false;
            if (!success || !response.succeed()) {
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            // A row is created by its id and shown by its name and introduction as written: a
            // success without such sections is told, and the sections shown stay.
            if (!productsReadable(response.data)) {
                self->productsUnreadable = true;
                self->noteUnreadableAnswer();
                if (completeBlock)
                    completeBlock(false);
                return;
            }
            const QJsonObject data = response.data.toObject();
            QList<QNBaseModelPtr> list;
            const QStringList titles = menuItemTitles();
            const QStringList keys = sectionKeys();
            for (qsizetype i = 0; i < keys.size(); ++i) {
                auto section = std::make_shared<AMChooseProductSoulutionSection>();
                section->name = titles.at(i);
                section->dataList = QNModelMapper::mapList<AMChooseProductSoulutionModel>(data.value(keys.at(i)).toArray());
                if (!section->dataList.isEmpty())
                    list.append(section);
            }
            self->setDataList(list);
            if (completeBlock)
                completeBlock(true);
        });
}

void AMChooseProductSoulutionViewModel::nowCreateWithSolutionId(const QString &solutionId, const QString &bizType,
                                                                CreateFinish finish)
{
    if (AMNewOpsTaskPolling::integerValue(QJsonValue(bizType)) == 1)
        newOpsProbationSolutionV2SolutionId(solutionId, std::move(finish));
    else
        newCloudProbationSolutionV2WithSolutionId(solutionId, std::move(finish));
}

void AMChooseProductSoulutionViewModel::newCloudProbationSolutionV2WithSolutionId(const QString &solutionId,
                                                                                  CreateFinish finish)
{
    // answer unjudged: a creation; finishDirectCreation reads its status record with the defaults of its model
    AMNetworkService::newCloudProbationSolutionV2WithRequestVCName(
        requestVCName(), solutionId, [finish](bool success, const PZNetworkResponseModel &response) {
            AMNewOpsTaskPolling::finishDirectCreation(success, response, finish);
        });
}

void AMChooseProductSoulutionViewModel::newOpsProbationSolutionV2SolutionId(const QString &solutionId,
                                                                            CreateFinish finish)
{
    QPointer<AMChooseProductSoulutionViewModel> self(this);
    // answer unjudged: a creation; only its task id and count are read, and the task's status is asked for
    AMNetworkService::newOpsProbationSolutionV2WithRequestVCName(
        requestVCName(), solutionId, [self, finish](bool success, const PZNetworkResponseModel &response) {
            if (self)
                AMNewOpsTaskPolling::startFromCreationAnswer(self.data(), success, response, finish);
        });
}

void AMChooseProductSoulutionViewModel::getNewOpsStatusWithFinish(CreateFinish finish)
{
    AMNewOpsTaskPolling::getNewOpsStatus(this, std::move(finish));
}

#include "moc_AMChooseProductSoulutionViewModel.cpp"
