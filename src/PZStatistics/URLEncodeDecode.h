#pragma once
// Percent-encoding of upload values: everything but letters, digits and "-._~" becomes "%XX"
// per UTF-8 byte, upper-case hex (so "&" is "%26", a space "%20"). Stateless; any thread.

#include <QString>

class URLEncodeDecode
{
public:
    enum class Encoding { Utf8, Latin1 };
    static QString URLEncode(const QString &text);
    static QString urlEncodeUsingEncoding(const QString &text, Encoding encoding);
};
