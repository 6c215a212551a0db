/*
 * Answers the requests that list, add and delete sale attributes and their values per goods
 * category, merging what the fixture gives a category with what the acting store added to it. A
 * request passes the store and category checks in SandboxGoodsAttributes::answer, then one method
 * of Private does the work and builds the reply. Fixture data is only read; additions live in one
 * map keyed by store, so one store never sees another's. One mutex guards all of it: the public
 * methods take it, and the methods of Private rely on it being held.
 */
#include "SandboxGoodsAttributes.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QList>
#include <QSet>

#include <mutex>
#include <optional>

namespace {

// A refusal carries no "data" field, only the code and its message.
QJsonObject attrsError(const char *code, const QString &message)
{
    return {{"errcode", QString::fromLatin1(code)}, {"errmsg", message}};
}

// Success is errcode "0" as text; the deletes pass an explicit null, so "data" is present in every
// successful answer.
QJsonObject attrsOk(const QJsonValue &data)
{
    return {{"errcode", "0"}, {"errmsg", "success"}, {"data", data}};
}

// A scalar as text: numbers without a fraction print all their digits.
QString attrsText(const QJsonValue &value)
{
    // Ids and keys may arrive as text or as a number, and both must compare equal: 7001 and "7001"
    // both give "7001".
    if (value.isString())
        return value.toString();
    if (value.isDouble()) {
        // Qt keeps whole JSON numbers as 64-bit integers. Reading those through the variant keeps
        // every digit, where a double would round ids above 2^53.
        const QVariant v = value.toVariant();
        if (v.typeId() == QMetaType::LongLong)
            return QString::number(v.toLongLong());
        // A whole number held as a double, such as 1e6, prints as "1000000" here; the 'g' format
        // alone may switch to an exponent. Only real fractions go on to the 17-digit form, so 12.5
        // gives "12.5".
        const double d = value.toDouble();
        if (d == qint64(d))
            return QString::number(qint64(d));
        return QString::number(d, 'g', 17);
    }
    // Booleans, null, arrays, objects and absent fields all give an empty text, which callers
    // treat as missing.
    return {};
}

// Accepts 90001 and " 90001 " alike. Text that is no whole number, such as "12.5", and an absent
// field give none, so callers can tell a malformed id from a valid one.
std::optional<qint64> attrsId(const QJsonValue &value)
{
    bool ok = false;
    const qint64 id = attrsText(value).trimmed().toLongLong(&ok);
    return ok ? std::optional<qint64>(id) : std::nullopt;
}

// The id of a fixture attribute, under either of its keys.
qint64 attrsOwnId(const QJsonObject &attribute)
{
    // "attributeId" wins whenever it is present, even if its value can't be read; "attrId" is
    // looked at only when it is absent. An unreadable id becomes 0.
    const QJsonValue id = attribute.contains(QStringLiteral("attributeId")) ? attribute.value(QStringLiteral("attributeId"))
                                                                           : attribute.value(QStringLiteral("attrId"));
    return attrsId(id).value_or(0);
}

// A file that can't be opened, malformed JSON and a root that is no object all give an empty
// object, so callers need no error path of their own.
QJsonObject attrsReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QJsonDocument::fromJson(file.readAll()).object();
}

// A value added by a store. The key identifies it for deletion and is generated in addValues; the
// text is what must be unique within the attribute.
struct OwnValue
{
    QString key;
    QString value;
};

// An attribute added by a store. Its values are kept apart, in StoreAdditions::values, because a
// store can also add values to attributes it doesn't own.
struct OwnAttribute
{
    qint64 id = 0;
    QString name;
};

// What one store added to the categories.
struct StoreAdditions
{
    QHash<QString, QList<OwnAttribute>> attributes;        // category -> its own attributes
    // Attributes of the category and of the store share this map, so an entry can exist without a
    // matching one in `attributes`.
    QHash<QString, QList<OwnValue>> values;                // "category|attribute" -> its own values
};

// Category "12" and attribute 90001 give "12|90001". The same text is the key in the saved state,
// so changing the format would orphan the values of states already written.
QString attrsValuesKey(const QString &category, qint64 attribute)
{
    return category + QLatin1Char('|') + QString::number(attribute);
}

} // namespace

// Holds the data and the rules of each operation. No method here locks: std::mutex isn't
// recursive, so taking it here as well would deadlock under the public methods.
struct SandboxGoodsAttributes::Private
{
    // The members, counters included, are initialised before the body runs, so load() can already
    // use fixturesDir.
    explicit Private(QString dir) : fixturesDir(std::move(dir)) { load(); }

    // Puts everything back to the fixture's state: additions are dropped and both counters start
    // over. Without a readable fixture `stores` stays empty, and every request that names a store
    // is refused for lack of the right.
    void load()
    {
        const QJsonObject fixture = attrsReadFile(QDir(fixturesDir).filePath(QStringLiteral("goods_attributes.json")));
        categories = fixture.value(QStringLiteral("categories")).toObject();
        stores.clear();
        for (const QJsonValue &store : fixture.value(QStringLiteral("goodsStores")).toArray())
            stores.insert(attrsText(store));
        additions.clear();
        nextAttributeId = 90001;
        nextValue = 1;
    }

    // An unknown category or a missing list gives an empty array, so callers can loop without
    // checking.
    QJsonArray ownAttributes(const QString &category) const
    {
        return categories.value(category).toObject().value(QStringLiteral("saleAttrList")).toArray();
    }

    // Finds an attribute that comes with the category. Callers use a hit to refuse deletion and to
    // accept new values for it.
    std::optional<QJsonObject> findOwn(const QString &category, qint64 id) const
    {
        for (const QJsonValue &element : ownAttributes(category)) {
            if (attrsOwnId(element.toObject()) == id)
                return element.toObject();
        }
        return std::nullopt;
    }

    // The pointer leads into the store's own list and is valid only until that list changes; null
    // means the store added no such attribute to this category.
    const OwnAttribute *findAdded(const StoreAdditions &store, const QString &category, qint64 id) const
    {
        const auto it = store.attributes.constFind(category);
        if (it == store.attributes.cend())
            return nullptr;
        for (const OwnAttribute &attribute : *it) {
            if (attribute.id == id)
                return &attribute;
        }
        return nullptr;
    }

    // Builds the one shape used both in the listing and in the reply to addValues, so a client can
    // show a new value without asking again.
    QJsonObject addedValue(const QString &category, qint64 attribute, const OwnValue &value) const
    {
        Q_UNUSED(category);
        return {{"key", value.key}, {"value", value.value}, {"attributeId", attribute}, {"imageUrl", ""},
                {"isCustomDefined", 1}, {"isSelect", false}};
    }

    QJsonObject list(const QString &store, const QString &category) const
    {
        // value() gives empty additions for a store that has added nothing, and unlike operator[]
        // creates no entry, which this const method couldn't do.
        const StoreAdditions added = additions.value(store);
        QJsonArray list;
        // Takes the attribute by value: the store's values are appended to a copy, behind those
        // already in it, and the fixture's object stays as it was.
        const auto withValues = [&](QJsonObject attribute, qint64 id) {
            QJsonArray values = attribute.value(QStringLiteral("attrValueList")).toArray();
            for (const OwnValue &value : added.values.value(attrsValuesKey(category, id)))
                values.append(addedValue(category, id, value));
            attribute.insert(QStringLiteral("attrValueList"), values);
            return attribute;
        };
        // The category's attributes come first and the store's follow in the order they were
        // added. Both go through withValues, since either kind can carry values of the store.
        for (const QJsonValue &element : ownAttributes(category))
            list.append(withValues(element.toObject(), attrsOwnId(element.toObject())));
        for (const OwnAttribute &attribute : added.attributes.value(category)) {
            list.append(withValues(QJsonObject{{"attributeId", attribute.id},
                                               {"name", attribute.name},
                                               {"isRequired", 0},
                                               {"isCustomDefined", 1},
                                               {"isMulti", 1},
                                               {"attrValueList", QJsonArray()}},
                                   attribute.id));
        }
        return attrsOk(QJsonObject{{"saleAttrList", list}});
    }

    // Every value text of an attribute, the category's and the store's.
    QSet<QString> valueTexts(const StoreAdditions &store, const QString &category, qint64 id) const
    {
        QSet<QString> texts;
        // An attribute the store added has no fixture entry, so only its added values count.
        if (const auto own = findOwn(category, id)) {
            for (const QJsonValue &value : own->value(QStringLiteral("attrValueList")).toArray())
                texts.insert(value.toObject().value(QStringLiteral("value")).toString());
        }
        for (const OwnValue &value : store.values.value(attrsValuesKey(category, id)))
            texts.insert(value.value);
        return texts;
    }

    // Checks the name, then the type, then duplicates, then the limit, so a repeated name is
    // reported as such even when the list is full. An id is drawn only after all checks pass.
    QJsonObject addAttribute(const QString &store, const QString &category, const QJsonObject &param)
    {
        const QJsonValue nameValue = param.value(QStringLiteral("attrName"));
        // The trimmed name is what gets measured, compared and stored, so " 尺码 " collides with an
        // existing "尺码".
        const QString name = nameValue.toString().trimmed();
        if (!nameValue.isString() || name.isEmpty() || name.size() > MaxNameLength)
            return attrsError(BadRequestCode, QStringLiteral("规格名称需为1到5个字"));
        if (attrsText(param.value(QStringLiteral("attrType"))) != QLatin1String("2"))
            return attrsError(BadRequestCode, QStringLiteral("参数错误"));
        StoreAdditions &added = additions[store];
        QList<OwnAttribute> &own = added.attributes[category];
        for (const QJsonValue &element : ownAttributes(category)) {
            if (element.toObject().value(QStringLiteral("name")).toString() == name)
                return attrsError(RuleCode, QStringLiteral("规格名称已存在"));
        }
        for (const OwnAttribute &attribute : own) {
            if (attribute.name == name)
                return attrsError(RuleCode, QStringLiteral("规格名称已存在"));
        }
        // Only the store's own attributes in this category count towards the limit, not those that
        // come with the category.
        if (own.size() >= MaxOwnAttributes)
            return attrsError(RuleCode, QStringLiteral("自定义规格最多10个"));
        // The counter only grows between resets, so the id of a deleted attribute isn't given to a
        // later one.
        const OwnAttribute attribute{nextAttributeId++, name};
        own.append(attribute);
        return attrsOk(QJsonObject{{"attributeId", attribute.id},
                                   {"name", attribute.name},
                                   {"isRequired", 0},
                                   {"isCustomDefined", 1},
                                   {"isMulti", 1},
                                   {"attrValueList", QJsonArray()}});
    }

    // Attributes of the category are refused first; what remains can only be one the store added,
    // or none.
    QJsonObject deleteAttribute(const QString &store, const QString &category, qint64 id)
    {
        if (findOwn(category, id))
            return attrsError(RuleCode, QStringLiteral("类目自带的规格不能删除"));
        StoreAdditions &added = additions[store];
        QList<OwnAttribute> &own = added.attributes[category];
        const qsizetype before = own.size();
        // The list length before and after tells whether anything matched, which saves a separate
        // search.
        own.removeIf([id](const OwnAttribute &attribute) { return attribute.id == id; });
        if (own.size() == before)
            return attrsError(NotFoundCode, QStringLiteral("规格不存在"));
        // The values are stored under their own key and must go too, otherwise they would remain
        // in the saved state with no attribute to show them.
        added.values.remove(attrsValuesKey(category, id));
        return attrsOk(QJsonValue(QJsonValue::Null));
    }

    // All or nothing: the whole list is checked before the first value is stored, so one bad entry
    // leaves the attribute unchanged.
    QJsonObject addValues(const QString &store, const QString &category, qint64 id, const QJsonValue &listValue)
    {
        StoreAdditions &added = additions[store];
        if (!findOwn(category, id) && !findAdded(added, category, id))
            return attrsError(NotFoundCode, QStringLiteral("规格不存在"));
        const QJsonArray list = listValue.toArray();
        if (!listValue.isArray() || list.isEmpty())
            return attrsError(BadRequestCode, QStringLiteral("参数错误"));
        QStringList texts;
        for (const QJsonValue &element : list) {
            const QJsonValue text = element.toObject().value(QStringLiteral("value"));
            const QString trimmed = text.toString().trimmed();
            // Blankness is judged on the trimmed text, length on the text as sent, which is also
            // the form that is kept.
            if (!text.isString() || trimmed.isEmpty() || text.toString().size() > MaxValueLength)
                return attrsError(BadRequestCode, QStringLiteral("规格值需为1到20个字"));
            texts << text.toString();
        }
        // Each accepted text joins the set at once, so a text repeated within the same request is
        // refused just like one that already exists.
        QSet<QString> present = valueTexts(added, category, id);
        for (const QString &text : std::as_const(texts)) {
            if (present.contains(text))
                return attrsError(RuleCode, QStringLiteral("规格值已存在"));
            present.insert(text);
        }
        // The set now holds old and new texts together. With the limit of 50 named in the message,
        // 48 present and 2 new pass, while 3 new make 51 and are refused.
        if (present.size() > MaxValues)
            return attrsError(RuleCode, QStringLiteral("规格值最多50个"));
        QList<OwnValue> &values = added.values[attrsValuesKey(category, id)];
        QJsonArray created;
        for (const QString &text : std::as_const(texts)) {
            // The number runs across all stores and attributes, so keys read "cv1", "cv2" and so
            // on and don't repeat between resets.
            const OwnValue value{QStringLiteral("cv%1").arg(nextValue++), text};
            values.append(value);
            created.append(addedValue(category, id, value));
        }
        return attrsOk(created);
    }

    QJsonObject deleteValue(const QString &store, const QString &category, qint64 id, const QString &key)
    {
        // A fixture value without a "key" reads as an empty text, so an empty key would match it
        // in the loop below.
        if (key.isEmpty())
            return attrsError(BadRequestCode, QStringLiteral("参数错误"));
        // Values that come with the category are looked up first, to give them their own refusal
        // instead of "not found".
        if (const auto own = findOwn(category, id)) {
            for (const QJsonValue &value : own->value(QStringLiteral("attrValueList")).toArray()) {
                if (value.toObject().value(QStringLiteral("key")).toString() == key)
                    return attrsError(RuleCode, QStringLiteral("类目自带的规格值不能删除"));
            }
        }
        // find() rather than operator[], so that a failed deletion leaves no empty entries behind.
        auto storeIt = additions.find(store);
        if (storeIt == additions.end())
            return attrsError(NotFoundCode, QStringLiteral("规格值不存在"));
        auto valuesIt = storeIt->values.find(attrsValuesKey(category, id));
        if (valuesIt == storeIt->values.end())
            return attrsError(NotFoundCode, QStringLiteral("规格值不存在"));
        const qsizetype before = valuesIt->size();
        valuesIt->removeIf([&key](const OwnValue &value) { return value.key == key; });
        if (valuesIt->size() == before)
            return attrsError(NotFoundCode, QStringLiteral("规格值不存在"));
        return attrsOk(QJsonValue(QJsonValue::Null));
    }

    // Kept because every load() reads the fixture again, on reset and restore too.
    const QString fixturesDir;
    // Mutable so that the const state() can lock it.
    mutable std::mutex mutex;
    QJsonObject categories;
    // The stores allowed to use these routes, as text; the listing needs this right as well.
    QSet<QString> stores;
    QHash<QString, StoreAdditions> additions; // acting store -> what it added
    // Shared by all stores and categories, so an added attribute's id is unique across them.
    qint64 nextAttributeId = 90001;
    qint64 nextValue = 1;
};

SandboxGoodsAttributes::SandboxGoodsAttributes(QString fixturesDir) : d(std::make_unique<Private>(std::move(fixturesDir)))
{
}

SandboxGoodsAttributes::~SandboxGoodsAttributes() = default;

bool SandboxGoodsAttributes::handles(const QString &routeKey) const
{
    return routeKey == QLatin1String(QueryApi) || routeKey == QLatin1String(AddAttributeApi)
        || routeKey == QLatin1String(DeleteAttributeApi) || routeKey == QLatin1String(AddValueApi)
        || routeKey == QLatin1String(DeleteValueApi);
}

SandboxAnswer SandboxGoodsAttributes::answer(const RequestContext &request)
{
    return SandboxAnswer::json(answer(request.routeKey, request.json));
}

// Runs the checks common to all routes in order: store, right, category, and for the last three
// routes the attribute id. The lock is held until the reply is built, so checks and change act as
// one step.
QJsonObject SandboxGoodsAttributes::answer(const QString &routeKey, const QJsonObject &body)
{
    const QJsonObject param = body.value(QStringLiteral("param")).toObject();
    const QString store = attrsText(param.value(QStringLiteral("storeId")));
    std::lock_guard lock(d->mutex);
    if (store.isEmpty())
        return attrsError(NoStoreCode, QStringLiteral("请先选择门店"));
    if (!d->stores.contains(store))
        return attrsError(NoRightCode, QStringLiteral("当前账号在该门店没有此操作的权限"));
    const QString category = attrsText(param.value(QStringLiteral("categoryId"))).trimmed();
    if (category.isEmpty())
        return attrsError(BadRequestCode, QStringLiteral("参数错误"));
    if (!d->categories.contains(category))
        return attrsError(NotFoundCode, QStringLiteral("类目不存在"));
    // Listing and adding an attribute come before the id check because their requests have no
    // existing attribute to name.
    if (routeKey == QLatin1String(QueryApi))
        return d->list(store, category);
    if (routeKey == QLatin1String(AddAttributeApi))
        return d->addAttribute(store, category, param);
    // Only the form of the id is checked here; whether such an attribute exists is for each
    // operation to decide.
    const std::optional<qint64> attribute = attrsId(param.value(QStringLiteral("attrId")));
    if (!attribute)
        return attrsError(BadRequestCode, QStringLiteral("参数错误"));
    if (routeKey == QLatin1String(DeleteAttributeApi))
        return d->deleteAttribute(store, category, *attribute);
    if (routeKey == QLatin1String(AddValueApi))
        return d->addValues(store, category, *attribute, param.value(QStringLiteral("attrValueList")));
    if (routeKey == QLatin1String(DeleteValueApi))
        return d->deleteValue(store, category, *attribute, attrsText(param.value(QStringLiteral("key"))));
    return attrsError(BadRequestCode, QStringLiteral("参数错误"));
}

// Reads the fixture again as well, so edits to that file take effect without a restart.
void SandboxGoodsAttributes::reset()
{
    std::lock_guard lock(d->mutex);
    d->load();
}

// Saves only the additions and the two counters. Categories and allowed stores are left out, since
// restoreState takes them from the fixture.
QJsonObject SandboxGoodsAttributes::state() const
{
    std::lock_guard lock(d->mutex);
    QJsonObject stores;
    for (auto store = d->additions.cbegin(); store != d->additions.cend(); ++store) {
        QJsonObject attributes;
        for (auto it = store->attributes.cbegin(); it != store->attributes.cend(); ++it) {
            QJsonArray list;
            for (const OwnAttribute &attribute : *it)
                list.append(QJsonObject{{"id", attribute.id}, {"name", attribute.name}});
            attributes.insert(it.key(), list);
        }
        QJsonObject values;
        for (auto it = store->values.cbegin(); it != store->values.cend(); ++it) {
            QJsonArray list;
            for (const OwnValue &value : *it)
                list.append(QJsonObject{{"key", value.key}, {"value", value.value}});
            values.insert(it.key(), list);
        }
        stores.insert(store.key(), QJsonObject{{"attributes", attributes}, {"values", values}});
    }
    // The counters can't be rebuilt from the lists: after the newest attribute is deleted, its id
    // would be handed out again.
    return {{"stores", stores}, {"nextAttributeId", d->nextAttributeId}, {"nextValue", d->nextValue}};
}

void SandboxGoodsAttributes::restoreState(const QJsonObject &state)
{
    std::lock_guard lock(d->mutex);
    // Starts from the fixture, so nothing added before the call survives, and an empty state
    // amounts to a reset.
    d->load();
    if (state.isEmpty())
        return;
    const QJsonObject stores = state.value(QStringLiteral("stores")).toObject();
    for (auto store = stores.begin(); store != stores.end(); ++store) {
        StoreAdditions added;
        const QJsonObject attributes = store->toObject().value(QStringLiteral("attributes")).toObject();
        for (auto it = attributes.begin(); it != attributes.end(); ++it) {
            for (const QJsonValue &element : it->toArray()) {
                const QJsonObject object = element.toObject();
                // operator[] creates the category's list with its first element, so lists saved
                // empty don't come back as entries.
                added.attributes[it.key()].append(
                    OwnAttribute{attrsId(object.value(QStringLiteral("id"))).value_or(0), object.value(QStringLiteral("name")).toString()});
            }
        }
        const QJsonObject values = store->toObject().value(QStringLiteral("values")).toObject();
        for (auto it = values.begin(); it != values.end(); ++it) {
            for (const QJsonValue &element : it->toArray()) {
                const QJsonObject object = element.toObject();
                added.values[it.key()].append(
                    OwnValue{object.value(QStringLiteral("key")).toString(), object.value(QStringLiteral("value")).toString()});
            }
        }
        d->additions.insert(store.key(), added);
    }
    // A missing or unreadable counter takes its starting value, and a smaller one is raised to it:
    // 5 becomes 90001, while 90012 stays.
    d->nextAttributeId = qMax<qint64>(state.value(QStringLiteral("nextAttributeId")).toInteger(90001), 90001);
    d->nextValue = qMax<qint64>(state.value(QStringLiteral("nextValue")).toInteger(1), 1);
}
