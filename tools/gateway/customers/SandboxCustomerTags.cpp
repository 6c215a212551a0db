/*
 * Keeps customer tags in memory and answers the requests that list, create, attach and remove
 * them. Two separate sets live side by side: the library tags, which carry values, and the old
 * business tags, which are plain names. A request passes claims() or handles(), then answer() and
 * Private::answerFor(), which checks the rights, takes the mutex, resolves the customers and hands
 * over to one method per route. The Private methods never lock themselves, so their callers must
 * hold the mutex. Everything starts from one fixture through load(), and state() and
 * restoreState() carry the changes over in that fixture's shape.
 */
#include "SandboxCustomerTags.h"

#include "SandboxCustomerAccess.h"
#include "SandboxCustomerBook.h"
#include "SandboxJsonText.h"

#include <QDir>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>
#include <mutex>
#include <optional>

namespace {
const QString kTagsZodudPrefix = QStringLiteral("/zodud");

// The dotted names work on the library and its values, the "/ec/" paths on the old business tags.
// A new route needs its constant here, an entry in handles() and a branch in answerFor().
const QString kTagsAllList = QStringLiteral("ZODud.guideCustomer.queryAllTagList");
const QString kTagsAddAttr = QStringLiteral("ZODud.guideCustomer.addTagAttr");
const QString kTagsAddUser = QStringLiteral("ZODud.guideCustomer.addUserTag");
const QString kTagsRemoveUser = QStringLiteral("ZODud.guideCustomer.removeUserTag");
const QString kTagsByUser = QStringLiteral("VAVIrezorir.guideCustomer.queryTagAttrByUser");
const QString kTagsCustomerList = QStringLiteral("/ec/guideCustomer/queryCustomerTagList");
const QString kTagsBusinessList = QStringLiteral("/ec/guideCustomer/queryCustomerBusinessTagList");
const QString kTagsAddBusiness = QStringLiteral("/ec/guideCustomer/addCustomerBusinessTag");
const QString kTagsMark = QStringLiteral("/ec/guideCustomer/markCustomerTag");
const QString kTagsDelete = QStringLiteral("/ec/guideCustomer/deleteCustomerTag");

// The route without the "/zodud" prefix, with a leading slash for paths.
QString tagsRoute(const QString &routeKey)
{
    // Both spellings of a path meet in one form: "/zodud/ec/guideCustomer/markCustomerTag" and
    // "ec/guideCustomer/markCustomerTag" both become "/ec/guideCustomer/markCustomerTag". The
    // slash after the prefix is required for the cut and stays in the key.
    QString key = routeKey;
    if (key.startsWith(kTagsZodudPrefix + QLatin1Char('/')))
        key = key.mid(kTagsZodudPrefix.size());
    if (key.startsWith(QLatin1String("ec/")))
        key.prepend(QLatin1Char('/'));
    return key;
}

struct TagsValue
{
    qint64 attrId = 0;
    QString text;
};

// One tag of either set. The type steers the rules in addUserTag() and addTagAttr(): 2 allows a
// single value, 3 is a text tag whose values may be created on request. Tags made by
// addBusinessTag() have type 0 and no values.
struct TagsTag
{
    qint64 tagId = 0;
    QString tagName;
    qint64 type = 0;
    QList<TagsValue> values;
};

// A library tag as one customer holds it: the ids of the chosen values, whose texts are looked up
// through valueText() when needed.
struct TagsHeld
{
    qint64 tagId = 0;
    QList<qint64> attrIds;
};

QJsonObject tagsValueJson(const TagsValue &value)
{
    return {{QStringLiteral("attrId"), value.attrId}, {QStringLiteral("text"), value.text}};
}

// Collects the usable ids and reports through ok whether the input was an array without a bad
// element. Bad elements are left out of the result, so a caller that needs a fully valid list must
// look at ok, not just at the ids. An empty array is ok.
QList<qint64> tagsIds(const QJsonValue &value, bool *ok)
{
    QList<qint64> ids;
    *ok = value.isArray();
    for (const QJsonValue &element : value.toArray()) {
        const qint64 id = SandboxJsonText::integer(element, -1);
        if (id < 0)
            *ok = false;
        else
            ids.append(id);
    }
    return ids;
}

// Cuts one page out of all rows, with pages counted from 1. The size is held between 1 and 100 and
// the index to at least 1. With 25 rows, size 10 and index 3, the loop takes rows 20 to 24; index
// 4 gives an empty page that still reports totalCount 25.
QJsonObject tagsPage(const QJsonArray &rows, const QJsonObject &param)
{
    const qint64 size = std::clamp<qint64>(SandboxJsonText::integer(param.value(QStringLiteral("pageSize")), 10), 1, 100);
    const qint64 index = qMax<qint64>(1, SandboxJsonText::integer(param.value(QStringLiteral("pageIndex")), 1));
    QJsonArray page;
    for (qint64 i = (index - 1) * size; i < rows.size() && i < index * size; ++i)
        page.append(rows.at(i));
    return {{QStringLiteral("pageList"), page},
            {QStringLiteral("pageSize"), size},
            {QStringLiteral("pageNum"), index},
            {QStringLiteral("totalCount"), rows.size()}};
}
} // namespace

// All state behind the public class. The mutex guards everything except fixturesDir, which is set
// once in the constructor and may be read without it.
struct SandboxCustomerTags::Private
{
    QString fixturesDir;
    QJsonObject fixture;

    mutable std::mutex mutex;
    QList<TagsTag> library;      // tag system 2.0, in list order
    QList<TagsTag> oldLibrary;   // old back end's business tags
    // Values of text tags are kept apart from the library, keyed by tag id, so creating one never
    // alters the library entry itself.
    QHash<qint64, QList<TagsValue>> textValues; // text tag -> its created values
    QHash<qint64, QList<TagsHeld>> held;        // wid -> 2.0 tags
    QHash<qint64, QList<qint64>> oldHeld;       // wid -> old tags
    // The next ids to hand out. load() sets both back to these same starting numbers, and state()
    // and restoreState() repeat them too, so a change has to be made in all those places.
    qint64 nextAttrId = 890101;
    qint64 nextOldTagId = 82101;

    void load();
    const TagsTag *tag(qint64 tagId) const;
    const TagsTag *oldTag(qint64 tagId) const;
    QString valueText(const TagsTag &tag, qint64 attrId) const;

    QJsonObject answerFor(const RequestContext &request);
    std::optional<QJsonObject> refuseCustomer(const RequestContext &request, const QJsonValue &value, qint64 *wid) const;

    QJsonObject allTagList(const QJsonObject &param) const;
    QJsonObject addTagAttr(const QJsonObject &param);
    QJsonObject addUserTag(const QJsonObject &param, const QList<qint64> &wids);
    QJsonObject removeUserTag(const QJsonObject &param, qint64 wid);
    QJsonObject tagsByUser(const QJsonObject &param, qint64 wid) const;
    QJsonObject oldTagList(const QJsonObject &param, const QList<qint64> &ids) const;
    QJsonObject addBusinessTag(const QJsonObject &param);
    QJsonObject markOld(const QList<qint64> &wids, const QList<qint64> &ids);
    QJsonObject deleteOld(qint64 wid, const QList<qint64> &ids);
};

// Rebuilds every collection from the fixture object in memory without reading the file again. The
// clearing comes first because the text values are appended to what is there and would otherwise
// double on a second call.
void SandboxCustomerTags::Private::load()
{
    library.clear();
    oldLibrary.clear();
    textValues.clear();
    held.clear();
    oldHeld.clear();
    nextAttrId = 890101;
    nextOldTagId = 82101;
    // Serves both libraries. An entry without "type" or "tagAttrValues" becomes type 0 without
    // values, which is the shape state() relies on when it stores created business tags with only
    // id and name.
    auto readTags = [](const QJsonArray &array) {
        QList<TagsTag> tags;
        for (const QJsonValue &value : array) {
            const QJsonObject object = value.toObject();
            TagsTag tag{object.value(QStringLiteral("tagId")).toInteger(), object.value(QStringLiteral("tagName")).toString(),
                        object.value(QStringLiteral("type")).toInteger(), {}};
            for (const QJsonValue &v : object.value(QStringLiteral("tagAttrValues")).toArray())
                tag.values.append({v.toObject().value(QStringLiteral("attrId")).toInteger(), v.toObject().value(QStringLiteral("text")).toString()});
            tags.append(tag);
        }
        return tags;
    };
    library = readTags(fixture.value(QStringLiteral("library")).toArray());
    oldLibrary = readTags(fixture.value(QStringLiteral("oldLibrary")).toArray());
    const QJsonObject texts = fixture.value(QStringLiteral("textValues")).toObject();
    // JSON object keys are strings, so the tag ids here and the wids below are turned back into
    // numbers.
    for (auto it = texts.begin(); it != texts.end(); ++it) {
        for (const QJsonValue &v : it.value().toArray())
            textValues[it.key().toLongLong()].append({v.toObject().value(QStringLiteral("attrId")).toInteger(), v.toObject().value(QStringLiteral("text")).toString()});
    }
    const QJsonObject customers = fixture.value(QStringLiteral("customers")).toObject();
    for (auto it = customers.begin(); it != customers.end(); ++it) {
        const qint64 wid = it.key().toLongLong();
        const QJsonObject record = it.value().toObject();
        QList<TagsHeld> tags;
        for (const QJsonValue &v : record.value(QStringLiteral("tags")).toArray()) {
            TagsHeld entry{v.toObject().value(QStringLiteral("tagId")).toInteger(), {}};
            for (const QJsonValue &a : v.toObject().value(QStringLiteral("attrIds")).toArray())
                entry.attrIds.append(a.toInteger());
            tags.append(entry);
        }
        held.insert(wid, tags);
        QList<qint64> old;
        for (const QJsonValue &v : record.value(QStringLiteral("oldTags")).toArray())
            old.append(v.toInteger());
        oldHeld.insert(wid, old);
    }
}

// The pointer leads into the library list and stays good only while the mutex is held, since
// load() replaces the list.
const TagsTag *SandboxCustomerTags::Private::tag(qint64 tagId) const
{
    for (const TagsTag &t : library) {
        if (t.tagId == tagId)
            return &t;
    }
    return nullptr;
}

// As with tag(), the pointer must not outlive the lock. addBusinessTag() may also move the list's
// elements when it appends.
const TagsTag *SandboxCustomerTags::Private::oldTag(qint64 tagId) const
{
    for (const TagsTag &t : oldLibrary) {
        if (t.tagId == tagId)
            return &t;
    }
    return nullptr;
}

// Looks at the tag's own values first, then at those created for it. A null string means that the
// value does not exist for this tag, and addUserTag() tests for exactly that.
QString SandboxCustomerTags::Private::valueText(const TagsTag &tag, qint64 attrId) const
{
    for (const TagsValue &v : tag.values) {
        if (v.attrId == attrId)
            return v.text;
    }
    for (const TagsValue &v : textValues.value(tag.tagId)) {
        if (v.attrId == attrId)
            return v.text;
    }
    return QString();
}

std::optional<QJsonObject> SandboxCustomerTags::Private::refuseCustomer(const RequestContext &request, const QJsonValue &value,
                                                                        qint64 *wid) const
{
    return SandboxCustomerAccess::refuseCustomerId(fixturesDir, request, value, QStringLiteral("无权操作该客户"), wid);
}

// Checks run from the general to the particular: session and parameters, the store's right to
// customers at all, the right for this kind of change, and only then the customers. The first
// refusal is the answer, and nothing has been changed by then.
QJsonObject SandboxCustomerTags::Private::answerFor(const RequestContext &request)
{
    QJsonObject param;
    if (auto refusal = SandboxCustomerAccess::refuseRequest(request, &param))
        return *refusal;
    const QString key = tagsRoute(request.routeKey);
    const auto storeHoldsAny = [&](std::initializer_list<const char *> codes) {
        return SandboxCustomerAccess::storeHoldsAny(fixturesDir, param, codes);
    };

    if (!storeHoldsAny({"zoDud#work.customermanage", "zoDud#work.mycustomer"}))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前门店没有客户管理权限"));
    // Creating a business tag is left out of this group because it has a right of its own, checked
    // below. A store may therefore tag customers without being able to add new tag names.
    const bool writes = key == kTagsAddUser || key == kTagsRemoveUser || key == kTagsMark || key == kTagsDelete
        || key == kTagsAddAttr;
    if (writes && !storeHoldsAny({"zoDud#work.customermanage#tagging", "zoDud#work.mycustomer#tagging"}))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前门店没有打标签权限"));
    if (key == kTagsAddBusiness
        && !storeHoldsAny({"zoDud#work.customermanage#newTags", "zoDud#work.mycustomer#newTags"}))
        return SandboxJsonText::error(NoRightCode, QStringLiteral("当前门店没有新增标签权限"));

    // The customers a marking names, each of them visible.
    auto customers = [&](const QJsonValue &value, QList<qint64> *wids) -> std::optional<QJsonObject> {
        // A single wid is treated as a list of one. A missing or null value thus becomes a list
        // with one undefined or null element, which the next check refuses along with the empty
        // list.
        const QJsonArray array = value.isArray() ? value.toArray() : QJsonArray{value};
        if (array.isEmpty() || (array.size() == 1 && (array.first().isUndefined() || array.first().isNull())))
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择客户"));
        for (const QJsonValue &element : array) {
            qint64 wid = 0;
            if (auto refusal = refuseCustomer(request, element, &wid))
                return refusal;
            // A wid named twice counts once, and the order of first mention is kept.
            if (!wids->contains(wid))
                wids->append(wid);
        }
        return std::nullopt;
    };

    // Held until the answer is built, so the checks and the change of one request see the same
    // state. The rights checks above touch no tag state and stay outside. The mutex is not
    // recursive: the public methods that lock must not be called from here on.
    std::lock_guard lock(mutex);
    if (key == kTagsAllList)
        return allTagList(param);
    if (key == kTagsBusinessList)
        return oldTagList(param, {});
    if (key == kTagsAddAttr)
        return addTagAttr(param);
    if (key == kTagsAddBusiness)
        return addBusinessTag(param);
    // The two marking routes accept several customers and differ in the name of the field that
    // lists them. All other routes that name a customer take exactly one and are handled further
    // down.
    if (key == kTagsAddUser || key == kTagsMark) {
        QList<qint64> wids;
        if (auto refusal = customers(param.value(key == kTagsMark ? QStringLiteral("customerWids") : QStringLiteral("customerWid")), &wids))
            return *refusal;
        if (key == kTagsAddUser)
            return addUserTag(param, wids);
        bool ok = false;
        const QList<qint64> ids = tagsIds(param.value(QStringLiteral("tagIds")), &ok);
        if (!ok)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签参数不正确"));
        return markOld(wids, ids);
    }
    qint64 wid = 0;
    QJsonValue customer = param.value(key == kTagsCustomerList ? QStringLiteral("queryWid") : QStringLiteral("customerWid"));
    // The deletion accepts the customer under either name; "customerWid" wins when both are
    // present.
    if (key == kTagsDelete && (customer.isUndefined() || customer.isNull()))
        customer = param.value(QStringLiteral("queryWid"));
    if (auto refusal = refuseCustomer(request, customer, &wid))
        return *refusal;
    if (key == kTagsByUser)
        return tagsByUser(param, wid);
    if (key == kTagsRemoveUser)
        return removeUserTag(param, wid);
    if (key == kTagsCustomerList)
        return oldTagList(param, oldHeld.value(wid));
    // Only the deletion of old tags is left at this point. A route accepted by handles() but given
    // no branch above would end up here as a deletion.
    bool ok = false;
    const QList<qint64> ids = tagsIds(param.value(QStringLiteral("tagIds")), &ok);
    if (!ok || ids.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签参数不正确"));
    return deleteOld(wid, ids);
}

QJsonObject SandboxCustomerTags::Private::allTagList(const QJsonObject &param) const
{
    const QJsonObject query = param.value(QStringLiteral("queryParameter")).toObject();
    const QString name = SandboxJsonText::text(query.value(QStringLiteral("tagName")));
    // An empty or missing "tagType" means every type. An element read as -1 still makes the list
    // non-empty, so it narrows the result and does not lift the filter.
    QList<qint64> kinds;
    for (const QJsonValue &v : query.value(QStringLiteral("tagType")).toArray())
        kinds.append(SandboxJsonText::integer(v, -1));
    QJsonArray rows;
    for (const TagsTag &t : library) {
        if (!kinds.isEmpty() && !kinds.contains(t.type))
            continue;
        if (!name.isEmpty() && !t.tagName.contains(name))
            continue;
        // Only the library's own values are listed. Values created through addTagAttr() live in
        // textValues and do not show here, nor do they influence "hasSub".
        QJsonArray values;
        for (const TagsValue &v : t.values)
            values.append(tagsValueJson(v));
        rows.append(QJsonObject{{QStringLiteral("tagId"), t.tagId},
                                {QStringLiteral("tagName"), t.tagName},
                                {QStringLiteral("type"), t.type},
                                {QStringLiteral("hasSub"), !values.isEmpty()},
                                {QStringLiteral("textColor"), QStringLiteral("#1F2233")},
                                {QStringLiteral("borderColor"), QStringLiteral("#DCDEE6")},
                                {QStringLiteral("backgroundColor"), QStringLiteral("#FFFFFF")},
                                {QStringLiteral("tagAttrValues"), values}});
    }
    return SandboxJsonText::success(tagsPage(rows, param));
}

// Creates values for text tags in two passes over the same list: the first only checks, the second
// creates. One bad entry therefore refuses the whole request without using up an id.
QJsonObject SandboxCustomerTags::Private::addTagAttr(const QJsonObject &param)
{
    const QJsonValue list = param.value(QStringLiteral("tagInfoList"));
    if (!list.isArray() || list.toArray().isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签参数不正确"));
    // Checked whole before anything is created.
    for (const QJsonValue &value : list.toArray()) {
        const TagsTag *t = tag(SandboxJsonText::integer(value.toObject().value(QStringLiteral("tagId")), 0));
        if (!t || t->type != 3)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("文本标签不存在"));
        const QJsonArray texts = value.toObject().value(QStringLiteral("attrInfoList")).toArray();
        if (texts.isEmpty())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入有效值的标签值"));
        for (const QJsonValue &text : texts) {
            const QString entered = SandboxJsonText::text(text.toObject().value(QStringLiteral("text")));
            // Trimming serves only this check. The text is measured and stored as entered, so "A"
            // and "A " are two different values.
            if (entered.trimmed().isEmpty())
                return SandboxJsonText::error(BadRequestCode, QStringLiteral("请输入有效值的标签值"));
            if (entered.size() > MaxTextLength)
                return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签值最多15个字"));
        }
    }
    QJsonArray rows;
    for (const QJsonValue &value : list.toArray()) {
        // Cannot be null here: the first pass found the same id under the same lock.
        const TagsTag *t = tag(SandboxJsonText::integer(value.toObject().value(QStringLiteral("tagId")), 0));
        QList<TagsValue> &values = textValues[t->tagId];
        QJsonArray created;
        for (const QJsonValue &text : value.toObject().value(QStringLiteral("attrInfoList")).toArray()) {
            const QString entered = SandboxJsonText::text(text.toObject().value(QStringLiteral("text")));
            qint64 id = 0;
            // A text the tag already has keeps its id. With 890101 as the next id and no values
            // yet, the texts A, B, A create 890101 and 890102, and the answer lists 890101,
            // 890102, 890101.
            for (const TagsValue &v : values) {
                if (v.text == entered)
                    id = v.attrId;
            }
            if (id == 0) {
                id = nextAttrId++;
                values.append({id, entered});
            }
            created.append(tagsValueJson({id, entered}));
        }
        rows.append(QJsonObject{{QStringLiteral("tagId"), QString::number(t->tagId)},
                                {QStringLiteral("tagName"), t->tagName},
                                {QStringLiteral("attrInfoList"), created}});
    }
    return SandboxJsonText::success(rows);
}

// Adds library tags with their values to several customers, all or none. The request is first
// reduced to a checked list, then each customer's new tags are worked out aside, and they are
// stored only when every customer stays within the limit.
QJsonObject SandboxCustomerTags::Private::addUserTag(const QJsonObject &param, const QList<qint64> &wids)
{
    const QJsonValue list = param.value(QStringLiteral("listAddUserTagInfo"));
    if (!list.isArray() || list.toArray().isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择标签"));
    QList<TagsHeld> wanted;
    for (const QJsonValue &value : list.toArray()) {
        const QJsonObject entry = value.toObject();
        const TagsTag *t = tag(SandboxJsonText::integer(entry.value(QStringLiteral("tagId")), 0));
        if (!t || t->type < 1 || t->type > 3)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签不存在"));
        bool ok = false;
        QList<qint64> ids = tagsIds(entry.value(QStringLiteral("listAttrId")), &ok);
        // A missing "listAttrId" is let through here so that it gets the more telling answer
        // below, the one that names the tag without a chosen value.
        if (!ok && !entry.value(QStringLiteral("listAttrId")).isUndefined())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签值参数不正确"));
        if (ids.isEmpty())
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签“%1”未选择标签值").arg(t->tagName));
        if (t->type == 2 && ids.size() > 1)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签“%1”只能选择一个标签值").arg(t->tagName));
        for (qint64 id : ids) {
            if (valueText(*t, id).isNull())
                return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签值不存在"));
        }
        // When a request names the same tag twice, the later entry replaces the earlier one. The
        // limit check below then counts that tag once.
        bool merged = false;
        for (TagsHeld &w : wanted) {
            if (w.tagId == t->tagId) {
                w.attrIds = ids;
                merged = true;
            }
        }
        if (!merged)
            wanted.append({t->tagId, ids});
    }
    if (wanted.size() > MaxTags)
        return SandboxJsonText::error(LimitCode, QStringLiteral("单次最多可打10个标签"));
    QHash<qint64, QList<TagsHeld>> next;
    for (qint64 wid : wids) {
        QList<TagsHeld> tags = held.value(wid);
        for (const TagsHeld &w : wanted) {
            const TagsTag *t = tag(w.tagId);
            auto it = std::find_if(tags.begin(), tags.end(), [&](const TagsHeld &h) { return h.tagId == w.tagId; });
            if (it == tags.end()) {
                tags.append(w);
                continue;
            }
            // A single-choice tag swaps its value, the others gain the new ones. A type 2 tag held
            // with 21 and sent with 22 ends with 22; a type 1 tag held with 11, 12 and sent with
            // 12, 13 ends with 11, 12, 13.
            if (t->type == 2) {
                it->attrIds = w.attrIds;
            } else {
                for (qint64 id : w.attrIds) {
                    if (!it->attrIds.contains(id))
                        it->attrIds.append(id);
                }
            }
        }
        // Counts tags, not values, and only after merging, so a customer at the limit can still
        // get further values for tags already held.
        if (tags.size() > MaxTags)
            return SandboxJsonText::error(LimitCode, QStringLiteral("客户最多可打10个标签"));
        next.insert(wid, tags);
    }
    // Reached only when no customer was refused. Storing inside the loop above would leave the
    // earlier customers tagged when a later one exceeds the limit.
    for (auto it = next.begin(); it != next.end(); ++it)
        held.insert(it.key(), it.value());
    return SandboxJsonText::success(true);
}

// Takes single values or whole tags from one customer, working on a copy that is stored at the
// end. Tags the customer does not hold are passed over without an error, and the answer is false
// when none of the named tags was held.
QJsonObject SandboxCustomerTags::Private::removeUserTag(const QJsonObject &param, qint64 wid)
{
    const QJsonValue list = param.value(QStringLiteral("listRemoveUserTagInfo"));
    if (!list.isArray() || list.toArray().isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择要删除的标签"));
    QList<TagsHeld> tags = held.value(wid);
    bool changed = false;
    for (const QJsonValue &value : list.toArray()) {
        const qint64 tagId = SandboxJsonText::integer(value.toObject().value(QStringLiteral("tagId")), 0);
        bool ok = false;
        const QList<qint64> ids = tagsIds(value.toObject().value(QStringLiteral("listAttrId")), &ok);
        auto it = std::find_if(tags.begin(), tags.end(), [&](const TagsHeld &h) { return h.tagId == tagId; });
        if (it == tags.end())
            continue;
        changed = true;
        // No ids, or an id of 0 among them, removes the tag with all its values.
        if (ids.isEmpty() || ids.contains(0)) {
            tags.erase(it);
            continue;
        }
        for (qint64 id : ids)
            it->attrIds.removeAll(id);
        // A tag that loses its last value goes as well. With values 11 and 12 held, removing 11
        // keeps the tag and removing both drops it.
        if (it->attrIds.isEmpty())
            tags.erase(it);
    }
    if (changed)
        held.insert(wid, tags);
    return SandboxJsonText::success(changed);
}

// Gives one row per held value, not per tag, and the paging counts those rows. A tag with three
// values and one without any make four rows. Each row carries the tag's full value list and, where
// there is one, its own value as "attrInfo".
QJsonObject SandboxCustomerTags::Private::tagsByUser(const QJsonObject &param, qint64 wid) const
{
    QJsonArray rows;
    for (const TagsHeld &h : held.value(wid)) {
        // Held tags that the library does not know are left out, as there is no name or type to
        // show.
        const TagsTag *t = tag(h.tagId);
        if (!t)
            continue;
        QJsonArray values;
        for (qint64 id : h.attrIds)
            values.append(tagsValueJson({id, valueText(*t, id)}));
        QJsonObject row{{QStringLiteral("tagId"), t->tagId}, {QStringLiteral("tagName"), t->tagName},
                        {QStringLiteral("tagType"), t->type}, {QStringLiteral("attrInfoList"), values}};
        if (h.attrIds.isEmpty()) {
            rows.append(row);
            continue;
        }
        for (const QJsonValue &v : values) {
            row.insert(QStringLiteral("attrInfo"), v);
            rows.append(row);
        }
    }
    // Reuses the common paging and then moves the rows to the field name of this answer, so
    // "pageList" no longer appears in it.
    QJsonObject page = tagsPage(rows, param);
    page.insert(QStringLiteral("userTagInfoList"), page.take(QStringLiteral("pageList")));
    return SandboxJsonText::success(page);
}

QJsonObject SandboxCustomerTags::Private::oldTagList(const QJsonObject &param, const QList<qint64> &ids) const
{
    const QString name = SandboxJsonText::text(param.value(QStringLiteral("tagName")));
    // The presence of "queryWid" in the request chooses the source: the given ids, in the
    // customer's own order, or the whole old library, where ids is ignored. The name filter
    // applies to both.
    const bool ofCustomer = param.contains(QStringLiteral("queryWid"));
    QJsonArray rows;
    auto add = [&](const TagsTag &t) {
        if (!name.isEmpty() && !t.tagName.contains(name))
            return;
        rows.append(QJsonObject{{QStringLiteral("tagId"), t.tagId}, {QStringLiteral("tagName"), t.tagName}});
    };
    if (ofCustomer) {
        for (qint64 id : ids) {
            if (const TagsTag *t = oldTag(id))
                add(*t);
        }
    } else {
        for (const TagsTag &t : oldLibrary)
            add(t);
    }
    return SandboxJsonText::success(tagsPage(rows, param));
}

QJsonObject SandboxCustomerTags::Private::addBusinessTag(const QJsonObject &param)
{
    const QString name = SandboxJsonText::text(param.value(QStringLiteral("tagName")));
    if (name.trimmed().isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签名称不能为空"));
    if (name.size() > MaxNameLength)
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("新增标签字符不超过10个"));
    // Names are compared exactly and as entered, including surrounding blanks and letter case. The
    // check also covers names created earlier, which keeps oldTagNamed() unambiguous for them.
    for (const TagsTag &t : oldLibrary) {
        if (t.tagName == name)
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签“%1”已存在").arg(name));
    }
    const qint64 id = nextOldTagId++;
    oldLibrary.append({id, name, 0, {}});
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("tagId"), id}});
}

// Follows the same plan as addUserTag(): check the tags, work out every customer's list aside,
// then store them all. Old tags have no values, so marking a tag already held changes nothing, and
// a repeated id counts once.
QJsonObject SandboxCustomerTags::Private::markOld(const QList<qint64> &wids, const QList<qint64> &ids)
{
    if (ids.isEmpty())
        return SandboxJsonText::error(BadRequestCode, QStringLiteral("请选择标签"));
    QList<qint64> wanted;
    for (qint64 id : ids) {
        if (!oldTag(id))
            return SandboxJsonText::error(BadRequestCode, QStringLiteral("标签不存在"));
        if (!wanted.contains(id))
            wanted.append(id);
    }
    if (wanted.size() > MaxTags)
        return SandboxJsonText::error(LimitCode, QStringLiteral("单次最多可打10个标签"));
    QHash<qint64, QList<qint64>> next;
    for (qint64 wid : wids) {
        QList<qint64> tags = oldHeld.value(wid);
        for (qint64 id : wanted) {
            if (!tags.contains(id))
                tags.append(id);
        }
        if (tags.size() > MaxTags)
            return SandboxJsonText::error(LimitCode, QStringLiteral("客户最多可打10个标签"));
        next.insert(wid, tags);
    }
    for (auto it = next.begin(); it != next.end(); ++it)
        oldHeld.insert(it.key(), it.value());
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSuccess"), true}});
}

QJsonObject SandboxCustomerTags::Private::deleteOld(qint64 wid, const QList<qint64> &ids)
{
    QList<qint64> tags = oldHeld.value(wid);
    bool changed = false;
    // removeAll() has to stand on the left of the "or". The other way round, the first hit would
    // cut the evaluation short and the remaining ids would stay on the customer.
    for (qint64 id : ids)
        changed = tags.removeAll(id) > 0 || changed;
    if (changed)
        oldHeld.insert(wid, tags);
    return SandboxJsonText::success(QJsonObject{{QStringLiteral("isSuccess"), changed}});
}

// Reads the fixture file once. Later calls of load() work from this copy, and no lock is taken
// because no other thread can know the object yet.
SandboxCustomerTags::SandboxCustomerTags(const QString &fixturesDir) : d(std::make_unique<Private>())
{
    d->fixturesDir = fixturesDir;
    d->fixture = SandboxJsonText::readObject(QDir(fixturesDir).filePath(QStringLiteral("customer_tags.json")));
    d->load();
}

SandboxCustomerTags::~SandboxCustomerTags() = default;

bool SandboxCustomerTags::handles(const QString &routeKey) const
{
    const QString key = tagsRoute(routeKey);
    for (const QString *route : {&kTagsAllList, &kTagsAddAttr, &kTagsAddUser, &kTagsRemoveUser, &kTagsByUser,
                                 &kTagsCustomerList, &kTagsBusinessList, &kTagsAddBusiness, &kTagsMark, &kTagsDelete}) {
        if (key == *route)
            return true;
    }
    return false;
}

// Narrower than handles() for the one route it shares with another service: the tag list is taken
// only when its query has one of three fields. Their presence counts, not their value, so an empty
// "tagName" is enough.
bool SandboxCustomerTags::claims(const RequestContext &request) const
{
    if (!handles(request.routeKey))
        return false;
    if (tagsRoute(request.routeKey) != kTagsAllList)
        return true;
    const QJsonObject query =
        request.json.value(QStringLiteral("param")).toObject().value(QStringLiteral("queryParameter")).toObject();
    return query.contains(QStringLiteral("hideEnabled")) || query.contains(QStringLiteral("hideConditionTag"))
        || query.contains(QStringLiteral("tagName"));
}

SandboxAnswer SandboxCustomerTags::answer(const RequestContext &request)
{
    return SandboxAnswer::json(d->answerFor(request));
}

// Returns to the fixture as first read: customers' tags, created values, created business tags and
// both id counters.
void SandboxCustomerTags::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// An unknown wid gives an empty list and leaves no entry behind, because value() does not insert.
QList<qint64> SandboxCustomerTags::tagIds(qint64 wid) const
{
    std::lock_guard lock(d->mutex);
    QList<qint64> ids;
    for (const TagsHeld &h : d->held.value(wid))
        ids.append(h.tagId);
    return ids;
}

QList<qint64> SandboxCustomerTags::attrIds(qint64 wid, qint64 tagId) const
{
    std::lock_guard lock(d->mutex);
    for (const TagsHeld &h : d->held.value(wid)) {
        if (h.tagId == tagId)
            return h.attrIds;
    }
    return {};
}

QList<qint64> SandboxCustomerTags::oldTagIds(qint64 wid) const
{
    std::lock_guard lock(d->mutex);
    return d->oldHeld.value(wid);
}

// Answers 0 when no tag has the name, so 0 must not be used as the id of an old tag.
qint64 SandboxCustomerTags::oldTagNamed(const QString &name) const
{
    std::lock_guard lock(d->mutex);
    for (const TagsTag &t : d->oldLibrary) {
        if (t.tagName == name)
            return t.tagId;
    }
    return 0;
}

// Writes the customers and text values in the fixture's own layout, so that restoreState() can
// feed them back through load(). The business tags are stored as created ones only, since the
// fixture supplies the rest.
QJsonObject SandboxCustomerTags::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject customers;
    auto customer = [&](qint64 wid) -> QJsonObject {
        QJsonArray tags;
        for (const TagsHeld &h : d->held.value(wid)) {
            QJsonArray ids;
            for (qint64 id : h.attrIds)
                ids.append(id);
            tags.append(QJsonObject{{QStringLiteral("tagId"), h.tagId}, {QStringLiteral("attrIds"), ids}});
        }
        QJsonArray old;
        for (qint64 id : d->oldHeld.value(wid))
            old.append(id);
        return {{QStringLiteral("tags"), tags}, {QStringLiteral("oldTags"), old}};
    };
    // A customer may appear in only one of the two maps, for instance after a first marking, so
    // the wids of both are joined without repeats.
    QList<qint64> wids = d->held.keys();
    for (qint64 wid : d->oldHeld.keys()) {
        if (!wids.contains(wid))
            wids.append(wid);
    }
    for (qint64 wid : wids)
        customers.insert(QString::number(wid), customer(wid));
    QJsonArray created;
    for (const TagsTag &t : d->oldLibrary) {
        // Created tags are told from the fixture's by their id alone. The fixture's old tags must
        // therefore stay below 82101, otherwise they would be saved as created and appear twice
        // after a restore.
        if (t.tagId >= 82101)
            created.append(QJsonObject{{QStringLiteral("tagId"), t.tagId}, {QStringLiteral("tagName"), t.tagName}});
    }
    QJsonObject texts;
    for (auto it = d->textValues.begin(); it != d->textValues.end(); ++it) {
        QJsonArray values;
        for (const TagsValue &v : it.value())
            values.append(tagsValueJson(v));
        texts.insert(QString::number(it.key()), values);
    }
    return {{QStringLiteral("customers"), customers}, {QStringLiteral("createdTags"), created},
            {QStringLiteral("textValues"), texts}, {QStringLiteral("nextAttrId"), d->nextAttrId},
            {QStringLiteral("nextOldTagId"), d->nextOldTagId}};
}

// Puts a saved state in place by building a fixture from it and loading that. Customers and text
// values replace the fixture's, while created business tags are added to its old library. An empty
// state changes nothing.
void SandboxCustomerTags::restoreState(const QJsonObject &state)
{
    if (state.isEmpty())
        return;
    std::lock_guard lock(d->mutex);
    d->load();
    QJsonObject fixture = d->fixture;
    fixture.insert(QStringLiteral("customers"), state.value(QStringLiteral("customers")).toObject());
    fixture.insert(QStringLiteral("textValues"), state.value(QStringLiteral("textValues")).toObject());
    QJsonArray old = fixture.value(QStringLiteral("oldLibrary")).toArray();
    for (const QJsonValue &v : state.value(QStringLiteral("createdTags")).toArray())
        old.append(v);
    fixture.insert(QStringLiteral("oldLibrary"), old);
    // The combined fixture is used for one load only. Putting the original back keeps reset()
    // returning to the file's content and keeps a later restore from adding the created tags a
    // second time.
    const QJsonObject kept = d->fixture;
    d->fixture = fixture;
    d->load();
    d->fixture = kept;
    // Must follow load(), which sets the counters back. The lower bound covers a state without
    // these fields, which would otherwise start the ids at 0.
    d->nextAttrId = qMax<qint64>(890101, state.value(QStringLiteral("nextAttrId")).toInteger());
    d->nextOldTagId = qMax<qint64>(82101, state.value(QStringLiteral("nextOldTagId")).toInteger());
}
