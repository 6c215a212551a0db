#pragma once
// Field readers for the hand readers of records that pages map by the hundred (group-buy rows,
// ship details): each gives exactly what QNModelMapper::map gives for a field of that kind (its
// rules are in QNModelMapper.h).
// The common kinds of value are read directly; every other kind is handed to the mapper's own
// conversion, so a text for a number or a number for a text still converts the one way. A
// missing or null value keeps the field. Plain functions; any thread.

#include "QNModelMapper.h"

#include <QCborMap>
#include <QCborValue>
#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>
#include <QLatin1StringView>
#include <QList>
#include <QStringView>
#include <QString>
#include <QVariant>

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <limits>
#include <string_view>

namespace QNJsonRead {
inline bool absent(const QJsonValue &value) { return value.isUndefined() || value.isNull(); }

template<class T>
bool convert(const QJsonValue &value, T &field)
{
    QVariant out;
    if (!QNModelMapper::convert(value, QMetaType::fromType<T>(), out))
        return false;
    field = out.value<T>();
    return true;
}

inline bool read(const QJsonValue &value, QString &field)
{
    // Text, a number or a yes/no become text; an object or an array leaves the field.
    if (value.isString()) {
        field = value.toString();
        return true;
    }
    if (value.isDouble() || value.isBool()) {
        field = QNModelMapper::textOf(value);
        return true;
    }
    return false;
}

inline bool read(const QJsonValue &value, bool &field)
{
    if (value.isBool()) {
        field = value.toBool();
        return true;
    }
    return !absent(value) && convert(value, field);
}

// Whether a text is a plain decimal ("-12", "9.90"): short enough that reading it as an integer
// first, as the mapper does, and reading it as a decimal give the same double.
inline bool plainDecimal(const QString &text)
{
    if (text.isEmpty() || text.size() > 17)
        return false;
    int digits = 0;
    bool dot = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c >= u'0' && c <= u'9')
            ++digits;
        else if (c == u'.' && !dot && digits > 0 && i + 1 < text.size())
            dot = true;
        else if (!(c == u'-' && i == 0))
            return false;
    }
    return digits > 0;
}

inline bool read(const QJsonValue &value, double &field)
{
    if (value.isDouble()) {
        field = value.toDouble();
        return true;
    }
    if (value.isString()) {
        const QString text = value.toString();
        if (plainDecimal(text)) {
            // Correctly rounded, as the mapper's reading is.
            char buffer[18];
            for (qsizetype i = 0; i < text.size(); ++i)
                buffer[i] = char(text.at(i).unicode());
            double number = 0;
            const auto [end, error] = std::from_chars(buffer, buffer + text.size(), number);
            if (error == std::errc() && end == buffer + text.size() && std::isfinite(number)) {
                field = number;
                return true;
            }
        }
    }
    return !absent(value) && convert(value, field);
}

template<class Int>
bool readInteger(const QJsonValue &value, Int &field)
{
    if (absent(value))
        return false;
    if (value.isDouble()) {
        const double number = value.toDouble();
        // A whole number inside the field's range is taken as it is; anything else (fractions,
        // out of range) goes the mapper's way.
        if (std::trunc(number) == number && number >= double(std::numeric_limits<Int>::min())
            && number <= double(std::numeric_limits<Int>::max()) && std::abs(number) < 9007199254740992.0) {
            field = Int(number);
            return true;
        }
    }
    return convert(value, field);
}

inline bool read(const QJsonValue &value, qint64 &field) { return readInteger(value, field); }
inline bool read(const QJsonValue &value, quint64 &field) { return readInteger(value, field); }

template<class T>
bool read(const QJsonObject &json, QLatin1StringView key, T &field)
{
    return read(json.value(key), field);
}

// The keys a hand reader takes from one kind of record, by place. A record's fields are found
// in one pass over the answer's keys (a lookup by key searches the object each time, and most
// answers carry keys the page never reads); a key the list does not name fails to compile.
template<std::size_t N>
struct RecordKeys
{
    std::array<std::string_view, N> names;

    consteval int operator[](std::string_view key) const
    {
        for (std::size_t i = 0; i < N; ++i) {
            if (names[i] == key)
                return int(i);
        }
        throw "the record lists no such key";
    }
};

namespace Internal {
// The places of a record's keys grouped by the keys' lengths, made when compiling: finding the
// place of an answer's key compares it with the few names of its length and hashes nothing
// (for a record of two dozen fields that was most of the cost of finding them).
template<const auto &Keys>
struct RecordPlaces
{
    static constexpr std::size_t N = Keys.names.size();
    static constexpr std::size_t kLongest = [] {
        std::size_t longest = 0;
        for (const std::string_view name : Keys.names)
            longest = name.size() > longest ? name.size() : longest;
        return longest;
    }();

    // The names of length `n` are order[first[n]] up to order[first[n + 1]].
    std::array<int, kLongest + 2> first{};
    std::array<int, N> order{};

    consteval RecordPlaces()
    {
        for (const std::string_view name : Keys.names)
            ++first[name.size() + 1];
        for (std::size_t n = 1; n < first.size(); ++n)
            first[n] += first[n - 1];
        std::array<int, kLongest + 2> next = first;
        for (std::size_t i = 0; i < N; ++i)
            order[std::size_t(next[Keys.names[i].size()]++)] = int(i);
    }

    // The place of `key`, or -1 when the record does not name it.
    int find(QStringView key) const
    {
        const qsizetype size = key.size();
        if (size > qsizetype(kLongest))
            return -1;
        const QChar *text = key.data();
        for (int k = first[std::size_t(size)]; k < first[std::size_t(size) + 1]; ++k) {
            // Names are plain ASCII: compared character by character, in place.
            const char *name = Keys.names[std::size_t(order[std::size_t(k)])].data();
            qsizetype c = 0;
            while (c < size && text[c].unicode() == char16_t(uchar(name[c])))
                ++c;
            if (c == size)
                return order[std::size_t(k)];
        }
        return -1;
    }
};
} // namespace Internal

// The keys of the records read before, in the answer's order, with their places in `Keys`. The
// records of one list carry the same keys in the same order: each next record's keys are
// compared with these where they stand, as the answer holds them, which makes no string of
// them (making a string of each key to look it up was the largest part of reading a record). A
// record whose keys differ is learnt anew. One per list being read; any thread, not shared.
template<const auto &Keys>
class RecordOrder
{
public:
    QList<QCborValue> keys;
    QList<int> places; // the place of each key in Keys; -1 for keys the record does not read
};

// The values of one record's fields in an answer, by their places in `Keys` (undefined where
// the answer has no such key). Only where each key stands is noted; a value is taken from the
// answer when it is read.
template<const auto &Keys>
class RecordValues
{
    static constexpr std::size_t N = Keys.names.size();
    static constexpr Internal::RecordPlaces<Keys> kPlaces{};

public:
    explicit RecordValues(const QJsonObject &json)
        : m_json(json)
    {
        m_at.fill(-1);
        qsizetype at = 0;
        for (auto it = json.constBegin(); it != json.constEnd(); ++it, ++at) {
            const int place = kPlaces.find(it.key());
            if (place >= 0)
                m_at[std::size_t(place)] = at;
        }
    }
    // The same, the keys compared with those of the list's records before (see RecordOrder).
    RecordValues(const QJsonObject &json, RecordOrder<Keys> &order)
        : m_json(json)
    {
        m_at.fill(-1);
        // The object's own data seen as a map whose keys are values: nothing is copied.
        const QCborMap keys = QCborMap::fromJsonObject(json);
        if (keys.size() == order.keys.size()) {
            qsizetype at = 0;
            for (auto key = keys.constBegin(); key != keys.constEnd(); ++key, ++at) {
                if (key.key() != order.keys.at(at))
                    break;
                if (const int place = order.places.at(at); place >= 0)
                    m_at[std::size_t(place)] = at;
            }
            if (at == order.keys.size())
                return;
            m_at.fill(-1);
        }
        order.keys.clear();
        order.places.clear();
        order.keys.reserve(keys.size());
        order.places.reserve(keys.size());
        qsizetype at = 0;
        auto key = keys.constBegin();
        for (auto it = json.constBegin(); it != json.constEnd(); ++it, ++key, ++at) {
            const int place = kPlaces.find(it.key());
            order.keys.append(key.key());
            order.places.append(place);
            if (place >= 0)
                m_at[std::size_t(place)] = at;
        }
    }
    QJsonValue operator[](int place) const
    {
        const qsizetype at = m_at[std::size_t(place)];
        return at < 0 ? QJsonValue(QJsonValue::Undefined) : QJsonValue((m_json.constBegin() + at).value());
    }
    // The place of `key` among the record's keys, or -1 (for tests).
    static int placeOf(QStringView key) { return kPlaces.find(key); }

private:
    QJsonObject m_json;
    std::array<qsizetype, N> m_at;
};

// A list of records, as the mapper reads one: a fresh list of its object elements (others are
// dropped one by one); a value that is no list leaves the field and answers false.
template<class T, class Reader>
bool records(const QJsonValue &value, QList<T> &field, Reader reader)
{
    if (!value.isArray())
        return false;
    const QJsonArray array = value.toArray();
    QList<T> made;
    made.reserve(array.size());
    for (const QJsonValue &element : array) {
        if (element.isObject())
            made.append(reader(element.toObject()));
    }
    field = std::move(made);
    return true;
}
} // namespace QNJsonRead
