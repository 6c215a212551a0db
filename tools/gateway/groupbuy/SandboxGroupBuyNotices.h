#pragma once

#include "SandboxService.h"

#include <QJsonArray>
#include <QString>

// The sandbox's system announcements to community group leaders (fixtures
// "groupbuy_solitaires.json", "notices"), the same for every community the session's account
// works at: "VAVIrezorir.communityGroupon.queryNoticeList" {"pageIndex", "pageSize"}:
// {"pageList": [{"noticeTitle", "noticeContent", "pushTime"}], "totalCount"}, in the fixture's
// order. 12 announcements: the first published in milliseconds, the second the same moment in
// seconds, one without a title, one without a time, one with markup that must show as text.
// Read-only; thread-safe.
class SandboxGroupBuyNotices : public SandboxService
{
public:
    static constexpr const char *NoSessionCode = "40101";
    static constexpr const char *BadRequestCode = "40002";

    explicit SandboxGroupBuyNotices(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    SandboxAnswer answer(const RequestContext &request) override;

private:
    QJsonArray m_notices;
};
