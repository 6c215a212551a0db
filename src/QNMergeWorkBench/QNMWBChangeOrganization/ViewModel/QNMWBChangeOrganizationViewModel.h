#pragma once
// The organisation page's node list: one section per node type; the first load brings every
// section with its first page, later loads page or refresh the open section (selectedSection)
// by its own cursor. And the node search: a flat list of found nodes paged by one cursor.
// Owned by their pages; main thread, answers on the main thread.

#include "QNBaseViewModel.h"
#include "QNMWBChangeOrganizationModel.h"

class QNMWBChangeOrganizationViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *kNodeListApiName = "QNMerchantCenter.workbench.getNodeList";
    static constexpr int kNodePageSize = 10;

    using QNBaseViewModel::QNBaseViewModel;

    int selectedSection = 0;

    QNMWBChangeOrganizationSectionPtr sectionAt(int index) const;
    int sectionCount() const { return int(dataList().size()); }
    bool isMoreForSection(int section) const;

    // The request's business parameters as they go out now.
    QVariantMap nodeListParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;
};

class QNMWBChangeOrganizationSearchViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    using QNBaseViewModel::QNBaseViewModel;

    QString searchKey;
    QString scrollId;

    QNMWBChangeOrganizationItemPtr nodeAt(int index) const;
    QVariantMap searchParams(bool isHeader) const;
    void loadDatas(bool isHeader, CompleteBlock completeBlock, ErrorBlock errorBlock) override;

private:
    QNLatestRequest m_searches;
};
