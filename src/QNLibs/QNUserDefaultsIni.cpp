/*
 * Turns the text of an INI file into a map of full keys to values, and back. Reading goes line by
 * line: a section line sets the prefix for the entries after it, and an entry's key and value are
 * decoded by separate helpers. Writing groups the keys by the part before their first '/' and lets
 * the escape helpers add to one output buffer. What the write side escapes is chosen so that the
 * read side finds the same text again, so a change to one side usually needs its match in the
 * other.
 */
#include "QNUserDefaultsIni.h"

#include <QByteArrayView>
#include <QStringList>

#include <map>
#include <utility>
#include <vector>

namespace {

constexpr char kIniHexDigits[] = "0123456789ABCDEF";

bool iniIsHexDigit(char16_t c)
{
    return (c >= u'0' && c <= u'9') || (c >= u'a' && c <= u'f') || (c >= u'A' && c <= u'F');
}

// Works on UTF-16 units, not on whole characters: a space becomes %20, U+5238 becomes %U5238, and
// a character outside the basic plane becomes two %U groups. '/' becomes '\', which the reader
// turns back, so the parts of a nested key survive.
void iniEscapeKey(QStringView key, QByteArray &out)
{
    for (const QChar qc : key) {
        char16_t c = qc.unicode();
        if (c == u'/') {
            out += '\\';
        } else if ((c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || (c >= u'0' && c <= u'9') || c == u'_'
                   || c == u'-' || c == u'.') {
            out += char(c);
        } else if (c <= 0xFF) {
            out += '%';
            out += kIniHexDigits[c / 16];
            out += kIniHexDigits[c % 16];
        } else {
            out += "%U";
            char digits[4];
            // Filled from the last digit backwards while `c` is shifted down. Four digits are
            // written even for small values, because the reader takes exactly four after "%U".
            for (int i = 3; i >= 0; --i, c >>= 4)
                digits[i] = kIniHexDigits[c % 16];
            out.append(digits, 4);
        }
    }
}

// The reverse of iniEscapeKey, but lenient: bytes that form no valid escape are kept as text, so a
// key edited by hand still gives some name.
QString iniUnescapeKey(QByteArrayView key)
{
    QString out;
    qsizetype i = 0;
    const qsizetype n = key.size();
    while (i < n) {
        const char c = key.at(i);
        if (c == '\\') {
            out += u'/';
            ++i;
            continue;
        }
        // A '%' as the last byte has nothing after it and is taken as text; this also keeps the
        // look at the byte after '%' within the key.
        if (c != '%' || i == n - 1) {
            qsizetype j = i + 1;
            while (j < n && key.at(j) != '%' && key.at(j) != '\\')
                ++j;
            // The run up to the next '%' or '\' is decoded in one go, since a UTF-8 character can
            // take several bytes.
            out += QString::fromUtf8(key.sliced(i, j - i));
            i = j;
            continue;
        }
        qsizetype first = i + 1;
        int digits = 2;
        if (key.at(first) == 'U') {
            ++first;
            digits = 4;
        }
        bool ok = false;
        // An escape cut short by the end of the key leaves `ok` false, like one with wrong digits.
        // For "%U5238", `first` is 2 and `digits` 4, so the read ends at 6.
        const ushort code = first + digits <= n ? QByteArray(key.sliced(first, digits).data(), digits).toUShort(&ok, 16) : 0;
        if (!ok) {
            // Only the '%' is consumed, so the bytes after it are read again as plain text: "%zz"
            // stays "%zz".
            out += u'%';
            ++i;
            continue;
        }
        out += QChar(code);
        i = first + digits;
    }
    return out;
}

// A text as QSettings writes one: control characters escaped (a hex digit right after a
// numeric escape escaped too, so it is not read as part of it), quoted when it holds a ';', a
// ',' or a '=' or starts or ends with a space.
void iniEscapeText(const QString &text, QByteArray &out)
{
    // `out` already holds the key and maybe earlier list items, so the quoting at the end must
    // look at and wrap only what was added from here on.
    const qsizetype start = out.size();
    bool quotes = false;
    bool escapeNextDigit = false;
    // A byte array's text has one character per byte. Those from 0x7F up are written as \x
    // escapes, because as UTF-8 a single byte such as 0xE9 would become two.
    const bool raw = text.startsWith(QLatin1String("@ByteArray(")) || text.startsWith(QLatin1String("@Variant("));
    qsizetype run = -1; // start of the plain characters not yet encoded
    const auto flush = [&](qsizetype end) {
        if (run >= 0) {
            out += QStringView(text).sliced(run, end - run).toUtf8();
            run = -1;
        }
    };
    for (qsizetype i = 0; i < text.size(); ++i) {
        const char16_t c = text.at(i).unicode();
        if (c == u';' || c == u',' || c == u'=')
            quotes = true;
        // The reader takes as many hex digits as follow \x. U+0001 before "A" is therefore written
        // \x1\x41, since \x1A would be read as one character. The flag stays set for further
        // digits, and no flush is needed, as the escape that set it has already flushed.
        if (escapeNextDigit && iniIsHexDigit(c)) {
            out += "\\x" + QByteArray::number(uint(c), 16);
            continue;
        }
        escapeNextDigit = false;
        const char *named = nullptr;
        switch (c) {
        case u'\0': named = "\\0"; escapeNextDigit = true; break;
        case u'\a': named = "\\a"; break;
        case u'\b': named = "\\b"; break;
        case u'\f': named = "\\f"; break;
        case u'\n': named = "\\n"; break;
        case u'\r': named = "\\r"; break;
        case u'\t': named = "\\t"; break;
        case u'\v': named = "\\v"; break;
        case u'"': named = "\\\""; break;
        case u'\\': named = "\\\\"; break;
        default: break;
        }
        if (named) {
            flush(i);
            out += named;
        } else if (c <= 0x1F || (c >= 0x7F && raw)) {
            flush(i);
            out += "\\x" + QByteArray::number(uint(c), 16);
            escapeNextDigit = true;
        } else if (run < 0) {
            run = i;
        }
    }
    flush(text.size());
    // The reader trims spaces around unquoted text, so a space at either end needs the quotes. The
    // size test covers an empty text, which adds nothing and has no first character to look at.
    if (quotes || (out.size() > start && (out.at(start) == ' ' || out.back() == ' '))) {
        out.insert(start, '"');
        out += '"';
    }
}

// A stored value as QSettings writes it: a text with a leading '@' gets one more; a list is its
// texts joined by ", " (an empty list: "@Invalid()").
void iniWriteValue(const QVariant &value, QByteArray &out)
{
    // The tags get no second '@', so the reader can tell them from a text that starts with one:
    // the text "@home" is stored as "@@home".
    const auto textOf = [](const QVariant &v) {
        if (v.metaType().id() == QMetaType::QByteArray)
            return QStringLiteral("@ByteArray(") + QString::fromLatin1(v.toByteArray()) + u')';
        if (!v.isValid())
            return QStringLiteral("@Invalid()");
        const QString text = v.toString();
        return text.startsWith(u'@') ? QString(u'@') + text : text;
    };
    const int type = value.metaType().id();
    if (type == QMetaType::QStringList || type == QMetaType::QVariantList) {
        const QVariantList list = value.toList();
        if (list.isEmpty()) {
            out += "@Invalid()";
            return;
        }
        // Items are escaped and quoted one by one, so a comma inside an item does not split it. A
        // list of one item has no comma and so reads back as a single text.
        for (qsizetype i = 0; i < list.size(); ++i) {
            if (i)
                out += ", ";
            iniEscapeText(textOf(list.at(i)), out);
        }
        return;
    }
    iniEscapeText(textOf(value), out);
}

// One text of a value as QSettings reads it back: "@@..." loses one '@'; a byte array or a
// plain string tag is unwrapped; anything else stays a text (the screening moved the values
// this store must not decode).
QVariant iniTextValue(const QString &text)
{
    if (!text.startsWith(u'@'))
        return text;
    // Tested before the tags: "@@ByteArray(x)" is the text "@ByteArray(x)", not a byte array.
    if (text.startsWith(QLatin1String("@@")))
        return text.mid(1);
    if (text == QLatin1String("@Invalid()"))
        return {};
    if (text.endsWith(u')')) {
        // 11 is the length of "@ByteArray(", and the chop drops the closing bracket. Latin-1 turns
        // each character back into the one byte the writer made it from.
        if (text.startsWith(QLatin1String("@ByteArray(")))
            return QStringView(text).sliced(11).chopped(1).toLatin1();
        if (text.startsWith(QLatin1String("@String(")))
            return text.sliced(8).chopped(1);
    }
    return text;
}

// A value's text as QSettings reads it: escapes, quotes, and unquoted commas that make a list.
QVariant iniReadValue(QByteArrayView text)
{
    QStringList list;
    bool isList = false;
    QString current;
    bool inQuotes = false;
    bool quoted = false;
    qsizetype keep = 0; // characters of `current` that trailing-space trimming keeps
    qsizetype i = 0;
    const qsizetype n = text.size();
    const auto skipSpaces = [&] {
        while (i < n && (text.at(i) == ' ' || text.at(i) == '\t'))
            ++i;
    };
    // Stops at `keep`, so spaces that came from an escape or from inside quotes stay, and only the
    // bare ones after them go.
    const auto chopSpaces = [&] {
        qsizetype end = current.size();
        while (end > keep && (current.at(end - 1) == u' ' || current.at(end - 1) == u'\t'))
            --end;
        current.truncate(end);
    };
    skipSpaces();
    while (i < n) {
        const char c = text.at(i);
        if (c == '\\') {
            ++i;
            // A lone '\' at the end of the value adds nothing.
            if (i >= n)
                break;
            const char e = text.at(i++);
            static const char codes[][2] = {{'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
                                            {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'}};
            bool named = false;
            for (const auto &code : codes) {
                if (e == code[0]) {
                    current += QLatin1Char(code[1]);
                    named = true;
                    break;
                }
            }
            if (!named && e == 'x') {
                uint value = 0;
                // Takes all hex digits that follow, not just two, and keeps the low 16 bits of the
                // result as one UTF-16 unit.
                while (i < n && iniIsHexDigit(char16_t(uchar(text.at(i))))) {
                    value = (value << 4) + uint(QByteArray(1, text.at(i)).toUInt(nullptr, 16));
                    ++i;
                }
                current += QChar(char16_t(value));
            } else if (!named && e >= '0' && e <= '7') {
                // Octal, of any length: \101 runs through 1, 8 and 65 and gives 'A'. \0 also comes
                // through here, which is why the writer escapes a digit that follows it.
                uint value = uint(e - '0');
                while (i < n && text.at(i) >= '0' && text.at(i) <= '7')
                    value = (value << 3) + uint(text.at(i++) - '0');
                current += QChar(char16_t(value));
            }
            keep = current.size();
        } else if (c == '"') {
            ++i;
            quoted = true;
            inQuotes = !inQuotes;
            // Spaces after a closing quote belong to the file's layout, not to the item, and are
            // passed over up to the comma.
            if (!inQuotes)
                skipSpaces();
            keep = current.size();
        } else if (c == ',' && !inQuotes) {
            if (!quoted)
                chopSpaces();
            isList = true;
            list.append(current);
            current.clear();
            keep = 0;
            quoted = false;
            ++i;
            skipSpaces();
        } else {
            // Starting at i + 1 takes at least one byte, so the loop moves on and a comma inside
            // quotes goes in as text. The stop bytes are ASCII and cannot occur inside a longer
            // UTF-8 character, so the cut does not split one.
            qsizetype j = i + 1;
            while (j < n && text.at(j) != '\\' && text.at(j) != '"' && text.at(j) != ',')
                ++j;
            current += QString::fromUtf8(text.sliced(i, j - i));
            if (inQuotes)
                keep = current.size();
            i = j;
        }
    }
    if (!quoted)
        chopSpaces();
    if (!isList)
        return iniTextValue(current);
    // The item after the last comma is added even when empty: "a," gives "a" and an empty text.
    list.append(current);
    return list;
}
} // namespace

namespace QNUserDefaultsIni {

Values read(const QByteArray &bytes)
{
    Values values;
    QString section;
    QByteArrayView all(bytes);
    // With the byte order mark left in, a '[' on the first line would not be at its front and the
    // section would be missed.
    if (all.startsWith("\xEF\xBB\xBF"))
        all = all.sliced(3);
    for (qsizetype from = 0; from < all.size();) {
        qsizetype end = all.indexOf('\n', from);
        if (end < 0)
            end = all.size();
        // Trimming also drops the '\r' of a CRLF line end. Cutting at '\n' does not break values,
        // as the writer escapes line breaks inside them.
        QByteArrayView line = all.sliced(from, end - from).trimmed();
        from = end + 1;
        if (line.isEmpty() || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const qsizetype close = line.indexOf(']');
            const QByteArrayView name = (close < 0 ? line.sliced(1) : line.sliced(1, close - 1)).trimmed();
            // Under [General] the key "a" stays "a"; under [%General] it becomes "General/a".
            // Without a ']' the rest of the line counts as the name.
            if (QByteArray(name.data(), name.size()).compare("general", Qt::CaseInsensitive) == 0)
                section.clear();
            else if (QByteArray(name.data(), name.size()).compare("%general", Qt::CaseInsensitive) == 0)
                section = QString::fromLatin1(name.sliced(1)) + u'/';
            else
                section = iniUnescapeKey(name) + u'/';
            continue;
        }
        const qsizetype equals = line.indexOf('=');
        const QByteArrayView key = (equals < 0 ? line : line.first(equals)).trimmed();
        if (key.isEmpty())
            continue;
        // A line without '=' is a key with an empty text.
        const QVariant value = equals < 0 ? QVariant(QString()) : iniReadValue(line.sliced(equals + 1));
        // A key that comes twice keeps its last value, as insert() replaces the earlier one.
        values.insert(section + iniUnescapeKey(key), value);
    }
    return values;
}

QByteArray write(const Values &values)
{
    // Keys without a section go under [General], first; a section named "General" is written
    // "%General", as QSettings does.
    std::map<QString, std::vector<std::pair<QString, const QVariant *>>> sections;
    for (auto it = values.cbegin(); it != values.cend(); ++it) {
        // Only the first '/' splits: "a/b/c" goes under [a] with the key "b/c", written b\c. Keys
        // are expected in the form normalizedKey() gives.
        const qsizetype slash = it.key().indexOf(u'/');
        if (slash < 0)
            sections[QString()].push_back({it.key(), &it.value()});
        else
            sections[it.key().left(slash)].push_back({it.key().mid(slash + 1), &it.value()});
    }
    QByteArray out;
    bool first = true;
    for (const auto &[name, entries] : sections) {
        if (!first)
            out += '\n';
        first = false;
        out += '[';
        // Without the '%', the reader would take a section of this name for the group without a
        // section, and its keys would lose their prefix.
        if (name.isEmpty())
            out += "General";
        else if (name.compare(QLatin1String("general"), Qt::CaseInsensitive) == 0)
            out += '%' + name.toLatin1();
        else
            iniEscapeKey(name, out);
        out += "]\n";
        for (const auto &[key, value] : entries) {
            iniEscapeKey(key, out);
            out += '=';
            iniWriteValue(*value, out);
            out += '\n';
        }
    }
    return out;
}

QString normalizedKey(const QString &key)
{
    QString out;
    out.reserve(key.size());
    for (const QChar c : key) {
        const QChar d = c == u'\\' ? QChar(u'/') : c;
        // Drops a '/' at the start or after another one, so "//a\b//" becomes "a/b/" here and
        // "a/b" after the chop. At most one '/' can be left at the end, so one chop is enough.
        if (d == u'/' && (out.isEmpty() || out.back() == u'/'))
            continue;
        out += d;
    }
    if (out.endsWith(u'/'))
        out.chop(1);
    return out;
}

void removeKey(Values &values, const QString &key)
{
    values.remove(key);
    // The '/' keeps siblings such as "ab" when "a" is removed. The map is sorted, so the keys
    // below stand together from lowerBound() on; "a" itself is removed separately, because a key
    // like "a-b" can sort between it and "a/".
    const QString below = key + u'/';
    for (auto it = values.lowerBound(below); it != values.end() && it.key().startsWith(below);)
        it = values.erase(it);
}

} // namespace QNUserDefaultsIni
