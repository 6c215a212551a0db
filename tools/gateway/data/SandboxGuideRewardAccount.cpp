/*
 * Keeps the unsettled and settling commission per guide and store and answers the account queries
 * and the withdrawal on top of it. Amounts start from the fixture; a pair gets its own entry in
 * m_figures once a withdrawal succeeds or a saved state is restored. apply() checks the settlement
 * record held by m_settle, moves the amount under m_mutex, then reports it to m_records. Amounts
 * are whole cents inside and decimal text in the answers. figures() and showWithdrawal() do not
 * lock: their callers hold m_mutex, which is not recursive.
 */
#include "SandboxGuideRewardAccount.h"

#include "SandboxGuideRewardRecords.h"
#include "SandboxGuideSettleAccount.h"
#include "SandboxJsonText.h"

#include <QDateTime>
#include <QDir>
#include <QJsonArray>
#include <QRegularExpression>

namespace {
// Cents of a decimal text with at most two decimals; -1 for anything else.
qint64 sgaCents(const QString &text)
{
    // At most nine digits before the point keep the cents far inside qint64. A sign, an exponent,
    // ".5" and "5." do not match.
    static const QRegularExpression amount(QStringLiteral("^([0-9]{1,9})(?:\\.([0-9]{1,2}))?$"));
    const QRegularExpressionMatch m = amount.match(text.trimmed());
    if (!m.hasMatch())
        return -1;
    // Padding goes on the right because "5" after the point means 50 cents: "12.5" gives 12 * 100
    // + 50 = 1250. Without decimals the capture is empty and becomes "00".
    const QString decimals = m.captured(2).leftJustified(2, QLatin1Char('0'));
    return m.captured(1).toLongLong() * 100 + decimals.toLongLong();
}

QString sgaText(qint64 cents)
{
    // The sign is split off first, since -50 / 100 is 0 and would lose it: -50 becomes "-0.50".
    // The cents are padded on the left, so 1205 becomes "12.05".
    const QString sign = cents < 0 ? QStringLiteral("-") : QString();
    const qint64 whole = qAbs(cents);
    return sign + QString::number(whole / 100) + QLatin1Char('.') + QString::number(whole % 100).rightJustified(2, QLatin1Char('0'));
}

QString sgaKey(const QString &wid, const QString &store)
{
    // The separator keeps pairs such as "1", "23" and "12", "3" apart. state() writes these keys
    // out, so changing the format would orphan the balances in a saved state.
    return wid + QLatin1Char('|') + store;
}

QJsonArray sgaRows(const QJsonObject &record, const char *group)
{
    return record.value(QLatin1String(group)).toObject().value(QStringLiteral("keyValues")).toArray();
}

QString sgaField(const QJsonArray &rows, const char *fieldName)
{
    // The first row with the name wins. No match gives an empty text, which apply() counts as not
    // filled in.
    for (const QJsonValue &row : rows)
        if (row.toObject().value(QStringLiteral("fieldName")).toString() == QLatin1String(fieldName))
            return SandboxJsonText::text(row.toObject().value(QStringLiteral("value")));
    return {};
}
} // namespace

// `settle` and `records` are kept as references, so both must outlive this object.
SandboxGuideRewardAccount::SandboxGuideRewardAccount(const QString &fixturesDir, SandboxGuideSettleAccount &settle,
                                                     SandboxGuideRewardRecords &records)
    : m_fixture(SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("guide_rewards.json")))),
      m_scope(fixturesDir), m_settle(settle), m_records(records)
{
}

bool SandboxGuideRewardAccount::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(AccountApi) || routeKey == QLatin1String(PendingApi)
           || routeKey == QLatin1String(WithdrawAccountApi) || routeKey == QLatin1String(ApplyApi);
}

bool SandboxGuideRewardAccount::claims(const RequestContext &request) const
{
    return request.isApi && handles(request.routeKey);
}

SandboxAnswer SandboxGuideRewardAccount::answer(const RequestContext &request)
{
    // The request goes along so that answerFor() can ask it whether the session may act for the
    // store named in the body.
    return SandboxAnswer::json(answerFor(request.routeKey, request.json, request.sessionWid, &request));
}

void SandboxGuideRewardAccount::reset()
{
    std::lock_guard lock(m_mutex);
    // With no entries left, figures() gives the fixture's amounts again and application numbers
    // restart at 1. Settlements already handed to m_records are not touched here.
    m_figures.clear();
    m_showSwitch.clear();
    m_scope.reset();
}

QJsonObject SandboxGuideRewardAccount::state() const
{
    std::lock_guard lock(m_mutex);
    QJsonObject all;
    // Pairs still on the fixture's starting amounts have no entry and are not written; the
    // switches from setShowWithdrawal() are not part of the state either.
    for (auto it = m_figures.cbegin(); it != m_figures.cend(); ++it)
        all.insert(it.key(), QJsonObject{{"unsettled", it->unsettled}, {"settling", it->settling}, {"applied", it->applied}});
    return QJsonObject{{"figures", all}};
}

void SandboxGuideRewardAccount::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(m_mutex);
    // Clearing first makes this a replacement, not a merge: a pair that `state` lacks goes back to
    // the starting amounts.
    m_figures.clear();
    const QJsonObject all = state.value(QStringLiteral("figures")).toObject();
    for (auto it = all.constBegin(); it != all.constEnd(); ++it) {
        const QJsonObject f = it.value().toObject();
        // The values are positional and must follow the order of the members in Figures.
        m_figures.insert(it.key(), {SandboxJsonText::integer(f.value(QStringLiteral("unsettled")), 0),
                                    SandboxJsonText::integer(f.value(QStringLiteral("settling")), 0),
                                    SandboxJsonText::integer(f.value(QStringLiteral("applied")), 0)});
    }
}

SandboxGuideRewardAccount::Figures SandboxGuideRewardAccount::figures(const QString &wid, const QString &store) const
{
    const auto found = m_figures.constFind(sgaKey(wid, store));
    if (found != m_figures.cend())
        return *found;
    const QJsonObject account = m_fixture.value(QStringLiteral("account")).toObject();
    // The starting amounts are computed on each call and not stored. sgaCents() gives -1 for a
    // text it cannot read, which qMax turns into 0; "356.80" gives 35680.
    return {qMax<qint64>(0, sgaCents(account.value(QStringLiteral("unsettledCommissionAmount")).toString())),
            qMax<qint64>(0, sgaCents(account.value(QStringLiteral("settlingCommissionAmount")).toString())), 0};
}

qint64 SandboxGuideRewardAccount::showWithdrawal(const QString &store) const
{
    // Testing for the key, not the value, lets a switch set to 0 override the fixture.
    if (m_showSwitch.contains(store))
        return m_showSwitch.value(store);
    return SandboxJsonText::integer(m_fixture.value(QStringLiteral("showWithdrawalByStore")).toObject().value(store), 1);
}

qint64 SandboxGuideRewardAccount::availableCents(const QString &wid, const QString &store) const
{
    std::lock_guard lock(m_mutex);
    return figures(wid, store).unsettled;
}

void SandboxGuideRewardAccount::setShowWithdrawal(const QString &store, qint64 state)
{
    std::lock_guard lock(m_mutex);
    m_showSwitch.insert(store, state);
}

QJsonObject SandboxGuideRewardAccount::receivingAccount(const QString &wid) const
{
    const QJsonObject record = m_settle.record(wid);
    const qint64 type = SandboxJsonText::integer(record.value(QStringLiteral("settleType")), 0);
    // Every key is present from the start, and just the fields of the record's own kind are filled
    // below. A type other than 1, 2 or 3 leaves them all blank, which apply() reads as no account.
    QJsonObject account{{"withDrawalType", type}, {"weChatNickName", ""}, {"weChatRealName", ""}, {"aliName", ""},
                        {"aliAccount", ""}, {"accountName", ""}, {"bankNum", ""}};
    if (type == 1) {
        const QJsonArray rows = sgaRows(record, "bankInfo");
        account.insert(QStringLiteral("bankNum"), sgaField(rows, "bankNum"));
        account.insert(QStringLiteral("accountName"), sgaField(rows, "accountName"));
    } else if (type == 2) {
        const QJsonArray rows = sgaRows(record, "aliPayInfo");
        account.insert(QStringLiteral("aliAccount"), sgaField(rows, "aliAccount"));
        account.insert(QStringLiteral("aliName"), sgaField(rows, "aliName"));
    } else if (type == 3) {
        const QJsonArray rows = sgaRows(record, "weChatOffLineInfo");
        // These rows are read by position, not by field name: index 1 carries the bound identity,
        // index 2 the real name. The size tests cover a record with fewer rows.
        const QJsonObject bound = rows.size() > 1 ? rows.at(1).toObject() : QJsonObject();
        account.insert(QStringLiteral("weChatNickName"), bound.value(QStringLiteral("weChatOfflineNickName")).toString());
        // apply() looks at the real name to decide whether this kind is filled in, so holding it
        // back for an unbound identity blocks the withdrawal, even though the nickname is still
        // shown.
        const QString realName = rows.size() > 2 ? SandboxJsonText::text(rows.at(2).toObject().value(QStringLiteral("value"))) : QString();
        // Only a bound identity counts as an account.
        if (!bound.value(QStringLiteral("weChatOfflineOpenid")).toString().isEmpty())
            account.insert(QStringLiteral("weChatRealName"), realName);
    }
    return account;
}

QJsonObject SandboxGuideRewardAccount::answerFor(const QString &api, const QJsonObject &body,
                                                 const QString &sessionWid, const RequestContext *request)
{
    const SandboxDataScope::Scope scope = m_scope.checkAs(body, sessionWid, 1);
    if (!scope.allowed)
        return scope.refusal;
    const QString merchantFid = m_fixture.value(QStringLiteral("merchantFid")).toString();

    if (api == QLatin1String(AccountApi)) {
        // One lock spans both amounts and the switch, so a withdrawal on another thread cannot
        // show up in one amount and not in the other.
        std::lock_guard lock(m_mutex);
        const Figures f = figures(scope.guideWid, scope.storeId);
        // The fixture's account is the base, so fields that are not replaced below pass through as
        // they are.
        QJsonObject account = m_fixture.value(QStringLiteral("account")).toObject();
        account.insert(QStringLiteral("unsettledCommissionAmount"), sgaText(f.unsettled));
        account.insert(QStringLiteral("settlingCommissionAmount"), sgaText(f.settling));
        account.insert(QStringLiteral("showWithdrawal"), showWithdrawal(scope.storeId));
        account.insert(QStringLiteral("merchantFid"), merchantFid);
        account.insert(QStringLiteral("withdrawalStoreId"), scope.storeId);
        return SandboxJsonText::success(QJsonObject{{"commissionAccountDetail", account},
                                                    {"dataDescList", m_fixture.value(QStringLiteral("dataDescList"))}});
    }
    if (api == QLatin1String(PendingApi)) {
        const auto page = SandboxJsonText::page(scope.param);
        if (!page)
            return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("分页参数错误"));
        const QJsonArray pending = m_fixture.value(QStringLiteral("pending")).toArray();
        QJsonArray rows;
        std::lock_guard lock(m_mutex);
        // Pages count from 1: index 2 with size 5 starts at row 5. A page past the end gives an
        // empty list.
        const qint64 from = (page->index - 1) * page->size;
        for (qint64 i = from; i < pending.size() && i < from + page->size; ++i) {
            const QJsonObject each = pending.at(int(i)).toObject();
            const QString store = each.value(QStringLiteral("withdrawStoreId")).toString();
            rows.append(QJsonObject{{"accountAssetsDetail",
                                     QJsonObject{{"merchantName", each.value(QStringLiteral("storeName"))},
                                                 {"unsettledAmount", sgaText(figures(scope.guideWid, store).unsettled)},
                                                 {"showWithdrawal", 1},
                                                 {"withdrawalStoreId", store},
                                                 {"merchantFid", merchantFid}}}});
        }
        // pageCount rounds up: 11 rows at size 5 give (11 + 4) / 5 = 3. The division needs a size
        // above 0.
        return SandboxJsonText::success(QJsonObject{{"list", rows},
                                                    {"pageSize", page->size},
                                                    {"recordCount", pending.size()},
                                                    {"pageCount", (pending.size() + page->size - 1) / page->size},
                                                    {"pageNum", page->index}});
    }

    // The withdrawal routes name the merchant and store: both must be the session's own.
    const QString store = SandboxJsonText::text(scope.param.value(QStringLiteral("withdrawStoreId")));
    if (SandboxJsonText::text(scope.param.value(QStringLiteral("merchantFid"))) != merchantFid || store.isEmpty())
        return SandboxJsonText::error(SandboxDataScope::NoRightCode, QStringLiteral("无权操作该商家的提成账户"));
    // From here on the balance is looked up by the store in the body, not by scope.storeId, so
    // that store needs a check of its own. It runs when the caller passed a request that has
    // stores.
    if (request && request->stores) {
        if (const auto refused = request->actsFor(store))
            return *refused;
    }
    if (api == QLatin1String(WithdrawAccountApi)) {
        // The settlement record is fetched before m_mutex is taken, so no call into m_settle
        // happens under the lock.
        QJsonObject account = receivingAccount(scope.guideWid);
        std::lock_guard lock(m_mutex);
        account.insert(QStringLiteral("withDrawalTotalAmount"), sgaText(figures(scope.guideWid, store).unsettled));
        return SandboxJsonText::success(QJsonObject{{"withDrawAccountDetail", account}});
    }
    // Any name not matched above is treated as a withdrawal, so callers must pass one that
    // handles() accepts.
    return apply(scope.guideWid, store, scope.param);
}

QJsonObject SandboxGuideRewardAccount::apply(const QString &wid, const QString &store, const QJsonObject &param)
{
    const QJsonObject account = receivingAccount(wid);
    const qint64 type = SandboxJsonText::integer(account.value(QStringLiteral("withDrawalType")), 0);
    // receivingAccount() fills one kind at most, so a single non-empty field means that the kind
    // in `type` is usable. For a bank account the number alone decides.
    const bool filled = !account.value(QStringLiteral("bankNum")).toString().isEmpty()
                        || !account.value(QStringLiteral("aliAccount")).toString().isEmpty()
                        || !account.value(QStringLiteral("weChatRealName")).toString().isEmpty();
    if (!filled)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("请先填写收款账户"));
    // The kind the guide saw must still be the one on file; otherwise the money would go to an
    // account they did not confirm. A body without a kind counts as -1.
    if (SandboxJsonText::integer(param.value(QStringLiteral("withDrawalType")), -1) != type)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("收款账户已变更，请刷新后重试"));
    const QString amountText = SandboxJsonText::text(param.value(QStringLiteral("amount")));
    const qint64 cents = sgaCents(amountText);
    // Covers both the -1 of an unreadable amount and a plain zero.
    if (cents <= 0)
        return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("提现金额格式错误"));
    QString settleNo;
    {
        // The balance test and the deduction share one lock, so two withdrawals at once cannot
        // both pass against the same balance.
        std::lock_guard lock(m_mutex);
        Figures f = figures(wid, store);
        if (cents > f.unsettled)
            return SandboxJsonText::error(SandboxDataScope::BadRequestCode, QStringLiteral("提现金额超出可提现金额"));
        // The sum of both amounts stays the same: 100.00 out of 356.80 leaves 25680 cents
        // unsettled and adds 10000 to settling.
        f.unsettled -= cents;
        f.settling += cents;
        ++f.applied;
        m_figures.insert(sgaKey(wid, store), f);
        // `applied` is already raised, so the first number at store 7002 is "W70020001". Four
        // digits are a minimum width; a longer count is not cut.
        settleNo = QStringLiteral("W%1%2").arg(store).arg(f.applied, 4, 10, QLatin1Char('0'));
    }
    // Called after the block has released m_mutex, because addSettlement() takes the lock of
    // m_records and the two are not to be nested. For a moment the balance can be lower while the
    // record is not yet listed.
    m_records.addSettlement(wid, settleNo, sgaText(cents), QDateTime::currentMSecsSinceEpoch());
    return SandboxJsonText::success(QJsonObject{{"applyNo", settleNo}});
}
