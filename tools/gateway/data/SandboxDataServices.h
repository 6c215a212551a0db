#pragma once
// The statistics services: the store data hub, the guides' date intervals, the trade flow, the
// customer groups' figures, the store data overview and the guides' performance and task
// assessment, each judged by its scope check.

#include "SandboxDataCustomerGroup.h"
#include "SandboxDataOverview.h"
#include "SandboxDateIntervals.h"
#include "SandboxGuideAssessment.h"
#include "SandboxGuideContribution.h"
#include "SandboxGuidePerformance.h"
#include "SandboxGuideSalesDetail.h"
#include "SandboxGuideTaskAnalysis.h"
#include "SandboxGuideRewardAccount.h"
#include "SandboxGuideRewardRecords.h"
#include "SandboxGuideSettleAccount.h"
#include "SandboxStoreData.h"
#include "SandboxTradeFlow.h"

#include <QList>
#include <QString>

struct SandboxDataServices
{
    explicit SandboxDataServices(QString dir) : fixturesDir(std::move(dir)) {}

    const QString fixturesDir;
    SandboxStoreData storeData{fixturesDir};
    SandboxDateIntervals dateIntervals{fixturesDir};
    SandboxTradeFlow tradeFlow{fixturesDir};
    SandboxDataCustomerGroup dataCustomerGroup{fixturesDir};
    SandboxDataOverview dataOverview{fixturesDir};
    SandboxGuidePerformance guidePerformance{fixturesDir};
    SandboxGuideAssessment guideAssessment{fixturesDir};
    SandboxGuideSalesDetail guideSalesDetail{fixturesDir};
    SandboxGuideContribution guideContribution{fixturesDir};
    SandboxGuideTaskAnalysis guideTaskAnalysis{fixturesDir};
    SandboxGuideSettleAccount guideSettleAccount{fixturesDir};
    SandboxGuideRewardRecords guideRewardRecords{fixturesDir};
    SandboxGuideRewardAccount guideRewardAccount{fixturesDir, guideSettleAccount, guideRewardRecords};

    // The order they are asked in; the overview takes only its three API names.
    QList<SandboxService *> table()
    {
        return {&storeData,          &dateIntervals,      &tradeFlow,         &dataCustomerGroup, &dataOverview,
                &guidePerformance,   &guideAssessment,    &guideSalesDetail,  &guideContribution, &guideTaskAnalysis,
                &guideSettleAccount, &guideRewardRecords, &guideRewardAccount};
    }
};
