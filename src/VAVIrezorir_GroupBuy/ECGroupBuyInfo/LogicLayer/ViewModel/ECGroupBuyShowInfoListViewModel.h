#pragma once
// Behind the community information page "社区管理": asks getCommunityInfo and keeps the last good
// answer as three sections of rows ("基本信息", "收款账户", "接龙设置"); a failed answer keeps
// what was shown. Owned by its page; main thread.

#include "ECGroupBuyShowInfoListModel.h"
#include "QNBaseViewModel.h"
#include "QNLatestRequest.h"

#include <QJsonObject>
#include <QVariantMap>

#include <functional>
#include <optional>

class ECGroupBuyShowInfoListViewModel : public QNBaseViewModel
{
    Q_OBJECT
public:
    static constexpr const char *InfoApi = "VAVIrezorir.communityGroupon.getCommunityInfo";

    Q_INVOKABLE explicit ECGroupBuyShowInfoListViewModel(QObject *parent = nullptr);

    std::optional<ECGroupBuyShowInfoListModel> infoData;

    // One {"title"} per section, in order.
    QList<QVariantMap> getSectionDataSource() const;
    // Empty before the first good answer, then always three sections.
    QList<QList<QNCommonCellModelPtr>> sections() const { return m_sections; }

    // The completion comes after success and after failure alike.
    void loadGroupBuyInfoData(std::function<void()> completion);
    // Builds the record and the sections from an answer's data.
    void setAnswer(const QJsonObject &data);

private:
    QList<QList<QNCommonCellModelPtr>> m_sections;
    QNLatestRequest m_requests;
};
