/*
 * Turns a dictionary into binary property list bytes, works out the size of those bytes without
 * making them, and reads such bytes back. The writer numbers values while it walks them and lays
 * out the file only afterwards, because the number of objects decides how wide a reference is. The
 * measure follows the writer case by case, so a change to the layout or to the accepted types in
 * one has to be made in the other. The reader starts from the trailer and follows references down
 * from the top object.
 */
#include "PZStorageUtil.h"

#include "KeptFile.h"

#include "PZPLog.h"

#include <QFile>
#include <QSet>
#include <QtEndian>

namespace {

// Objects are written without sharing: each value once, in depth-first order.
class PZStoragePlistWriter
{
public:
    // False, with error set, for a type the format cannot hold, at whatever depth it sits; the
    // lists are then half filled, so bytes() belongs after a true result. For [[1], 2] the outer
    // list is object 0, the inner list 1, its number 2 and the last number 3, and the outer
    // references are {1, 3}.
    bool add(const QVariant &value, QString &error)
    {
        const int index = int(m_objects.size());
        // The place is taken before the children are walked, so the first value added is object 0,
        // which bytes() names as the top object.
        m_objects.append(QByteArray());
        QByteArray object;
        switch (value.typeId()) {
        case QMetaType::Bool:
            object.append(char(value.toBool() ? 0x09 : 0x08));
            break;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
            // The marker's low digit is a power of two: 0x13 is an integer of 2^3 = 8 bytes. Small
            // numbers take this width too, which lets the measure count 9 bytes without looking at
            // the value.
            object.append(char(0x13));
            appendBig(object, quint64(value.toLongLong()), 8);
            break;
        case QMetaType::Double:
        case QMetaType::Float: {
            object.append(char(0x23));
            const double number = value.toDouble();
            quint64 bits = 0;
            // The bits are copied, not converted: 1.0 becomes 0x3FF0000000000000, written with 3F
            // first.
            memcpy(&bits, &number, sizeof bits);
            appendBig(object, bits, 8);
            break;
        }
        case QMetaType::QString:
            appendString(object, value.toString());
            break;
        case QMetaType::QVariantList:
        case QMetaType::QStringList: {
            const QVariantList list = value.toList();
            QList<int> refs;
            for (const QVariant &item : list) {
                // The next free number is the child's own only until add() runs; the child and
                // everything below it take numbers from there on.
                refs.append(int(m_objects.size()));
                if (!add(item, error))
                    return false;
            }
            // Containers are kept as reference lists instead of bytes, since the width of a
            // reference is known only when all objects are counted.
            m_refs.insert(index, {0xA0, refs});
            break;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap map = value.toMap();
            QList<int> keys;
            QList<int> values;
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                keys.append(int(m_objects.size()));
                // The result needs no test: a key is a QString, and that case cannot fail.
                add(it.key(), error);
                values.append(int(m_objects.size()));
                if (!add(it.value(), error))
                    return false;
            }
            // The format wants the key references first, then the value references in the same
            // order: {a: 1, b: 2} gives {1, 3, 2, 4}.
            m_refs.insert(index, {0xD0, keys + values});
            break;
        }
        default:
            error = QStringLiteral("Property list invalid for format: unsupported value (%1)")
                        .arg(QString::fromLatin1(value.metaType().name() ? value.metaType().name() : "null"));
            return false;
        }
        // Set by index, as the recursion may have grown the list since the place was taken. For a
        // container this stays empty and bytes() turns to m_refs.
        m_objects[index] = object;
        return true;
    }

    // For {"a": 1} the objects start at 8, 11 and 13 and the table at 22; three one-byte offsets
    // and the 32-byte trailer make 57 bytes.
    QByteArray bytes() const
    {
        const int count = int(m_objects.size());
        // References run up to count - 1, so 255 objects still fit one byte each; from 256 on the
        // width is 2. The measure has to switch at the same counts.
        const int refSize = count < 0x100 ? 1 : count < 0x10000 ? 2 : 4;
        QByteArray out("bplist00");
        QList<quint64> offsets;
        for (int i = 0; i < count; ++i) {
            offsets.append(quint64(out.size()));
            if (m_refs.contains(i)) {
                const auto &[marker, refs] = m_refs.value(i);
                // A dictionary's marker counts pairs while its list holds two references per pair:
                // four references go with 0xD2.
                const int pairs = marker == 0xD0 ? int(refs.size()) / 2 : int(refs.size());
                appendMarker(out, marker, pairs);
                for (int ref : refs)
                    appendBig(out, quint64(ref), refSize);
            } else {
                out.append(m_objects.at(i));
            }
        }
        const quint64 tableOffset = quint64(out.size());
        // The objects all lie before the table, so a width that holds the table's own offset holds
        // theirs too.
        const int offsetSize = tableOffset < 0x100 ? 1 : tableOffset < 0x10000 ? 2 : tableOffset < 0x100000000ULL ? 4 : 8;
        for (quint64 offset : offsets)
            appendBig(out, offset, offsetSize);
        // The trailer is 32 bytes: six zeros, the two widths, then object count, top object and
        // table offset in 8 bytes each. The reader finds it by counting back from the end, so
        // nothing may follow it.
        out.append(QByteArray(6, '\0'));
        out.append(char(offsetSize));
        out.append(char(refSize));
        appendBig(out, quint64(count), 8);
        appendBig(out, 0, 8);
        appendBig(out, tableOffset, 8);
        return out;
    }

private:
    // Most significant byte first: 0x0102 in two bytes gives 01 02. Bits above size bytes are
    // dropped, so the caller picks a size that is wide enough.
    static void appendBig(QByteArray &out, quint64 value, int size)
    {
        for (int shift = (size - 1) * 8; shift >= 0; shift -= 8)
            out.append(char((value >> shift) & 0xff));
    }
    static void appendMarker(QByteArray &out, int marker, int count)
    {
        // A low digit of 15 says that an integer object with the count follows, so only counts up
        // to 14 fit the marker. A list of 14 starts with 0xAE, one of 15 with 0xAF, 0x13 and eight
        // count bytes; these 10 bytes are what markerSize() returns.
        if (count < 15) {
            out.append(char(marker | count));
            return;
        }
        out.append(char(marker | 0x0f));
        out.append(char(0x13));
        appendBig(out, quint64(count), 8);
    }
    static void appendString(QByteArray &out, const QString &text)
    {
        // One character outside ASCII moves the whole string to two bytes per UTF-16 unit. The
        // marker counts units, not bytes: "é" is written as 61 00 E9.
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        if (ascii) {
            appendMarker(out, 0x50, int(text.size()));
            out.append(text.toLatin1());
            return;
        }
        appendMarker(out, 0x60, int(text.size()));
        for (QChar c : text)
            appendBig(out, c.unicode(), 2);
    }

    QList<QByteArray> m_objects;
    // Marker and references of each container, by object number; an object without an entry here
    // is written from m_objects.
    QHash<int, std::pair<int, QList<int>>> m_refs;
};

// The size of what PZStoragePlistWriter writes for a value, without writing it: the same
// objects in the same order, counted.
class PZStoragePlistMeasure
{
public:
    // False for the types the writer refuses, with the totals left incomplete. Totals grow from
    // call to call, so one instance measures one top value.
    bool add(const QVariant &value)
    {
        ++m_objects;
        switch (value.typeId()) {
        case QMetaType::Bool:
            m_bytes += 1;
            return true;
        case QMetaType::Int:
        case QMetaType::LongLong:
        case QMetaType::UInt:
        case QMetaType::ULongLong:
        case QMetaType::Short:
        case QMetaType::UShort:
        case QMetaType::Double:
        case QMetaType::Float:
            m_bytes += 9;
            return true;
        case QMetaType::QString:
            // The type was just checked, so the cast matches what the variant holds, and the value
            // is read in place without a copy.
            addString(*static_cast<const QString *>(value.constData()));
            return true;
        case QMetaType::QStringList: {
            const QStringList &list = *static_cast<const QStringList *>(value.constData());
            addContainer(list.size(), list.size());
            for (const QString &item : list) {
                ++m_objects;
                addString(item);
            }
            return true;
        }
        case QMetaType::QVariantList: {
            const QVariantList &list = *static_cast<const QVariantList *>(value.constData());
            addContainer(list.size(), list.size());
            for (const QVariant &item : list) {
                if (!add(item))
                    return false;
            }
            return true;
        }
        case QMetaType::QVariantMap: {
            const QVariantMap &map = *static_cast<const QVariantMap *>(value.constData());
            addContainer(map.size(), 2 * map.size());
            for (auto it = map.cbegin(); it != map.cend(); ++it) {
                ++m_objects;
                addString(it.key());
                if (!add(it.value()))
                    return false;
            }
            return true;
        }
        default:
            return false;
        }
    }

    // A dictionary of one entry, without making it.
    bool addEntry(const QString &key, const QVariant &value)
    {
        ++m_objects;
        addContainer(1, 2);
        ++m_objects;
        addString(key);
        return add(value);
    }

    // For {"a": 1} there are 3 objects, 12 bytes of markers and contents and 2 references: the
    // table starts at 8 + 12 + 2 = 22, and 22 + 3 + 32 gives the writer's 57.
    qint64 bytes() const
    {
        const qint64 refSize = m_objects < 0x100 ? 1 : m_objects < 0x10000 ? 2 : 4;
        const quint64 tableOffset = quint64(8 + m_bytes + m_refs * refSize);
        const qint64 offsetSize = tableOffset < 0x100 ? 1 : tableOffset < 0x10000 ? 2 : tableOffset < 0x100000000ULL ? 4 : 8;
        return qint64(tableOffset) + m_objects * offsetSize + 32;
    }

private:
    static qint64 markerSize(qsizetype count) { return count < 15 ? 1 : 10; }
    void addString(const QString &text)
    {
        bool ascii = true;
        for (QChar c : text)
            ascii = ascii && c.unicode() < 0x80;
        m_bytes += markerSize(text.size()) + (ascii ? 1 : 2) * qint64(text.size());
    }
    void addContainer(qsizetype count, qsizetype refs)
    {
        m_bytes += markerSize(count);
        m_refs += refs;
    }

    qint64 m_objects = 0;
    // Markers and contents only; references are counted apart because their width is settled at
    // the end.
    qint64 m_bytes = 0;
    qint64 m_refs = 0;
};

// Reads any bplist00 file, trusting none of its numbers: every offset and count is checked
// against the buffer, nesting is bounded and an object that contains itself is refused.
class PZStoragePlistReader
{
public:
    // Only a reference is kept, so the bytes must outlive the reader.
    explicit PZStoragePlistReader(const QByteArray &bytes) : m_bytes(bytes) {}

    std::optional<QVariant> read()
    {
        // This length check also keeps the subtractions of 32 here and in within() from going
        // below zero.
        if (m_bytes.size() < 8 + 32 || !m_bytes.startsWith("bplist00"))
            return std::nullopt;
        const qsizetype trailer = m_bytes.size() - 32;
        m_offsetSize = quint8(m_bytes.at(trailer + 6));
        m_refSize = quint8(m_bytes.at(trailer + 7));
        m_count = big(trailer + 8, 8);
        const quint64 top = big(trailer + 16, 8);
        m_table = big(trailer + 24, 8);
        // The order counts: the width is tested before it divides, the table's place before it is
        // subtracted. Dividing, where count * width could wrap, stops a huge count. Afterwards
        // each reference below m_count has its table entry in front of the trailer.
        if (m_offsetSize < 1 || m_offsetSize > 8 || m_refSize < 1 || m_refSize > 8 || m_count == 0 || top >= m_count
            || m_table < 8 || m_table > quint64(trailer) || m_count > (quint64(trailer) - m_table) / m_offsetSize)
            return std::nullopt;
        return object(top, 0);
    }

private:
    // Checks no bounds itself: callers ask within() first, or rely on read() for table entries.
    quint64 big(qsizetype at, int size) const
    {
        quint64 value = 0;
        for (int i = 0; i < size; ++i)
            value = (value << 8) | quint8(m_bytes.at(at + i));
        return value;
    }
    // Compares by subtraction, because at + size could wrap round for an offset near 2^64.
    bool within(quint64 at, quint64 size) const { return at <= quint64(m_bytes.size() - 32) && size <= quint64(m_bytes.size() - 32) - at; }

    // The count of a marker's low bits, or of the integer object after it.
    std::optional<quint64> countAt(quint64 &at, int low) const
    {
        // In the long form at is moved past the count, so in both forms it ends at the first byte
        // of the contents: 5F 10 14 gives 20 and moves it by 2.
        if (low != 0x0f)
            return quint64(low);
        if (!within(at, 1))
            return std::nullopt;
        const quint8 marker = quint8(m_bytes.at(qsizetype(at)));
        if ((marker & 0xf0) != 0x10)
            return std::nullopt;
        const int size = 1 << (marker & 0x0f);
        if (size > 8 || !within(at + 1, quint64(size)))
            return std::nullopt;
        const quint64 count = big(qsizetype(at + 1), size);
        at += 1 + quint64(size);
        return count;
    }

    std::optional<QVariant> object(quint64 ref, int depth)
    {
        // m_open holds the containers between the top and this object, so meeting one of them
        // again is a loop. An object used twice side by side is accepted, as it is taken out once
        // it has been read.
        if (ref >= m_count || depth > 256 || m_open.contains(ref))
            return std::nullopt;
        quint64 at = big(qsizetype(m_table + ref * m_offsetSize), m_offsetSize);
        if (!within(at, 1))
            return std::nullopt;
        const quint8 marker = quint8(m_bytes.at(qsizetype(at)));
        ++at;
        const int high = marker >> 4;
        const int low = marker & 0x0f;
        switch (high) {
        case 0x0:
            if (marker == 0x08 || marker == 0x09)
                return QVariant(marker == 0x09);
            return std::nullopt;
        case 0x1: {
            const int size = 1 << low;
            if (size > 16 || !within(at, quint64(size)))
                return std::nullopt;
            // Sixteen-byte integers hold a 64-bit value in their low half.
            const quint64 value = big(qsizetype(at + (size == 16 ? 8 : 0)), qMin(size, 8));
            // Shorter integers are read as unsigned, eight-byte ones as signed: 10 FF is 255,
            // while 13 followed by eight FF bytes is -1.
            return QVariant(qlonglong(value));
        }
        case 0x2: {
            if (low == 2 && within(at, 4)) {
                const quint32 bits = quint32(big(qsizetype(at), 4));
                float number = 0;
                memcpy(&number, &bits, sizeof number);
                return QVariant(double(number));
            }
            if (low == 3 && within(at, 8)) {
                const quint64 bits = big(qsizetype(at), 8);
                double number = 0;
                memcpy(&number, &bits, sizeof number);
                return QVariant(number);
            }
            return std::nullopt;
        }
        case 0x3: {
            // A date: seconds since 2001, kept as the number it is.
            if (marker != 0x33 || !within(at, 8))
                return std::nullopt;
            const quint64 bits = big(qsizetype(at), 8);
            double number = 0;
            memcpy(&number, &bits, sizeof number);
            return QVariant(number);
        }
        case 0x4:
        case 0x5:
        case 0x6: {
            const std::optional<quint64> count = countAt(at, low);
            const quint64 unit = high == 0x6 ? 2 : 1;
            // The count is held against the buffer size before it is multiplied, so count * unit
            // cannot wrap to a small number.
            if (!count || *count > quint64(m_bytes.size()) || !within(at, *count * unit))
                return std::nullopt;
            const QByteArray raw = m_bytes.mid(qsizetype(at), qsizetype(*count * unit));
            if (high == 0x4)
                return QVariant(raw);
            if (high == 0x5)
                return QVariant(QString::fromLatin1(raw));
            QString text(qsizetype(*count), Qt::Uninitialized);
            for (qsizetype i = 0; i < qsizetype(*count); ++i)
                text[i] = QChar(ushort((quint8(raw.at(2 * i)) << 8) | quint8(raw.at(2 * i + 1))));
            return QVariant(text);
        }
        case 0xA:
        case 0xD: {
            const std::optional<quint64> count = countAt(at, low);
            // The doubling may wrap for a wild count; the next test refuses such a count by itself
            // before it looks at refs.
            const quint64 refs = high == 0xD && count ? *count * 2 : count.value_or(0);
            if (!count || *count > m_count || !within(at, refs * m_refSize))
                return std::nullopt;
            m_open.insert(ref);
            QVariantList list;
            QVariantMap map;
            for (quint64 i = 0; i < *count; ++i) {
                const quint64 first = big(qsizetype(at + i * m_refSize), m_refSize);
                if (high == 0xA) {
                    const std::optional<QVariant> item = object(first, depth + 1);
                    if (!item)
                        return std::nullopt;
                    list.append(*item);
                    continue;
                }
                // Values start after all the keys: with two pairs and one-byte references, a
                // value's reference lies 2 bytes after its key's.
                const quint64 second = big(qsizetype(at + (*count + i) * m_refSize), m_refSize);
                const std::optional<QVariant> key = object(first, depth + 1);
                const std::optional<QVariant> value = object(second, depth + 1);
                // A QVariantMap takes only string keys. One bad entry refuses the whole input
                // instead of giving a part of it; a repeated key keeps its last value.
                if (!key || key->typeId() != QMetaType::QString || !value)
                    return std::nullopt;
                map.insert(key->toString(), *value);
            }
            m_open.remove(ref);
            return high == 0xA ? QVariant(list) : QVariant(map);
        }
        default:
            return std::nullopt;
        }
    }

    const QByteArray &m_bytes;
    int m_offsetSize = 0;
    int m_refSize = 0;
    quint64 m_count = 0;
    quint64 m_table = 0;
    QSet<quint64> m_open;
};

} // namespace

std::optional<QByteArray> PZStorageUtil::dataWithDictionary(const QVariantMap &dictionary)
{
    PZStoragePlistWriter writer;
    QString error;
    if (!writer.add(dictionary, error)) {
        if (PZPLog::enabled())
            PZPLog::write(QStringLiteral("NSPropertyListSerialization ---- %1").arg(error));
        return std::nullopt;
    }
    return writer.bytes();
}

std::optional<qint64> PZStorageUtil::sizeWithDictionary(const QVariantMap &dictionary)
{
    PZStoragePlistMeasure measure;
    if (!measure.add(QVariant(dictionary))) {
        // The writer says why.
        (void)dataWithDictionary(dictionary);
        return std::nullopt;
    }
    return measure.bytes();
}

std::optional<qint64> PZStorageUtil::sizeWithEntry(const QString &key, const QVariant &value)
{
    PZStoragePlistMeasure measure;
    // The map is built only for a refused value; that path fails as well and logs the reason.
    if (!measure.addEntry(key, value))
        return sizeWithDictionary({{key, value}});
    return measure.bytes();
}

bool PZStorageUtil::saveDictionary(const QVariantMap &dictionary, const QString &path)
{
    // A dictionary that cannot be written fails here, before the file is touched.
    const std::optional<QByteArray> bytes = dataWithDictionary(dictionary);
    return bytes && saveData(*bytes, path);
}

bool PZStorageUtil::saveData(const QByteArray &bytes, const QString &path)
{
    if (path.isEmpty())
        return false;
    // Whole or not at all: a write that cannot finish (a full disk) keeps the store as it was.
    return platform::KeptFile::write(path, bytes);
}

std::optional<QVariant> PZStorageUtil::objectWithData(const QByteArray &bytes)
{
    return PZStoragePlistReader(bytes).read();
}

std::optional<QVariantMap> PZStorageUtil::dictionaryWithFilePath(const QString &path)
{
    QFile file(path);
    // A store that was not saved yet reads as empty, but one that cannot be opened or parsed gives
    // nothing, so a caller can tell the two apart before it saves over the file.
    if (!file.exists())
        return QVariantMap();
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const std::optional<QVariant> object = objectWithData(file.readAll());
    if (!object || object->typeId() != QMetaType::QVariantMap)
        return std::nullopt;
    return object->toMap();
}
