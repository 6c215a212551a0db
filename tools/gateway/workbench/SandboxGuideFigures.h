#pragma once

#include "SandboxService.h"

#include <QHash>
#include <QJsonArray>
#include <QJsonObject>
#include <QStringList>

#include <mutex>

// The figures a shopping guide follows on the workbench, their catalogue and explanations
// (fixtures "guide_figures.json": groups "业绩数据", "提成数据" and "客户数据", the figure c10002
// "订单数" in the first two; five followed figures, c10004 sent unmarked; explanations with <b>
// parts).
//
// Routes (gateway calls by "appApiName", business parameters under "param"):
//   "VAVIrezorir.workbench.queryAddAndAllPerformanceData" {"guiderWid"}: {"settingId",
//       "settingList": [{"name", "code", "isSelected"}], "dictList": [{"type", "name", "itemList"}],
//       "dataDescList": [{"groupName", "valueList": [{"value"}]}]}; every catalogue figure marked
//       as followed or not.
//   "VAVIrezorir.workbench.updateAddedPerformanceData" {"guiderWid", "settingId", "dataCodeList":
//       [{"code"}]}: replaces the choice. Refused (BadRequestCode, nothing kept) for an empty
//       choice or one of more than 6, a code twice or unknown, or another "settingId" than the
//       guide's.
// Both need the body's "guiderWid" to be the signed-in account (RefusedCode otherwise).
//
// Thread-safe; the choices are kept in the state file.
class SandboxGuideFigures : public SandboxService
{
public:
    static constexpr const char *QueryApi = "VAVIrezorir.workbench.queryAddAndAllPerformanceData";
    static constexpr const char *UpdateApi = "VAVIrezorir.workbench.updateAddedPerformanceData";
    static constexpr const char *BadRequestCode = "40002";
    static constexpr const char *RefusedCode = "40301";
    static constexpr int kMaxFigures = 6;

    explicit SandboxGuideFigures(const QString &fixturesDir);

    bool handles(const QString &routeKey) const override;
    bool claims(const RequestContext &request) const override;
    SandboxAnswer answer(const RequestContext &request) override;
    void reset() override;
    bool changesState() const override { return true; }
    QString stateKey() const override { return QStringLiteral("guideFigures"); }
    QJsonObject state() const override;
    void restoreState(const QJsonObject &state) override;

    QJsonObject answerFor(const QString &api, const QJsonObject &body, const QString &sessionWid);
    QStringList followedCodes(const QString &sessionWid) const;

private:
    QString nameOf(const QString &code) const;

    QJsonArray m_dictList;
    QJsonArray m_dataDescList;
    QStringList m_defaultCodes;
    QStringList m_unmarked;
    qint64 m_settingId = 0;
    mutable std::mutex m_lock;
    QHash<QString, QStringList> m_saved;
};
