/*
 * Serves customer lists and look-ups from fixture files that are parsed once per folder into an
 * immutable BookFixtures, which instances and static helpers share. A list request passes
 * refuse(), has its guide scope settled, turns its filters into predicates through
 * bookConditions(), and is then matched, sorted and cut to a page. What can change at run time
 * (field overrides, the membership hook and the upgrade status) lives in Private behind its mutex
 * and is laid over a fixture record by current(). The static helpers read the fixtures alone, so
 * they do not see those changes.
 */
#include "SandboxCustomerBook.h"

#include "SandboxJsonText.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QLocale>
#include <QSet>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <functional>
#include <mutex>
#include <optional>

namespace {

const QString kBookListRoute = QStringLiteral("/ec/guideCustomer/queryCustomerList");
const QString kBookAppointedApi = QStringLiteral("VAVIrezorir.guiderTask.getCyclicQuestSpecifyCustomers");
const QString kBookUpgradeApi = QStringLiteral("ZODud.guideCustomer.checkUpgradeStatus");
const QString kBookLookupApi = QStringLiteral("ZODud.guideCustomer.sampleUserInfo");
const QString kBookZodudPrefix = QStringLiteral("/zodud");
const QString kBookOwnListRight = QStringLiteral("zoDud#work.mycustomer");
const QString kBookManageRight = QStringLiteral("zoDud#work.customermanage");

// The "searchKey" value under which "searchKeyWord" is read; with any other value the word is
// ignored.
constexpr qint64 kBookSearchByText = 8;
// Used when "pageSize" is missing or unreadable; a readable size is clamped in list() instead.
constexpr qint64 kBookDefaultPageSize = 10;

// What the fixture files say, read once per fixtures folder and never changed afterwards.
struct BookFixtures
{
    QList<QJsonObject> customers; // in fixture order, which is wid order
    // Maps a wid to its index in `customers`. The indexes hold because the list is not changed
    // once bookLoad() has returned.
    QHash<qint64, qsizetype> byWid;
    QJsonArray sortOptions;
    // How many of the leading `sortOptions` a list of type 1 offers.
    qsizetype guideSortOptionCount = 0;
    int upgradeStatus = 2;
    QHash<QString, QSet<QString>> rights; // store id -> its permission entries
    // Applies to a store that has no entry of its own in `rights`.
    QSet<QString> otherwiseRights;
};

QJsonObject bookReadFile(const QString &path)
{
    QFile file(path);
    // A missing file reads like an empty one, and so does malformed JSON: the book then loads
    // without customers or rights instead of failing.
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

QSet<QString> bookRightEntries(const QJsonObject &answer)
{
    // The entries arrive as one text under "data"/"keys": "a;b;" gives the set {a, b}, and a
    // missing text gives an empty set.
    const QStringList entries = answer.value(QStringLiteral("data")).toObject().value(QStringLiteral("keys")).toString()
                                    .split(QLatin1Char(';'), Qt::SkipEmptyParts);
    return QSet<QString>(entries.begin(), entries.end());
}

std::shared_ptr<const BookFixtures> bookLoad(const QString &fixturesDir)
{
    auto book = std::make_shared<BookFixtures>();
    const QDir dir(fixturesDir);
    const QJsonObject fixture = bookReadFile(dir.filePath(QStringLiteral("customers.json")));
    for (const QJsonValue &element : fixture.value(QStringLiteral("customers")).toArray()) {
        const QJsonObject record = element.toObject();
        const qint64 wid = record.value(QStringLiteral("wid")).toInteger();
        // toInteger() answers 0 for a wid that is no number, so such records are dropped here. Of
        // two records with the same wid the first wins, which keeps `byWid` and `customers` in
        // step.
        if (wid <= 0 || book->byWid.contains(wid))
            continue;
        // Must run before the append, while the size is still the index that the record is about
        // to get.
        book->byWid.insert(wid, book->customers.size());
        book->customers.append(record);
    }
    book->sortOptions = fixture.value(QStringLiteral("sortOptions")).toArray();
    // Without a count in the fixture, lists of type 1 offer all the options.
    book->guideSortOptionCount = fixture.value(QStringLiteral("guideSortOptionCount")).toInt(int(book->sortOptions.size()));
    book->upgradeStatus = fixture.value(QStringLiteral("upgradeStatus")).toInt(2);

    const QJsonObject auth = bookReadFile(dir.filePath(QStringLiteral("paths/manage/user/getWorkbenchAuthKey.json")));
    const QJsonObject answers = auth.value(QStringLiteral("_answers")).toObject();
    // The keys of "_answers" are the store ids that bookHolds() looks up.
    for (auto it = answers.begin(); it != answers.end(); ++it)
        book->rights.insert(it.key(), bookRightEntries(it.value().toObject()));
    book->otherwiseRights = bookRightEntries(auth.value(QStringLiteral("_otherwise")).toObject());
    return book;
}

// The static helpers are asked by other services on every request: the files are read once per
// folder and shared.
std::shared_ptr<const BookFixtures> bookFixtures(const QString &fixturesDir)
{
    static std::mutex mutex;
    static QHash<QString, std::shared_ptr<const BookFixtures>> cache;
    // Held during the load as well, so two threads asking for a new folder do not both read it.
    // The entry stays for the life of the process, so later edits to the cached files go
    // unnoticed.
    std::lock_guard lock(mutex);
    auto &entry = cache[fixturesDir];
    if (!entry)
        entry = bookLoad(fixturesDir);
    return entry;
}

bool bookHolds(const BookFixtures &book, const QString &storeId, const QString &code)
{
    // In the gateway, the signed-in account's rights there; the store's own for the service asked directly.
    if (const RequestContext *request = RequestContext::answering(); request && request->stores)
        return request->rightsAt(storeId).split(QLatin1Char(';'), Qt::SkipEmptyParts).contains(code);
    // A store listed with an empty set holds nothing; the fallback set is for stores that are not
    // listed at all. In both branches a code must equal a whole entry, so part of an entry does
    // not match.
    const auto it = book.rights.constFind(storeId);
    return (it != book.rights.cend() ? *it : book.otherwiseRights).contains(code);
}

QString bookText(const QJsonValue &value)
{
    return SandboxJsonText::text(value);
}

// A whole number sent as a number or as text; none for anything else.
std::optional<qint64> bookInteger(const QJsonValue &value)
{
    // Booleans count as numbers too, so a flag may come as true, 1 or "1".
    if (value.isBool())
        return value.toBool() ? 1 : 0;
    if (value.isDouble()) {
        const double d = value.toDouble();
        // The bound lies just under 2^53 (about 9.007e15), up to which a double holds every whole
        // number exactly, so the cast loses nothing. 12.5 is refused rather than rounded.
        if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15)
            return qint64(d);
        return std::nullopt;
    }
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    // The whole trimmed text must be a number: " 12 " reads as 12, while "12a", "12.5" and a blank
    // text give none.
    const qint64 n = value.toString().trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(n) : std::nullopt;
}

// A number that may carry decimals, sent as a number or as text in the C locale's notation.
std::optional<double> bookDecimal(const QJsonValue &value)
{
    if (value.isDouble())
        return std::isfinite(value.toDouble()) ? std::optional<double>(value.toDouble()) : std::nullopt;
    if (!value.isString())
        return std::nullopt;
    bool ok = false;
    // The C locale keeps the point as the decimal mark on any machine, so "12.5" reads the same
    // everywhere.
    const double d = QLocale::c().toDouble(value.toString().trimmed(), &ok);
    return ok && std::isfinite(d) ? std::optional<double>(d) : std::nullopt;
}

// A time stamp in milliseconds: 11 or more digits are milliseconds already, fewer are seconds.
std::optional<qint64> bookStampMs(const QJsonValue &value)
{
    const std::optional<qint64> stamp = bookInteger(value);
    if (!stamp)
        return std::nullopt;
    // The sign is left out of the digit count. 1700000000 has 10 digits and becomes 1700000000000;
    // a stamp of 13 digits is kept as it is.
    const qint64 magnitude = *stamp < 0 ? -*stamp : *stamp;
    return QString::number(magnitude).size() >= 11 ? *stamp : *stamp * 1000;
}

bool bookAbsent(const QJsonObject &object, const QString &key)
{
    const QJsonValue value = object.value(key);
    // Blank text counts as absent, so a form field sent empty filters nothing. 0, false and an
    // empty array are present and are left to the caller.
    return value.isUndefined() || value.isNull() || (value.isString() && value.toString().trimmed().isEmpty());
}

QJsonObject bookError(const char *code, const QString &message)
{
    return SandboxJsonText::error(code, message);
}

QJsonObject bookFilters(const QJsonObject &record)
{
    return record.value(QStringLiteral("filters")).toObject();
}

// Leaves out elements that are no whole number, and gives an empty list for a value that is no
// array. Callers that must refuse bad input compare the result's size with the array's.
QList<qint64> bookIdsOf(const QJsonValue &value)
{
    QList<qint64> ids;
    for (const QJsonValue &element : value.toArray()) {
        if (const std::optional<qint64> id = bookInteger(element))
            ids << *id;
    }
    return ids;
}

// The row as the list sends it: the record without the book's own keys.
QJsonObject bookRow(const QJsonObject &record)
{
    QJsonObject row = record;
    // These keys serve matching and access checks; they are taken out of a copy, so the shared
    // record keeps them.
    for (const char *key : {"storeId", "guiderWid", "code", "filters"})
        row.remove(QLatin1String(key));
    return row;
}

using BookMatch = std::function<bool(const QJsonObject &record)>;

// The conditions of a list query as tests on a customer record; the message of the first
// malformed condition instead when there is one.
struct BookConditions
{
    // All tests must hold. With an empty list matches() is true, so a query without conditions
    // keeps every customer.
    QList<BookMatch> tests;
    QString error;

    bool matches(const QJsonObject &record) const
    {
        return std::all_of(tests.cbegin(), tests.cend(), [&](const BookMatch &test) { return test(record); });
    }
};

// Turns each condition present in the query into a predicate and leaves absent ones out. Parsing
// goes on after a malformed condition, which adds no complete test, so a caller must look at
// `error` before it uses matches().
BookConditions bookConditions(const QJsonObject &query)
{
    BookConditions out;
    // Keeps the first message, so the condition checked earliest below is the one reported.
    const auto fail = [&out](const QString &key) {
        if (out.error.isEmpty())
            out.error = QStringLiteral("筛选条件%1的值不正确").arg(key);
    };
    // A list of ids: an empty list filters nothing; the record's ids must meet one of them.
    const auto idList = [&](const QString &key, std::function<QList<qint64>(const QJsonObject &)> own) {
        if (bookAbsent(query, key))
            return;
        const QJsonValue value = query.value(key);
        if (!value.isArray())
            return fail(key);
        const QList<qint64> wanted = bookIdsOf(value);
        // bookIdsOf() drops what it cannot read, so a shorter result reveals a bad element: [3,
        // "x"] yields one id for two elements and is refused.
        if (wanted.size() != value.toArray().size())
            return fail(key);
        if (wanted.isEmpty())
            return;
        // The tests run after this function has returned, so they capture their values by copy; a
        // reference to `wanted` or `own` would dangle.
        out.tests << [wanted, own](const QJsonObject &record) {
            const QList<qint64> ids = own(record);
            return std::any_of(ids.cbegin(), ids.cend(), [&](qint64 id) { return wanted.contains(id); });
        };
    };
    // Compares one number among the record's "filters". A record without the attribute counts as
    // 0, so asking for 0 finds it as well.
    const auto equal = [&](const QString &key, const QString &attribute) {
        if (bookAbsent(query, key))
            return;
        const std::optional<qint64> wanted = bookInteger(query.value(key));
        if (!wanted)
            return fail(key);
        out.tests << [wanted, attribute](const QJsonObject &record) {
            return bookInteger(bookFilters(record).value(attribute)).value_or(0) == *wanted;
        };
    };
    // Each bound is its own inclusive test, so either may be sent alone. A record for which `own`
    // gives no stamp fails both kinds of bound.
    const auto dates = [&](const QString &startKey, const QString &endKey, std::function<std::optional<qint64>(const QJsonObject &)> own) {
        for (const QString &key : {startKey, endKey}) {
            if (bookAbsent(query, key))
                continue;
            const std::optional<qint64> bound = bookStampMs(query.value(key));
            if (!bound)
                return fail(key);
            const bool isStart = key == startKey;
            out.tests << [bound, isStart, own](const QJsonObject &record) {
                const std::optional<qint64> stamp = own(record);
                return stamp && (isStart ? *stamp >= *bound : *stamp <= *bound);
            };
        }
    };
    // Inclusive bounds like those of dates(), except that an amount always exists: the readers
    // below give 0 for a missing one. An upper bound of 50 therefore keeps a customer without a
    // balance, and a lower bound of 1 drops it.
    const auto range = [&](const QString &startKey, const QString &endKey, std::function<double(const QJsonObject &)> own) {
        for (const QString &key : {startKey, endKey}) {
            if (bookAbsent(query, key))
                continue;
            const std::optional<double> bound = bookDecimal(query.value(key));
            if (!bound)
                return fail(key);
            const bool isStart = key == startKey;
            out.tests << [bound, isStart, own](const QJsonObject &record) {
                const double amount = own(record);
                return isStart ? amount >= *bound : amount <= *bound;
            };
        }
    };
    // Reads a field of the row itself; filterNumber and filterStamp read from "filters", which is
    // not sent to the client.
    const auto rowNumber = [](const char *key) {
        return [k = QString::fromLatin1(key)](const QJsonObject &record) { return bookDecimal(record.value(k)).value_or(0); };
    };
    const auto filterNumber = [](const char *key) {
        return [k = QString::fromLatin1(key)](const QJsonObject &record) {
            return bookDecimal(bookFilters(record).value(k)).value_or(0);
        };
    };
    const auto filterStamp = [](const char *key) {
        return [k = QString::fromLatin1(key)](const QJsonObject &record) -> std::optional<qint64> {
            const std::optional<qint64> stamp = bookStampMs(bookFilters(record).value(k));
            // A stamp of 0 or less counts as no date. Otherwise a customer without the event would
            // pass every upper bound.
            return stamp && *stamp > 0 ? stamp : std::nullopt;
        };
    };

    // Search by text: part of either name key or of the phone.
    if (bookInteger(query.value(QStringLiteral("searchKey"))) == kBookSearchByText) {
        const QString word = bookText(query.value(QStringLiteral("searchKeyWord"))).trimmed();
        if (!word.isEmpty()) {
            out.tests << [word](const QJsonObject &record) {
                // Records may spell the name key either way, so both are tried; a missing key
                // reads as empty text and cannot contain the word.
                for (const char *key : {"nickname", "nickName", "phone"}) {
                    if (record.value(QLatin1String(key)).toString().contains(word, Qt::CaseInsensitive))
                        return true;
                }
                return false;
            };
        }
    }
    idList(QStringLiteral("crowdIdList"), [](const QJsonObject &r) { return bookIdsOf(bookFilters(r).value(QStringLiteral("crowdIds"))); });
    // One id rather than a list, but matched against the list of quests that the record carries.
    if (!bookAbsent(query, QStringLiteral("cyclicQuestId"))) {
        const std::optional<qint64> quest = bookInteger(query.value(QStringLiteral("cyclicQuestId")));
        if (!quest)
            fail(QStringLiteral("cyclicQuestId"));
        else
            out.tests << [quest](const QJsonObject &r) {
                return bookIdsOf(bookFilters(r).value(QStringLiteral("questIds"))).contains(*quest);
            };
    }
    // A record without a channel gets -1, so a query for channel 0 does not catch it.
    idList(QStringLiteral("channelIdList"), [](const QJsonObject &r) {
        return QList<qint64>{bookInteger(r.value(QStringLiteral("appChannel"))).value_or(-1)};
    });
    idList(QStringLiteral("customerIdentityList"), [](const QJsonObject &r) { return bookIdsOf(bookFilters(r).value(QStringLiteral("identity"))); });
    const auto tagsOf = [](const QJsonObject &r) { return bookIdsOf(bookFilters(r).value(QStringLiteral("tagIds"))); };
    idList(QStringLiteral("tagIdList"), tagsOf);
    if (!bookAbsent(query, QStringLiteral("tagAttrList"))) {
        // The tag system 2.0 sends its chosen tags as objects carrying "tagId".
        QJsonArray ids;
        const QJsonValue list = query.value(QStringLiteral("tagAttrList"));
        // Bare ids are accepted beside objects. An object without "tagId" still adds an element,
        // which is no number, so the size comparison below refuses the list.
        for (const QJsonValue &element : list.toArray())
            ids.append(element.isObject() ? element.toObject().value(QStringLiteral("tagId")) : element);
        // The isArray() test is needed as well: for a value that is no array `ids` stays empty,
        // and the sizes would agree.
        if (!list.isArray() || bookIdsOf(ids).size() != ids.size()) {
            fail(QStringLiteral("tagAttrList"));
        } else if (!ids.isEmpty()) {
            const QList<qint64> wanted = bookIdsOf(ids);
            out.tests << [wanted, tagsOf](const QJsonObject &r) {
                const QList<qint64> own = tagsOf(r);
                return std::any_of(own.cbegin(), own.cend(), [&](qint64 id) { return wanted.contains(id); });
            };
        }
    }

    // Kinds: a customer matches when it is any of the kinds asked for; the rank lists narrow
    // the members and the promoters among them.
    QList<qint64> memberRanks;
    // Set when the rank list holds -1, which stands for members of whatever rank.
    bool anyRank = false;
    if (!bookAbsent(query, QStringLiteral("membershipRankList"))) {
        const QJsonValue value = query.value(QStringLiteral("membershipRankList"));
        memberRanks = bookIdsOf(value);
        if (!value.isArray() || memberRanks.size() != value.toArray().size())
            fail(QStringLiteral("membershipRankList"));
        anyRank = memberRanks.contains(-1);
    }
    QList<qint64> promoterRanks;
    if (!bookAbsent(query, QStringLiteral("tuikeRankIdList"))) {
        const QJsonValue value = query.value(QStringLiteral("tuikeRankIdList"));
        promoterRanks = bookIdsOf(value);
        if (!value.isArray() || promoterRanks.size() != value.toArray().size())
            fail(QStringLiteral("tuikeRankIdList"));
    }
    // Reads a flag that must be 0 or 1, with absence meaning 0. A bad value records the error and
    // also reads as not asked for.
    const auto kind = [&](const char *key) {
        const QString k = QString::fromLatin1(key);
        if (bookAbsent(query, k))
            return false;
        const std::optional<qint64> flag = bookInteger(query.value(k));
        if (!flag || (*flag != 0 && *flag != 1))
            fail(k);
        return flag == 1;
    };
    const bool fans = kind("fans");
    // Naming ranks asks for the kind by itself: a list [3] selects members even without
    // "membership". A list with -1 does not; it needs the flag, or else it narrows nothing.
    const bool members = kind("membership") || (!memberRanks.isEmpty() && !anyRank);
    const bool promoters = kind("tuike") || !promoterRanks.isEmpty();
    const bool ordinary = kind("generalCustomer");
    // With no kind asked for there is no test at all, so customers of no kind stay in the list.
    if (fans || members || promoters || ordinary) {
        // Has to happen before the lambda copies `memberRanks`: an empty list is what the test
        // below takes as any rank, while -1 left in it would match just the members without a
        // rank.
        if (anyRank)
            memberRanks.clear();
        // The kinds are joined by "or" and a rank list binds its own kind alone: "fans" 1 with
        // member ranks [3] keeps every fan plus the members of rank 3. Membership comes from the
        // record after current(), so a customer whom the hook reports as a member counts here.
        out.tests << [=](const QJsonObject &r) {
            const QJsonObject f = bookFilters(r);
            const bool isMember = r.value(QStringLiteral("membership")).toBool();
            const bool isPromoter = r.value(QStringLiteral("tuike")).toBool();
            if (fans && f.value(QStringLiteral("fans")).toBool())
                return true;
            if (ordinary && f.value(QStringLiteral("generalCustomer")).toBool())
                return true;
            if (members && isMember
                && (memberRanks.isEmpty() || memberRanks.contains(bookInteger(f.value(QStringLiteral("membershipRankId"))).value_or(-1))))
                return true;
            return promoters && isPromoter
                && (promoterRanks.isEmpty() || promoterRanks.contains(bookInteger(f.value(QStringLiteral("tuikeRankId"))).value_or(0)));
        };
    }

    // Not done through equal(), because "cardType" sits on the row and not among the filters.
    if (!bookAbsent(query, QStringLiteral("cardType"))) {
        const std::optional<qint64> wanted = bookInteger(query.value(QStringLiteral("cardType")));
        if (!wanted)
            fail(QStringLiteral("cardType"));
        else
            out.tests << [wanted](const QJsonObject &r) { return bookInteger(r.value(QStringLiteral("cardType"))).value_or(0) == *wanted; };
    }
    // For these the query and the record's "filters" use the same key.
    for (const char *key : {"gender", "age", "provinceCode", "cityCode", "income", "education"})
        equal(QString::fromLatin1(key), QString::fromLatin1(key));

    // The names differ between query and record: the customer times are compared with "createTime"
    // and the membership times with "membershipTime".
    dates(QStringLiteral("customerStartTime"), QStringLiteral("customerEndTime"), filterStamp("createTime"));
    dates(QStringLiteral("membershipStartTime"), QStringLiteral("membershipEndTime"), filterStamp("membershipTime"));
    // "lastConsumeTime" is a field of the row, so filterStamp does not fit, but the rule that 0
    // means no date is the same.
    dates(QStringLiteral("startConsumeTime"), QStringLiteral("endConsumeTime"), [](const QJsonObject &r) -> std::optional<qint64> {
        const std::optional<qint64> stamp = bookStampMs(r.value(QStringLiteral("lastConsumeTime")));
        return stamp && *stamp > 0 ? stamp : std::nullopt;
    });

    range(QStringLiteral("startPoint"), QStringLiteral("endPoint"), rowNumber("point"));
    range(QStringLiteral("startBalance"), QStringLiteral("endBalance"), rowNumber("balance"));
    range(QStringLiteral("startTotalRechargeNum"), QStringLiteral("endTotalRechargeNum"), filterNumber("rechargeNum"));
    range(QStringLiteral("startTotalRechargeAmount"), QStringLiteral("endTotalRechargeAmount"), filterNumber("rechargeAmount"));
    range(QStringLiteral("startConsumeNum"), QStringLiteral("endConsumeNum"), rowNumber("consumeCount"));
    range(QStringLiteral("startConsumeAmount"), QStringLiteral("endConsumeAmount"), rowNumber("consumeAmount"));
    range(QStringLiteral("startAverageOrderPrice"), QStringLiteral("endAverageOrderPrice"), rowNumber("averageOrderPrice"));
    range(QStringLiteral("startRightSafeguardNum"), QStringLiteral("endRightSafeguardNum"), filterNumber("rightSafeguardNum"));
    range(QStringLiteral("startRightSafeguardAmount"), QStringLiteral("endRightSafeguardAmount"), filterNumber("rightSafeguardAmount"));
    return out;
}

// The sort key of a record under an option's code; none for an unknown code.
std::optional<double> bookSortKey(const QJsonObject &record, const QString &code)
{
    // The default order is by wid.
    if (code == QLatin1String("default"))
        return double(record.value(QStringLiteral("wid")).toInteger());
    if (code == QLatin1String("lastConsumeTime")) {
        // A customer who has not bought anything sorts as 0: first when ascending, last when
        // descending.
        const std::optional<qint64> stamp = bookStampMs(record.value(code));
        return double(stamp.value_or(0));
    }
    if (code == QLatin1String("consumeAmount") || code == QLatin1String("consumeCount") || code == QLatin1String("point")
        || code == QLatin1String("balance"))
        return bookDecimal(record.value(code)).value_or(0);
    return std::nullopt;
}

} // namespace

struct SandboxCustomerBook::Private
{
    // `book` is initialised from the member `fixturesDir`, because `dir` has been moved from by
    // then. This relies on `fixturesDir` being declared before `book`.
    explicit Private(QString dir) : fixturesDir(std::move(dir)), book(bookFixtures(fixturesDir))
    {
        upgradeStatus = book->upgradeStatus;
    }

    // The refusal of a request without a session, a store or a customer right, or none.
    std::optional<QJsonObject> refuse(const QJsonObject &param, const QString &sessionWid) const;
    QJsonObject list(const QJsonObject &param, const QString &sessionWid, bool appointed) const;
    QJsonObject lookup(const QJsonObject &param, const QString &sessionWid) const;
    // The record as it stands now: a member when the membership service says so, with a test's
    // fields over the fixture's.
    QJsonObject current(const QJsonObject &record, const std::function<bool(qint64)> &isMember) const;
    std::function<bool(qint64)> memberCheck() const;

    const QString fixturesDir;
    // Shared with the cache and immutable, so it is read without the mutex.
    const std::shared_ptr<const BookFixtures> book;
    mutable std::mutex mutex;
    // Guarded by mutex as well; the constructor replaces the 2 with the fixture's value.
    int upgradeStatus = 2;
    std::function<bool(qint64)> memberCheckHook; // guarded by mutex
    QHash<qint64, QJsonObject> overrides;          // guarded by mutex
};

QJsonObject SandboxCustomerBook::Private::current(const QJsonObject &record, const std::function<bool(qint64)> &isMember) const
{
    QJsonObject now = record;
    {
        // The lock covers the merging of the overrides and ends with this block. isMember() runs
        // after it, so a hook that calls back into this service does not deadlock.
        std::lock_guard lock(mutex);
        const auto it = overrides.constFind(record.value(QStringLiteral("wid")).toInteger());
        if (it != overrides.cend()) {
            for (auto field = it->begin(); field != it->end(); ++field) {
                // An override of null takes the field out of the record, which lets a test show a
                // customer without a phone, for example.
                if (field.value().isNull())
                    now.remove(field.key());
                else
                    now.insert(field.key(), field.value());
            }
        }
    }
    // The hook can make a customer a member but cannot undo membership. An override of
    // "membership" to false is no last word either: the hook is still asked and may set it again.
    if (!isMember || now.value(QStringLiteral("membership")).toBool() || !isMember(now.value(QStringLiteral("wid")).toInteger()))
        return now;
    // Both spellings of the flag are set so that they cannot disagree.
    now.insert(QStringLiteral("membership"), true);
    now.insert(QStringLiteral("isMembership"), true);
    return now;
}

std::function<bool(qint64)> SandboxCustomerBook::Private::memberCheck() const
{
    // Hands out a copy, so the caller runs the hook without holding the mutex and keeps the same
    // one for its whole request.
    std::lock_guard lock(mutex);
    return memberCheckHook;
}

// list() and lookup() both start here. The order decides which code is sent when several things
// are missing: session, then store, then right.
std::optional<QJsonObject> SandboxCustomerBook::Private::refuse(const QJsonObject &param, const QString &sessionWid) const
{
    if (sessionWid.isEmpty())
        return bookError(NoSessionCode, QStringLiteral("请先登录"));
    const QString store = bookText(param.value(QStringLiteral("storeId")));
    if (store.isEmpty())
        return bookError(NoStoreCode, QStringLiteral("请先选择门店"));
    // Either right opens the service; how many customers the account then sees is narrowed by the
    // callers.
    if (!bookHolds(*book, store, kBookManageRight) && !bookHolds(*book, store, kBookOwnListRight))
        return bookError(NoRightCode, QStringLiteral("当前账号在该门店没有查看客户的权限"));
    return std::nullopt;
}

// Settles who may be listed before it looks at filters and sorting, so a request that is not
// allowed gets its refusal even when its filters are malformed.
QJsonObject SandboxCustomerBook::Private::list(const QJsonObject &param, const QString &sessionWid, bool appointed) const
{
    if (std::optional<QJsonObject> refusal = refuse(param, sessionWid))
        return *refusal;
    const QString store = bookText(param.value(QStringLiteral("storeId")));
    const bool storeWide = bookHolds(*book, store, QLatin1String(StoreWideRight));

    // 0 when not sent. Type 1 restricts the list to the session's own customers even for an
    // account with the store-wide right; type 2 demands that right.
    qint64 listType = 0;
    if (!bookAbsent(param, QStringLiteral("customerListType"))) {
        const std::optional<qint64> type = bookInteger(param.value(QStringLiteral("customerListType")));
        if (!type || *type < 0 || *type > 2)
            return bookError(BadRequestCode, QStringLiteral("客户列表类型不正确"));
        listType = *type;
    }
    if (listType == 2 && !storeWide)
        return bookError(NoRightCode, QStringLiteral("当前账号没有客户管理的权限"));

    const QJsonValue queryValue = param.value(QStringLiteral("queryParameter"));
    if (!queryValue.isUndefined() && !queryValue.isNull() && !queryValue.isObject())
        return bookError(BadRequestCode, QStringLiteral("筛选条件格式不正确"));
    const QJsonObject query = queryValue.toObject();

    // A guide named by the client only narrows a store-wide view; naming anyone but oneself
    // without the store-wide right is a forged request.
    QString guide = listType == 1 || !storeWide ? sessionWid : QString();
    // The guide may be named in either object, and both must agree. With the store-wide right, "5"
    // in one and "6" in the other sets the guide to 5 and then refuses the request.
    for (const QJsonObject *source : {&param, &query}) {
        if (bookAbsent(*source, QStringLiteral("guiderWid")))
            continue;
        const QString asked = bookText(source->value(QStringLiteral("guiderWid"))).trimmed();
        if (asked != sessionWid && !storeWide)
            return bookError(OtherGuideCode, QStringLiteral("无权查看其他导购的客户"));
        // `guide` is empty only in a store-wide view that has not been narrowed yet. In a type 1
        // list it is already the session's wid, so naming somebody else is refused there despite
        // the right.
        if (guide.isEmpty())
            guide = asked;
        else if (asked != guide)
            return bookError(OtherGuideCode, QStringLiteral("无权查看其他导购的客户"));
    }

    const BookConditions conditions = bookConditions(query);
    if (!conditions.error.isEmpty())
        return bookError(BadRequestCode, conditions.error);

    // The options this list offers, and the one asked for.
    QJsonArray options = book->sortOptions;
    // Cut before the requested order is checked, so an option that this list does not show cannot
    // be asked for either. A count above the number of options removes nothing.
    if (listType == 1) {
        while (options.size() > book->guideSortOptionCount)
            options.removeLast();
    }
    QString sortCode = QStringLiteral("default");
    bool descending = false;
    const QJsonValue orderValue = param.value(QStringLiteral("orderBy"));
    if (orderValue.isObject()) {
        const QJsonObject order = orderValue.toObject();
        const QString field = bookText(order.value(QStringLiteral("field"))).trimmed();
        // "field" wins, and "code" is read when it is blank.
        const QString code = field.isEmpty() ? bookText(order.value(QStringLiteral("code"))).trimmed() : field;
        const bool offered = std::any_of(options.cbegin(), options.cend(), [&](const QJsonValue &option) {
            return option.toObject().value(QStringLiteral("code")).toString() == code;
        });
        if (!offered)
            return bookError(BadRequestCode, QStringLiteral("不支持的排序方式"));
        sortCode = code;
        // Any "sort" other than "0", a missing one included, means descending. The default order
        // stays ascending whatever is sent.
        descending = bookText(order.value(QStringLiteral("sort"))).trimmed() != QLatin1String("0") && code != QLatin1String("default");
    } else if (!orderValue.isUndefined() && !orderValue.isNull()) {
        return bookError(BadRequestCode, QStringLiteral("排序方式格式不正确"));
    }

    // An appointed list without a task lists nobody.
    const bool noTask = appointed && bookInteger(query.value(QStringLiteral("cyclicQuestId"))).value_or(0) == 0;
    QList<QJsonObject> found;
    qint64 members = 0;
    if (!noTask) {
        // Fetched once, so that all rows of an answer are judged by the same hook even if it is
        // replaced meanwhile.
        const std::function<bool(qint64)> isMember = memberCheck();
        for (const QJsonObject &fixture : book->customers) {
            // Store and guide are compared on the fixture record, before overrides: overriding
            // "storeId" or "guiderWid" does not move a customer to another list. The filters below
            // do see overridden fields.
            if (fixture.value(QStringLiteral("storeId")).toString() != store)
                continue;
            if (!guide.isEmpty() && fixture.value(QStringLiteral("guiderWid")).toString() != guide)
                continue;
            const QJsonObject record = current(fixture, isMember);
            if (!conditions.matches(record))
                continue;
            found << record;
            // Counts the members among all matches, not just those on the page that is sent.
            members += record.value(QStringLiteral("membership")).toBool() ? 1 : 0;
        }
    }
    // The sort is stable, so customers with equal keys keep the fixture order in both directions
    // and do not jump between pages.
    std::stable_sort(found.begin(), found.end(), [&](const QJsonObject &a, const QJsonObject &b) {
        const double ka = bookSortKey(a, sortCode).value_or(0);
        const double kb = bookSortKey(b, sortCode).value_or(0);
        // Descending swaps the comparison instead of negating it; a negated "<" would call equal
        // keys ordered both ways, which std::stable_sort does not allow.
        return descending ? ka > kb : ka < kb;
    });

    // Bad paging is corrected rather than refused: a size of 0 becomes 1, a size of 500 becomes
    // 100, and an index below 1 becomes 1.
    const qint64 pageSize = std::clamp<qint64>(bookInteger(param.value(QStringLiteral("pageSize"))).value_or(kBookDefaultPageSize), 1, 100);
    const qint64 pageIndex = std::max<qint64>(1, bookInteger(param.value(QStringLiteral("pageIndex"))).value_or(1));
    QJsonArray page;
    // With 23 matches, page 3 of 10 covers the indexes 20 to 22; a page past the end is empty but
    // keeps the full total.
    for (qint64 i = (pageIndex - 1) * pageSize; i < qint64(found.size()) && i < pageIndex * pageSize; ++i)
        page.append(bookRow(found.at(i)));
    const QJsonObject result{{QStringLiteral("pageList"), page},
                             {QStringLiteral("pageSize"), pageSize},
                             {QStringLiteral("totalCount"), qint64(found.size())},
                             {QStringLiteral("pageNum"), pageIndex}};
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("memberShipCount"), members},
                                                {QStringLiteral("sortFild"), options},
                                                {QStringLiteral("userListInfoResultList"), result}});
}

// Finds one customer of the store by code or phone. Access is judged after the search, so a code
// that belongs to another guide's customer is told apart from an unknown one.
QJsonObject SandboxCustomerBook::Private::lookup(const QJsonObject &param, const QString &sessionWid) const
{
    if (std::optional<QJsonObject> refusal = refuse(param, sessionWid))
        return *refusal;
    const QString store = bookText(param.value(QStringLiteral("storeId")));
    const QString code = bookText(param.value(QStringLiteral("searchWid"))).trimmed();
    const QString mobile = bookText(param.value(QStringLiteral("mobileNo"))).trimmed();
    const QJsonObject *found = nullptr;
    for (const QJsonObject &record : book->customers) {
        if (record.value(QStringLiteral("storeId")).toString() != store)
            continue;
        // The code may be the record's own "code" or its wid written as text.
        const bool byCode = !code.isEmpty()
            && (record.value(QStringLiteral("code")).toString() == code || bookText(record.value(QStringLiteral("wid"))) == code);
        // The phone counts only when no code was sent: a wrong code together with a right phone
        // finds nobody.
        const bool byPhone = code.isEmpty() && !mobile.isEmpty() && record.value(QStringLiteral("phone")).toString() == mobile;
        if (byCode || byPhone) {
            // Points into the shared book, which `book` keeps alive and unchanged, so it stays
            // valid after the loop.
            found = &record;
            break;
        }
    }
    if (!found) {
        // The pickers of counter billing and recharge also find the store's counter members.
        if (bookInteger(param.value(QStringLiteral("searchType"))) == 1) {
            const QJsonObject member = SandboxCustomerBook::counterMember(fixturesDir, store, code, mobile);
            if (!member.isEmpty())
                return SandboxJsonText::success(member);
        }
        return bookError(NoCustomerCode, QStringLiteral("未查询到该客户"));
    }
    const QString guide = found->value(QStringLiteral("guiderWid")).toString();
    // A search of type 1 covers the whole store: it skips the own-customer check below, just as it
    // is the one that falls back to counter members above.
    const bool storeSearch = bookInteger(param.value(QStringLiteral("searchType"))) == 1;
    if (!storeSearch && !bookHolds(*book, store, QLatin1String(StoreWideRight)) && guide != sessionWid)
        return bookError(NotVisibleCode, QStringLiteral("该客户不是您的客户，无法查看"));
    QJsonObject data = bookRow(current(*found, memberCheck()));
    // A customer may be served by a guide without being bound to one ("boundGuide" false among
    // the fixture's filters): the look-up then names no guide, as the platform answers an
    // unbound customer.
    const bool bound = !guide.isEmpty()
        && found->value(QStringLiteral("filters")).toObject().value(QStringLiteral("boundGuide")).toBool(true);
    data.insert(QStringLiteral("bindGuide"), bound);
    data.insert(QStringLiteral("guideWid"), bound ? guide : QString());
    data.insert(QStringLiteral("guideName"), bound ? found->value(QStringLiteral("guiderName")).toString() : QString());
    return SandboxJsonText::success(data);
}

SandboxCustomerBook::SandboxCustomerBook(const QString &fixturesDir) : d(std::make_unique<Private>(fixturesDir)) {}

SandboxCustomerBook::~SandboxCustomerBook() = default;

namespace {
QString bookRoute(const QString &routeKey)
{
    // Cuts the prefix off path routes; the dotted API names do not begin with it and pass
    // unchanged.
    return routeKey.startsWith(kBookZodudPrefix + QLatin1Char('/')) ? routeKey.mid(kBookZodudPrefix.size()) : routeKey;
}
} // namespace

bool SandboxCustomerBook::handles(const QString &routeKey) const
{
    // The same four keys are dispatched in answer(); a key accepted here without a branch there
    // ends in the unknown-route error.
    const QString key = bookRoute(routeKey);
    return key == kBookListRoute || key == kBookAppointedApi || key == kBookUpgradeApi || key == kBookLookupApi;
}

SandboxAnswer SandboxCustomerBook::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json, request.sessionWid));
}

QJsonObject SandboxCustomerBook::answer(const QString &routeKey, const QJsonObject &body, const QString &sessionWid) const
{
    const QString key = bookRoute(routeKey);
    const QJsonValue paramValue = body.value(QStringLiteral("param"));
    // A missing "param" goes on as an empty object and is then refused by the route's own checks
    // where it needs more.
    if (!paramValue.isUndefined() && !paramValue.isNull() && !paramValue.isObject())
        return bookError(BadRequestCode, QStringLiteral("参数格式不正确"));
    const QJsonObject param = paramValue.toObject();
    if (key == kBookListRoute)
        return d->list(param, sessionWid, false);
    if (key == kBookAppointedApi)
        return d->list(param, sessionWid, true);
    if (key == kBookLookupApi)
        return d->lookup(param, sessionWid);
    if (key == kBookUpgradeApi) {
        // Taken in this branch alone: list() and lookup() lock the same mutex further down, and
        // since std::mutex is not recursive, holding it around them would deadlock.
        std::lock_guard lock(d->mutex);
        return SandboxJsonText::success(QJsonObject{{QStringLiteral("status"), d->upgradeStatus}});
    }
    return bookError(BadRequestCode, QStringLiteral("未知的接口"));
}

void SandboxCustomerBook::reset()
{
    std::lock_guard lock(d->mutex);
    // Goes back to the fixture's status and drops the overrides. The membership hook stays, so
    // whoever set it need not set it again.
    d->upgradeStatus = d->book->upgradeStatus;
    d->overrides.clear();
}

void SandboxCustomerBook::overrideCustomer(qint64 wid, const QJsonObject &fields)
{
    std::lock_guard lock(d->mutex);
    // Calls for the same wid add up, and the later value of a field wins. A null is stored as
    // such, since current() needs it to remove the field. A wid that the book does not hold
    // changes nothing in the answers.
    QJsonObject &merged = d->overrides[wid];
    for (auto field = fields.begin(); field != fields.end(); ++field)
        merged.insert(field.key(), field.value());
}

void SandboxCustomerBook::setMemberCheck(std::function<bool(qint64 wid)> check)
{
    std::lock_guard lock(d->mutex);
    // An empty function is allowed: current() then leaves membership as the record has it.
    d->memberCheckHook = std::move(check);
}

void SandboxCustomerBook::setUpgradeStatus(int status)
{
    std::lock_guard lock(d->mutex);
    d->upgradeStatus = status;
}

int SandboxCustomerBook::upgradeStatus() const
{
    std::lock_guard lock(d->mutex);
    return d->upgradeStatus;
}

// Gives the fixture record without overrides and without asking the membership hook. An empty
// object means that the wid is unknown.
QJsonObject SandboxCustomerBook::customer(const QString &fixturesDir, qint64 wid)
{
    const std::shared_ptr<const BookFixtures> book = bookFixtures(fixturesDir);
    const auto it = book->byWid.constFind(wid);
    if (it == book->byWid.cend())
        return {};
    QJsonObject record = book->customers.at(*it);
    // Removes less than bookRow(): "storeId" and "guiderWid" stay in for the calling service.
    record.remove(QStringLiteral("code"));
    record.remove(QStringLiteral("filters"));
    return record;
}

bool SandboxCustomerBook::canSee(const QString &fixturesDir, const RequestContext &request, qint64 wid)
{
    if (request.sessionWid.isEmpty())
        return false;
    const std::shared_ptr<const BookFixtures> book = bookFixtures(fixturesDir);
    const auto it = book->byWid.constFind(wid);
    if (it == book->byWid.cend())
        return false;
    const QJsonObject &record = book->customers.at(*it);
    const QString store = bookText(request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("storeId")));
    // The customer must belong to the store that the request names; the store-wide right does not
    // reach into another store.
    if (store.isEmpty() || record.value(QStringLiteral("storeId")).toString() != store)
        return false;
    // Being the customer's own guide is enough here, without any right of the store.
    return bookHolds(*book, store, QLatin1String(StoreWideRight))
        || record.value(QStringLiteral("guiderWid")).toString() == request.sessionWid;
}

bool SandboxCustomerBook::storeHolds(const QString &fixturesDir, const QString &storeId, const QString &code)
{
    // An empty code is never held, whatever the rights contain.
    return !code.isEmpty() && bookHolds(*bookFixtures(fixturesDir), storeId, code);
}

// Joins two files: "billing_customers.json" says which wids a store may bill, and
// "settlement.json" holds their names and phones. Both are read anew on each call, outside the
// cache, so edits to them show at once.
QJsonObject SandboxCustomerBook::counterMember(const QString &fixturesDir, const QString &storeId, const QString &widOrCode,
                                               const QString &mobileNo)
{
    const QDir dir(fixturesDir);
    const QJsonObject billing = bookReadFile(dir.filePath(QStringLiteral("billing_customers.json")));
    QSet<qint64> billable;
    for (const QJsonValue &wid : billing.value(QStringLiteral("stores")).toObject().value(storeId).toArray())
        billable.insert(qint64(wid.toDouble()));
    const QJsonObject settlement = bookReadFile(dir.filePath(QStringLiteral("settlement.json")));
    for (const QJsonValue &each : settlement.value(QStringLiteral("customers")).toArray()) {
        const QJsonObject record = each.toObject();
        const qint64 wid = bookInteger(record.value(QStringLiteral("wid"))).value_or(0);
        // A customer known to the settlement file but not listed for this store is passed over, so
        // a store does not find another one's members.
        if (wid <= 0 || !billable.contains(wid))
            continue;
        const QString phone = record.value(QStringLiteral("phone")).toString();
        // The wid 1005 is found by "1005" and by "QNCUST1005". As in lookup(), the phone is tried
        // only when no code is given.
        const bool byCode = !widOrCode.isEmpty()
            && (widOrCode == QString::number(wid) || widOrCode == QStringLiteral("QNCUST") + QString::number(wid));
        const bool byPhone = widOrCode.isEmpty() && !mobileNo.isEmpty() && phone == mobileNo;
        if (!byCode && !byPhone)
            continue;
        // The first match ends the search. It is always reported as a member without a guide, with
        // the guide keys that lookup() sends for customers of the book.
        return QJsonObject{{"wid", wid},
                           {"nickname", record.value(QStringLiteral("nickname"))},
                           {"phone", phone},
                           {"membership", true},
                           {"isMembership", true},
                           {"bindGuide", false},
                           {"guideWid", QString()},
                           {"guideName", QString()}};
    }
    return {};
}
