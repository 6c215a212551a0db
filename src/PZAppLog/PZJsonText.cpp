#include "PZJsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

#include <algorithm>

namespace PZJsonText {

void appendScalar(QByteArray &out, const QJsonValue &value)
{
    out += QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact).mid(1).chopped(1);
}

void appendString(QByteArray &out, const QString &text)
{
    // A text of printable characters needs only its quotes and backslashes escaped; anything
    // else (control characters, surrogates) goes the document's way.
    const bool plain = std::none_of(text.cbegin(), text.cend(), [](QChar c) { return c.unicode() < 0x20 || c.isSurrogate(); });
    if (!plain) {
        appendScalar(out, text);
        return;
    }
    // Escaped in the UTF-8 bytes: a quote or backslash is one byte there, never part of another
    // character's bytes.
    const QByteArray utf8 = text.toUtf8();
    out += '"';
    const char *from = utf8.constData();
    const char *const end = from + utf8.size();
    for (const char *at = from; at != end; ++at) {
        if (*at != '"' && *at != '\\')
            continue;
        out.append(from, at - from);
        out += '\\';
        out += *at;
        from = at + 1;
    }
    out.append(from, end - from);
    out += '"';
}

} // namespace PZJsonText
