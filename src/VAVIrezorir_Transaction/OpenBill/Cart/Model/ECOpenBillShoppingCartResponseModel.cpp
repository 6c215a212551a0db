/*
 * Maps a cart answer from JSON into cart, group and line records, and writes lines back to JSON.
 * Mapping a line is the repeated work, so a memo carries lines over from the previous answer,
 * matched by their raw bytes where the body scanner found them and otherwise by comparing JSON
 * objects. The caller runs beginAnswer with the body, then the cart's fromJson, then endAnswer,
 * which makes the lines just seen the ones the next answer is matched against. A readable flag
 * travels upward: a line that does not fit clears its group's flag, and that clears the cart's.
 */
#include "ECOpenBillShoppingCartResponseModel.h"

#include "QNModelMapper.h"
#include "QNModelShape.h"
#include "QNPersistedKeys.h"
#include "QNUserDefaults.h"

#include <QVarLengthArray>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include <algorithm>

namespace {

// Anything but a list yields no tags, and entries that are not objects are dropped without
// affecting the others. The server's "text" becomes tagText, the name under which ecCartTagsToJson
// writes it again.
QList<ECTagTitleLabelModel> ecCartTagsFrom(const QJsonValue &list)
{
    QList<ECTagTitleLabelModel> tags;
    if (!list.isArray())
        return tags;
    for (const QJsonValue &entry : list.toArray()) {
        if (!entry.isObject())
            continue;
        const QJsonObject tag = entry.toObject();
        ECTagTitleLabelModel model;
        model.textColor = QNModelMapper::textOf(tag.value(QStringLiteral("textColor")));
        model.borderColor = QNModelMapper::textOf(tag.value(QStringLiteral("borderColor")));
        model.tagText = QNModelMapper::textOf(tag.value(QStringLiteral("text")));
        tags.append(model);
    }
    return tags;
}

// A missing key and a text that is not a whole number both give 0, so callers cannot tell either
// from a stored 0.
qint64 ecCartStoredInteger(const char *key)
{
    return QNUserDefaults::strForKey(QString::fromLatin1(key)).value_or(QString()).trimmed().toLongLong();
}

// A missing key or a value of another type gives an empty array, which looks the same as an empty
// list; ecCartListFits is what tells them apart.
QJsonArray ecCartArrayOf(const QJsonObject &json, const char *key)
{
    return json.value(QString::fromLatin1(key)).toArray();
}

template<class T>
QJsonArray ecCartGadgetsToJson(const QList<T> &list)
{
    QJsonArray out;
    for (const T &item : list)
        out.append(QNModelMapper::toJson(item));
    return out;
}

QJsonArray ecCartTagsToJson(const QList<ECTagTitleLabelModel> &tags)
{
    QJsonArray out;
    for (const ECTagTitleLabelModel &tag : tags)
        out.append(QJsonObject{{QStringLiteral("textColor"), tag.textColor},
                               {QStringLiteral("borderColor"), tag.borderColor},
                               {QStringLiteral("tagText"), tag.tagText}});
    return out;
}

// Finds the bytes of every cart line in an answer's body without parsing it: only the structure
// above the lines is followed (envelope, "data", the group lists); a line is skipped as a
// balanced run of brackets outside strings. The body was already parsed as JSON, so it is well
// formed; anything unexpected still gives up rather than guess.
class ECCartBodyScanner
{
public:
    using Texts = ECOpenBillShoppingCartLineMemo::BodyLines::Texts;

    // Keeps bare pointers into the body, and the ranges found are views of the same bytes, so the
    // body must outlive both the scanner and its result.
    explicit ECCartBodyScanner(const QByteArray &body) : m_p(body.constData()), m_end(body.constData() + body.size()) {}

    std::optional<ECOpenBillShoppingCartLineMemo::BodyLines> scan()
    {
        ECOpenBillShoppingCartLineMemo::BodyLines lines;
        bool sawData = false;
        // Each callback must consume exactly the value after its key, since object() expects a
        // comma or closing brace next. That is why uninteresting keys still call skipValue().
        const bool ok = object([&](QByteArrayView key) {
            if (key != "data")
                return skipValue();
            sawData = true;
            return object([&](QByteArrayView field) {
                if (field == "activityGroupList")
                    return groups(lines.groupGoods, "goodsList");
                if (field == "giftActivityGroupList")
                    return groups(lines.giftGoods, "giftGoodsList");
                if (field == "invalidGoodsList")
                    return lineArray(lines.invalidGoods);
                return skipValue();
            });
        });
        // A body without "data", or whose "data" is not an object, gives no ranges at all; lines
        // are then matched by their JSON instead.
        if (!ok || !sawData)
            return std::nullopt;
        // Only whitespace may follow the envelope. Anything else means the scan lost its place,
        // and its ranges are dropped as a whole.
        space();
        if (m_p != m_end)
            return std::nullopt;
        return lines;
    }

private:
    void space()
    {
        while (m_p < m_end && (*m_p == ' ' || *m_p == '\n' || *m_p == '\r' || *m_p == '\t'))
            ++m_p;
    }

    // At a string's opening quote: moves past its closing one.
    bool skipString()
    {
        ++m_p;
        while (m_p < m_end) {
            const char c = *m_p++;
            if (c == '"')
                return true;
            // Steps over the escaped character, so the quote in \" does not end the string.
            if (c == '\\')
                ++m_p;
        }
        return false;
    }

    // An object whose members `member(key)` reads, the value next. Keys given twice or written
    // with escapes are refused: the parser's choice among them cannot be told from here.
    template<class Member>
    bool object(Member member)
    {
        space();
        if (m_p >= m_end || *m_p != '{')
            return false;
        ++m_p;
        // Sixteen keys fit without a heap allocation; a linear search is enough for objects of
        // that size.
        QVarLengthArray<QByteArrayView, 16> keys;
        space();
        if (m_p < m_end && *m_p == '}') {
            ++m_p;
            return true;
        }
        while (m_p < m_end) {
            space();
            if (m_p >= m_end || *m_p != '"')
                return false;
            const char *keyStart = m_p + 1;
            if (!skipString())
                return false;
            // skipString() stops just past the closing quote, hence the 1 taken off: for "data"
            // the view covers the 4 bytes between the quotes.
            const QByteArrayView key(keyStart, m_p - 1 - keyStart);
            if (key.contains('\\') || std::find(keys.cbegin(), keys.cend(), key) != keys.cend())
                return false;
            keys.append(key);
            space();
            if (m_p >= m_end || *m_p != ':')
                return false;
            ++m_p;
            space();
            if (!member(key))
                return false;
            space();
            if (m_p >= m_end)
                return false;
            const char c = *m_p++;
            if (c == '}')
                return true;
            if (c != ',')
                return false;
        }
        return false;
    }

    // Elements of an array, each read by `element()`; a value that is not an array is skipped.
    template<class Element>
    bool array(bool &isArray, Element element)
    {
        space();
        // Tells the caller whether a list was there, because skipping some other value also
        // returns true.
        isArray = m_p < m_end && *m_p == '[';
        if (!isArray)
            return skipValue();
        ++m_p;
        space();
        if (m_p < m_end && *m_p == ']') {
            ++m_p;
            return true;
        }
        while (m_p < m_end) {
            space();
            if (!element())
                return false;
            space();
            if (m_p >= m_end)
                return false;
            const char c = *m_p++;
            if (c == ']')
                return true;
            if (c != ',')
                return false;
        }
        return false;
    }

    // Fills `out` only when the value is an array, so an unset result means no list while an empty
    // one means an empty list.
    bool lineArray(std::optional<Texts> &out)
    {
        Texts texts;
        bool isArray = false;
        const bool ok = array(isArray, [&] {
            // array() has already skipped whitespace, so a range runs from the line's opening
            // brace to its closing one. Spacing between lines does not affect the match, while
            // spacing inside a line does.
            const char *start = m_p;
            const bool isObject = m_p < m_end && *m_p == '{';
            if (!skipValue())
                return false;
            // An element that is not an object still takes a place, as an empty view, so that
            // positions agree with the parsed array. A real object is at least "{}", so an empty
            // view cannot be mistaken for one.
            texts.append(isObject ? QByteArrayView(start, m_p - start) : QByteArrayView());
            return true;
        });
        if (isArray)
            out = std::move(texts);
        return ok;
    }

    // Adds one entry per element, unset when the element is not an object or has no such list, so
    // that index i here is index i in the parsed group list. A value that is not an array leaves
    // `out` empty.
    bool groups(QList<std::optional<Texts>> &out, const char *listKey)
    {
        bool isArray = false;
        return array(isArray, [&] {
            std::optional<Texts> texts;
            if (m_p < m_end && *m_p == '{') {
                if (!object([&](QByteArrayView key) { return key == listKey ? lineArray(texts) : skipValue(); }))
                    return false;
            } else if (!skipValue()) {
                return false;
            }
            out.append(std::move(texts));
            return true;
        });
    }

    // Any value; a container as a balanced run of brackets outside strings.
    bool skipValue()
    {
        space();
        if (m_p >= m_end)
            return false;
        if (*m_p == '"')
            return skipString();
        // A number, true, false or null runs up to the next comma or closing bracket, which is
        // left for the caller to read. Trailing whitespace is passed over with it.
        if (*m_p != '{' && *m_p != '[') {
            while (m_p < m_end && *m_p != ',' && *m_p != '}' && *m_p != ']')
                ++m_p;
            return true;
        }
        m_p = containerEnd(m_p, m_end);
        return m_p != nullptr;
    }

    // Past the container opening at `p`, or null when the body ends first. Sixteen bytes at a
    // time: only quotes, backslashes and brackets stop the scan.
    static const char *containerEnd(const char *p, const char *end)
    {
        // The container's own opening bracket raises this to 1, so reaching 0 means its own
        // closing one. In {"a":[1]} the depth goes 1, 2, 1, 0 and the result points just past the
        // ninth byte. The kinds of bracket are not matched against each other.
        int depth = 0;
        bool inString = false;
        bool escaped = false; // the byte at `p` is escaped
#if defined(__SSE2__)
        const __m128i quote = _mm_set1_epi8('"');
        const __m128i backslash = _mm_set1_epi8('\\');
        // Setting bit 0x20 turns '[' (0x5B) into '{' (0x7B) and ']' (0x5D) into '}' (0x7D), so two
        // comparisons cover four brackets. Quote and backslash are compared unfolded, as folding
        // would make a backslash look like '|'.
        const __m128i caseBit = _mm_set1_epi8(0x20);
        const __m128i open = _mm_set1_epi8('{'); // '[' too, once the case bit is set
        const __m128i close = _mm_set1_epi8('}'); // ']' too
        // Full blocks only, so the load never reads past the end; the loop below takes the last
        // bytes, and all of a shorter container.
        while (end - p >= 16) {
            const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
            const __m128i folded = _mm_or_si128(bytes, caseBit);
            unsigned mask = unsigned(_mm_movemask_epi8(
                _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(bytes, quote), _mm_cmpeq_epi8(bytes, backslash)),
                             _mm_or_si128(_mm_cmpeq_epi8(folded, open), _mm_cmpeq_epi8(folded, close)))));
            // The previous block ended in a backslash, so this block's first byte is plain text
            // whatever it is.
            if (escaped) {
                mask &= ~1u;
                escaped = false;
            }
            // Visits the marked bytes from lowest to highest, which is text order; clearing the
            // lowest set bit moves on to the next. Brackets inside a string are marked too but
            // match no branch there.
            while (mask) {
                const int at = __builtin_ctz(mask);
                mask &= mask - 1;
                const char c = p[at];
                if (inString) {
                    if (c == '"') {
                        inString = false;
                    } else if (c == '\\') {
                        // The escaped byte must not be seen as a stop. With a backslash at 3 and a
                        // quote at 4, bit 4 is cleared and the string stays open; after a
                        // backslash at 15 the escaped byte lies in the next block, so the flag
                        // carries it over.
                        if (at == 15)
                            escaped = true;
                        else
                            mask &= ~(1u << (at + 1));
                    }
                } else if (c == '"') {
                    inString = true;
                } else if (c == '{' || c == '[') {
                    ++depth;
                } else if (c == '}' || c == ']') {
                    if (--depth == 0)
                        return p + at + 1;
                }
            }
            p += 16;
        }
#endif
        // Continues with the depth, string and escape state left by the blocks, or does the whole
        // scan where SSE2 is not available.
        for (; p < end; ++p) {
            const char c = *p;
            if (escaped) {
                escaped = false;
            } else if (inString) {
                if (c == '"')
                    inString = false;
                else if (c == '\\')
                    escaped = true;
            } else if (c == '"') {
                inString = true;
            } else if (c == '{' || c == '[') {
                ++depth;
            } else if (c == '}' || c == ']') {
                if (--depth == 0)
                    return p + 1;
            }
        }
        return nullptr;
    }

    const char *m_p;
    const char *m_end;
};

} // namespace

qint64 ECOpenBillShoppingCartSingleGoodsModel::pid()
{
    return ecCartStoredInteger(AMAccountPid);
}

qint64 ECOpenBillShoppingCartSingleGoodsModel::storeId()
{
    return ecCartStoredInteger(QNStoreIdKey);
}

// An absent or null value leaves earlier tags in place. Any other value replaces them, and one
// that is not an object empties the three lists. The combined list puts goods tags before activity
// tags.
void ECOpenBillShoppingCartSingleGoodsModel::setTagInfo(const QJsonValue &value)
{
    if (value.isUndefined() || value.isNull())
        return;
    tagInfo = value;
    const QJsonObject tags = value.toObject();
    goodsBizTagList = ecCartTagsFrom(tags.value(QStringLiteral("goodsBizTag")));
    activityTagList = ecCartTagsFrom(tags.value(QStringLiteral("activityTag")));
    tagList = goodsBizTagList + activityTagList;
}

// A non-empty list turns price switching on; an empty one leaves the flag as it was rather than
// turning it off.
void ECOpenBillShoppingCartSingleGoodsModel::setActivityChooseInfo(
    const QList<ECOpenBillShoppingCartGoodsActivityChooseInfoModel> &options)
{
    activityChooseInfo = options;
    if (!options.isEmpty())
        enableSwitchPrice = true;
}

// When several activities were used and the gift tag is of the gift type, the first used activity
// of that type becomes the only entry of `activities`. If none of them has that type, `activities`
// stays untouched; when the condition itself fails, it is unset.
void ECOpenBillShoppingCartSingleGoodsModel::didFinishMapping()
{
    if (usedActivityList.size() > 1 && hasGiftTagInfo
        && giftTagInfo.activityType == ECOpenBillShoppingCartActivityRuleModel::GiftType) {
        for (const ECOpenBillShoppingCartusedActivityModel &used : usedActivityList) {
            if (used.activityType == ECOpenBillShoppingCartActivityRuleModel::GiftType) {
                activities = QList<ECOpenBillShoppingCartusedActivityModel>{used};
                break;
            }
        }
        return;
    }
    activities.reset();
}

namespace {
// A line is changed by its goods id and shown by its figures and texts.
bool ecCartLineReadable(const QJsonObject &json)
{
    // Built once, on the first call, because this runs for each newly mapped line.
    static const QNModelShape::Needs needs{
        {QStringLiteral("goodsId")},
        {QStringLiteral("goodsId"), QStringLiteral("skuId"), QStringLiteral("buyNum"), QStringLiteral("salePrice"),
         QStringLiteral("goodsTotalAmount")},
        {QStringLiteral("title"), QStringLiteral("skuAttrInfo")}};
    return QNModelShape::fits(json, ECOpenBillShoppingCartSingleGoodsModel::staticMetaObject)
           && QNModelShape::meets(json, needs);
}

// A list the cart reads by hand: absent, null or a list.
bool ecCartListFits(const QJsonObject &json, QLatin1StringView key)
{
    const QJsonValue value = json.value(key);
    return value.isUndefined() || value.isNull() || value.isArray();
}
} // namespace

ECOpenBillShoppingCartSingleGoodsModel ECOpenBillShoppingCartSingleGoodsModel::fromJson(const QJsonObject &json)
{
    auto line = QNModelMapper::map<ECOpenBillShoppingCartSingleGoodsModel>(json);
    // Only a line mapped anew is checked: the memo hands unchanged ones on with their verdict.
    line.readable = ecCartLineReadable(json);
    // A null or missing gift tag counts as none. This must be set before didFinishMapping(), which
    // decides on it.
    line.hasGiftTagInfo = json.value(QStringLiteral("giftTagInfo")).isObject();
    line.setTagInfo(json.value(QStringLiteral("tagInfo")));
    // Passes the mapped options through the setter for its side effect on enableSwitchPrice; the
    // list itself does not change.
    line.setActivityChooseInfo(line.activityChooseInfo);
    // An "activities" list sent by the server stays unless the gift rule replaces or drops it.
    if (json.value(QStringLiteral("activities")).isArray())
        line.activities =
            QNModelMapper::mapList<ECOpenBillShoppingCartusedActivityModel>(ecCartArrayOf(json, "activities"));
    // Comes last, since it needs the used activities and gift tag mapped above and may override
    // the server's `activities`.
    line.didFinishMapping();
    return line;
}

// Maps the objects of an array in order. Entries of another type are left out, so the result can
// be shorter than the array and its indexes may differ. `readable` is only ever lowered here, so
// the caller must set it beforehand.
QList<ECOpenBillShoppingCartSingleGoodsModel> ECOpenBillShoppingCartSingleGoodsModel::listFromJson(
    const QJsonArray &array, ECOpenBillShoppingCartLineMemo *memo, const QList<QByteArrayView> *texts, bool *readable)
{
    QList<ECOpenBillShoppingCartSingleGoodsModel> lines;
    lines.reserve(array.size());
    // The ranges count only if they are the array's own, element for element.
    const bool byText = memo && texts && texts->size() == array.size();
    for (qsizetype i = 0; i < array.size(); ++i) {
        const QJsonValue entry = array.at(i);
        if (!entry.isObject()) {
            if (readable)
                *readable = false;
            continue;
        }
        // The range at i is used only for an object that has one; other lines go through the JSON
        // match, or are mapped directly without a memo.
        if (byText && !texts->at(i).isEmpty())
            lines.append(memo->map(entry.toObject(), texts->at(i)));
        else
            lines.append(memo ? memo->map(entry.toObject()) : fromJson(entry.toObject()));
        // Applies to reused lines as well, since a line kept by the memo carries the verdict from
        // when it was mapped.
        if (readable && !lines.constLast().readable)
            *readable = false;
    }
    return lines;
}

// Starts an answer without touching m_previous, so its index stays valid too. An empty body, or
// one the scanner gives up on, leaves no ranges and lines are matched by JSON.
void ECOpenBillShoppingCartLineMemo::beginAnswer(const QByteArray &body)
{
    // Lines mapped since the last answer ended belong to no answer the next one is matched against.
    m_current = Table();
    m_bodyLines.reset();
    m_nextPrevious = 0;
    if (body.isEmpty())
        return;
    m_bodyLines = ECCartBodyScanner(body).scan();
    // The table holds on to the body because its text entries are views into those bytes, and they
    // are still compared while the next answer is mapped.
    if (m_bodyLines)
        m_current.body = body;
}

// Equal bytes mean an equal line, so a match returns the stored record without looking at `json`.
// A reused line is also entered in the current table, or the answer after this one could not find
// it.
ECOpenBillShoppingCartSingleGoodsModel ECOpenBillShoppingCartLineMemo::map(const QJsonObject &json, QByteArrayView text)
{
    const QList<TextEntry> &previous = m_previous.byText;
    if (m_current.byText.isEmpty())
        m_current.byText.reserve(previous.size() + 1);
    qsizetype found = -1;
    // Lines mostly keep their order between answers, so the one after the last match is tried
    // first. If A, B, C becomes A, C, then A matches at 0, C differs from B at 1, and the index
    // finds it at 2.
    if (m_nextPrevious < previous.size() && previous.at(m_nextPrevious).text == text) {
        found = m_nextPrevious;
    } else if (!previous.isEmpty()) {
        // The index is built at the first line that is out of step, so an unchanged cart never
        // pays for it.
        if (!m_previousIndexed) {
            m_previousIndex.reserve(previous.size());
            for (qsizetype i = 0; i < previous.size(); ++i)
                m_previousIndex.insert(previous.at(i).text, i);
            m_previousIndexed = true;
        }
        found = m_previousIndex.value(text, -1);
    }
    // A new line leaves the cursor where it was, so after an insertion the following line matches
    // in step again.
    if (found >= 0) {
        m_nextPrevious = found + 1;
        m_current.byText.append(TextEntry{text, previous.at(found).line});
        return previous.at(found).line;
    }
    ++m_mappedCount;
    m_current.byText.append(TextEntry{text, ECOpenBillShoppingCartSingleGoodsModel::fromJson(json)});
    return m_current.byText.constLast().line;
}

// The ids only narrow the search; a stored line is reused when its whole JSON is equal, so a
// changed quantity maps it anew. Missing or non-numeric ids read as 0, which costs extra
// comparisons but cannot cause a wrong match.
ECOpenBillShoppingCartSingleGoodsModel ECOpenBillShoppingCartLineMemo::map(const QJsonObject &json)
{
    LineId id{json.value(QLatin1String("goodsId")).toInteger(), json.value(QLatin1String("skuId")).toInteger(),
              json.value(QLatin1String("itemId")).toString()};
    if (m_current.byJson.isEmpty() && m_current.byJson.capacity() < m_previous.byJson.size())
        m_current.byJson.reserve(m_previous.byJson.size());
    // Several lines may share the same ids, so each stored entry under that key is compared until
    // one is equal.
    for (auto it = m_previous.byJson.constFind(id); it != m_previous.byJson.cend() && it.key() == id; ++it) {
        if (it->json == json) {
            m_current.byJson.insert(std::move(id), *it);
            return it->line;
        }
    }
    ++m_mappedCount;
    Entry entry{json, ECOpenBillShoppingCartSingleGoodsModel::fromJson(json)};
    // Copied out before the entry is moved into the table, after which it must not be read.
    ECOpenBillShoppingCartSingleGoodsModel line = entry.line;
    m_current.byJson.insert(std::move(id), std::move(entry));
    return line;
}

// Makes the current lines the previous ones and hands the older table back, so the caller decides
// when its lines are destroyed. The index and cursor refer to that older table and must be reset
// with it.
ECOpenBillShoppingCartLineMemo::Table ECOpenBillShoppingCartLineMemo::endAnswer()
{
    Table gone = std::move(m_previous);
    m_previous = std::move(m_current);
    m_current = Table();
    m_bodyLines.reset();
    m_nextPrevious = 0;
    m_previousIndex.clear();
    m_previousIndexed = false;
    return gone;
}

// Forgets both tables, so the next answer maps its lines afresh. The index goes too, as its keys
// are views into the dropped body; the count of mapped lines keeps running.
void ECOpenBillShoppingCartLineMemo::clear()
{
    m_previous.clear();
    m_current.clear();
    m_bodyLines.reset();
    m_nextPrevious = 0;
    m_previousIndex.clear();
    m_previousIndexed = false;
}

QJsonObject ECOpenBillShoppingCartSingleGoodsModel::toJson() const
{
    // The mapper leaves out the answer's fields the record did not hold; the computed ones
    // follow what they are computed from.
    QJsonObject out = QNModelMapper::toJson(*this);
    if (!hasGiftTagInfo)
        out.remove(QStringLiteral("giftTagInfo"));
    const bool hasTags = !tagInfo.isUndefined() && !tagInfo.isNull();
    // The value goes back as it was received, while the lists derived from it are written
    // separately below.
    if (hasTags)
        out.insert(QStringLiteral("tagInfo"), tagInfo);
    out.insert(QStringLiteral("baseActivityId"), baseActivityId());
    out.insert(QStringLiteral("baseActivityType"), baseActivityType());
    out.insert(QStringLiteral("advancedActivityId"), advancedActivityId());
    out.insert(QStringLiteral("advancedActivityType"), advancedActivityType());
    // Written only next to the field it is computed from, so a line that never had one does not
    // gain the other.
    if (out.contains(QStringLiteral("usedMemberDiscount")))
        out.insert(QStringLiteral("useMembershipDiscount"), useMembershipDiscount());
    if (activities)
        out.insert(QStringLiteral("activities"), ecCartGadgetsToJson(*activities));
    // The tag lists exist once tags were received (or set since).
    if (hasTags || !tagList.isEmpty())
        out.insert(QStringLiteral("tagList"), ecCartTagsToJson(tagList));
    if (hasTags || !goodsBizTagList.isEmpty())
        out.insert(QStringLiteral("goodsBizTagList"), ecCartTagsToJson(goodsBizTagList));
    if (hasTags || !activityTagList.isEmpty())
        out.insert(QStringLiteral("activityTagList"), ecCartTagsToJson(activityTagList));
    // Read from the stored settings at the time of writing, so they follow the current account and
    // store rather than those at mapping.
    out.insert(QStringLiteral("pid"), pid());
    out.insert(QStringLiteral("storeId"), storeId());
    return out;
}

ECOpenBillShoppingCartActivityGroupModel ECOpenBillShoppingCartActivityGroupModel::fromJson(
    const QJsonObject &json, ECOpenBillShoppingCartLineMemo *memo, const ECOpenBillShoppingCartLineMemo::BodyLines::Texts *texts)
{
    auto group = QNModelMapper::map<ECOpenBillShoppingCartActivityGroupModel>(json);
    // Set before the list is mapped, because listFromJson lowers this same flag through the
    // pointer; assigning it afterwards would lose what the lines reported.
    group.readable = QNModelShape::fits(json, ECOpenBillShoppingCartActivityGroupModel::staticMetaObject)
                     && ecCartListFits(json, QLatin1StringView("goodsList"));
    group.goodsList = ECOpenBillShoppingCartSingleGoodsModel::listFromJson(ecCartArrayOf(json, "goodsList"), memo, texts,
                                                                          &group.readable);
    return group;
}

ECOpenBillShoppingCartGiftActivityGroupModel
ECOpenBillShoppingCartGiftActivityGroupModel::fromJson(const QJsonObject &json, ECOpenBillShoppingCartLineMemo *memo,
                                                       const ECOpenBillShoppingCartLineMemo::BodyLines::Texts *texts)
{
    auto gift = QNModelMapper::map<ECOpenBillShoppingCartGiftActivityGroupModel>(json);
    // The mapped rule alone cannot show whether one was sent, so its presence is taken from the
    // JSON; null counts as absent.
    gift.hasActivityRule = json.value(QStringLiteral("activityRule")).isObject();
    gift.readable = QNModelShape::fits(json, ECOpenBillShoppingCartGiftActivityGroupModel::staticMetaObject)
                    && ecCartListFits(json, QLatin1StringView("giftGoodsList"));
    gift.giftGoodsList = ECOpenBillShoppingCartSingleGoodsModel::listFromJson(ecCartArrayOf(json, "giftGoodsList"),
                                                                             memo, texts, &gift.readable);
    return gift;
}

namespace {
// The ranges of the group at `index`, when the body's group list is the parsed one, group for group.
const ECOpenBillShoppingCartLineMemo::BodyLines::Texts *
ecCartGroupTexts(const QList<std::optional<ECOpenBillShoppingCartLineMemo::BodyLines::Texts>> &groups,
                 const QJsonArray &parsed, qsizetype index)
{
    // The size check comes first and also keeps `index` in range for the second list. On a
    // mismatch the group's lines are matched by JSON.
    if (groups.size() != parsed.size() || !groups.at(index))
        return nullptr;
    return &*groups.at(index);
}
} // namespace

ECOpenBillShoppingCartResponseModel ECOpenBillShoppingCartResponseModel::fromJson(const QJsonObject &json,
                                                                                  ECOpenBillShoppingCartLineMemo *memo)
{
    auto cart = QNModelMapper::map<ECOpenBillShoppingCartResponseModel>(json);
    // The piece count is the cart's own figure (a cart without it says nothing of its lines), the
    // total is shown; the keys go back in the next request as they are.
    static const QNModelShape::Needs needs{
        {QStringLiteral("totalGoodsNum")},
        {QStringLiteral("totalAmount"), QStringLiteral("totalGoodsNum")},
        {QStringLiteral("cartKey"), QStringLiteral("tradeTrackId"), QStringLiteral("businessInfo")}};
    cart.readable = QNModelShape::fits(json, ECOpenBillShoppingCartResponseModel::staticMetaObject)
                    && QNModelShape::meets(json, needs) && ecCartListFits(json, QLatin1StringView("activityGroupList"))
                    && ecCartListFits(json, QLatin1StringView("invalidGoodsList"))
                    && ecCartListFits(json, QLatin1StringView("giftActivityGroupList"));
    // Without a memo, or without ranges for this answer, each list below receives null and its
    // lines take the slower path.
    const ECOpenBillShoppingCartLineMemo::BodyLines *body = memo ? memo->bodyLines() : nullptr;
    const QJsonArray groups = ecCartArrayOf(json, "activityGroupList");
    for (qsizetype i = 0; i < groups.size(); ++i) {
        // A group that is not an object is left out and marks the cart unreadable. The loop index
        // still counts it, which keeps it in step with the scanned groups.
        if (!groups.at(i).isObject()) {
            cart.readable = false;
            continue;
        }
        cart.activityGroupList.append(ECOpenBillShoppingCartActivityGroupModel::fromJson(
            groups.at(i).toObject(), memo, body ? ecCartGroupTexts(body->groupGoods, groups, i) : nullptr));
        cart.readable = cart.readable && cart.activityGroupList.constLast().readable;
    }
    // Lowers the cart's own flag directly, as these lines belong to no group that could carry it.
    cart.invalidGoodsList = ECOpenBillShoppingCartSingleGoodsModel::listFromJson(
        ecCartArrayOf(json, "invalidGoodsList"), memo, body && body->invalidGoods ? &*body->invalidGoods : nullptr,
        &cart.readable);
    const QJsonArray gifts = ecCartArrayOf(json, "giftActivityGroupList");
    for (qsizetype i = 0; i < gifts.size(); ++i) {
        if (!gifts.at(i).isObject()) {
            cart.readable = false;
            continue;
        }
        cart.giftActivityGroupList.append(ECOpenBillShoppingCartGiftActivityGroupModel::fromJson(
            gifts.at(i).toObject(), memo, body ? ecCartGroupTexts(body->giftGoods, gifts, i) : nullptr));
        cart.readable = cart.readable && cart.giftActivityGroupList.constLast().readable;
    }
    return cart;
}

#include "moc_ECOpenBillShoppingCartResponseModel.cpp"
