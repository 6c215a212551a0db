#include "URLEncodeDecode.h"

#include <QUrl>

QString URLEncodeDecode::URLEncode(const QString &text) { return urlEncodeUsingEncoding(text, Encoding::Utf8); }

QString URLEncodeDecode::urlEncodeUsingEncoding(const QString &text, Encoding encoding)
{
    // QByteArray::toPercentEncoding leaves exactly the unreserved set (ALPHA, DIGIT, "-._~")
    // alone, which is the set the upload server expects untouched.
    const QByteArray bytes = encoding == Encoding::Latin1 ? text.toLatin1() : text.toUtf8();
    return QString::fromLatin1(bytes.toPercentEncoding());
}
