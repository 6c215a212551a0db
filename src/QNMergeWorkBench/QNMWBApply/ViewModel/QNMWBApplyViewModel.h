#pragma once
// The apps tab's groups (every app by product) and the app search's single group of hits,
// both through the workbench's request service. Owned by their pages; main thread.

#include "QNBaseViewModel.h"
#include "QNMWBApplyModel.h"

#include <functional>

class QNMWBApplyViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kAllAppsApiName = "QNMerchantCenter.workbench.getAllApps";

    using QNBaseViewModel::QNBaseViewModel;

    QNMWBApplyModelPtr groupAt(int index) const;
    // Replaces the groups on success; never more pages.
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    QNLatestRequest m_loads;
};

class QNMWBApplySearchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;

    QNMWBApplyModelPtr groupAt(int index) const;
    // Hits replace the list as one untitled group; no hits empty it, so the empty state shows
    // rather than an older search's hits.
    void requestSearchWithSearchKey(const QString &searchKey, std::function<void(bool success)> completeBlock);

private:
    QNLatestRequest m_searches;
};
