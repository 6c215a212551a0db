#include "PZPStringCategory.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>

namespace {

QVariant withoutNulls(const QJsonValue &value)
{
    switch (value.type()) {
    case QJsonValue::Null:
    case QJsonValue::Undefined:
        return QString();
    case QJsonValue::Object: {
        QVariantMap map;
        const QJsonObject object = value.toObject();
        for (auto it = object.begin(); it != object.end(); ++it)
            map.insert(it.key(), withoutNulls(it.value()));
        return map;
    }
    case QJsonValue::Array: {
        QVariantList list;
        const QJsonArray array = value.toArray();
        for (const QJsonValue &item : array)
            list.append(withoutNulls(item));
        return list;
    }
    default:
        return value.toVariant();
    }
}

} // namespace

QVariant PZPStringCategory::pzp_jsonObject(const QString &text)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(text.toUtf8(), &error);
    if (error.error != QJsonParseError::NoError)
        return QString();
    if (document.isObject())
        return withoutNulls(document.object());
    if (document.isArray())
        return withoutNulls(document.array());
    return QString();
}

QString PZPStringCategory::pzp_converStringFromResponse(const QVariant &response)
{
    switch (response.typeId()) {
    case QMetaType::Bool:
        return response.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Long:
    case QMetaType::ULong:
    case QMetaType::Short:
    case QMetaType::UShort:
        return response.toString();
    case QMetaType::Double:
    case QMetaType::Float: {
        // Whole numbers without a fraction; others in the shortest form that reads back.
        const double number = response.toDouble();
        return QString::number(number, 'g', QLocale::FloatingPointShortest);
    }
    case QMetaType::QString:
        return response.toString();
    case QMetaType::QVariantMap:
    case QMetaType::QVariantHash:
        return QString::fromUtf8(QJsonDocument(QJsonObject::fromVariantMap(response.toMap())).toJson(QJsonDocument::Compact));
    case QMetaType::QVariantList:
    case QMetaType::QStringList:
        return QString::fromUtf8(QJsonDocument(QJsonArray::fromVariantList(response.toList())).toJson(QJsonDocument::Compact));
    case QMetaType::QJsonObject:
        return QString::fromUtf8(QJsonDocument(response.toJsonObject()).toJson(QJsonDocument::Compact));
    case QMetaType::QJsonArray:
        return QString::fromUtf8(QJsonDocument(response.toJsonArray()).toJson(QJsonDocument::Compact));
    default:
        return QString();
    }
}

namespace {
// The literals of the last answers, on each thread that makes them: a page that calls one API
// in a burst gets the same answers again and again (each call's "success" and "complete"), and
// a literal depends on its answer alone.
struct LiteralMemo
{
    static constexpr int kKept = 8;
    static constexpr qsizetype kLongest = 4096; // longer answers are rarely repeated
    QString answers[kKept];
    QString literals[kKept];
    int next = 0;
};

QString scriptLiteralWritten(const QString &answer);
} // namespace

QString PZPStringCategory::scriptLiteralOf(const QString &answer)
{
    if (answer.isEmpty())
        return QStringLiteral("undefined");
    if (answer.size() > LiteralMemo::kLongest)
        return scriptLiteralWritten(answer);
    thread_local LiteralMemo memo;
    for (int i = 0; i < LiteralMemo::kKept; ++i)
        if (!memo.answers[i].isNull() && memo.answers[i] == answer)
            return memo.literals[i];
    QString literal = scriptLiteralWritten(answer);
    memo.answers[memo.next] = answer;
    memo.literals[memo.next] = literal;
    memo.next = (memo.next + 1) % LiteralMemo::kKept;
    return literal;
}

namespace {
QString scriptLiteralWritten(const QString &answer)
{
    // A JSON value of any kind, wrapped so that the parser takes plain values too.
    QJsonParseError error;
    const QByteArray wrapped = QByteArrayLiteral("[") + answer.toUtf8() + QByteArrayLiteral("]");
    const QJsonDocument document = QJsonDocument::fromJson(wrapped, &error);
    QByteArray literal;
    if (error.error == QJsonParseError::NoError && document.isArray() && document.array().size() == 1) {
        literal = QJsonDocument(document.array()).toJson(QJsonDocument::Compact);
        literal = literal.mid(1, literal.size() - 2);
    } else {
        literal = QJsonDocument(QJsonArray{answer}).toJson(QJsonDocument::Compact);
        literal = literal.mid(1, literal.size() - 2);
    }
    // Line and paragraph separators end a line in older script parsers: escaped like the rest.
    QString text = QString::fromUtf8(literal);
    text.replace(QChar(0x2028), QStringLiteral("\\u2028"));
    text.replace(QChar(0x2029), QStringLiteral("\\u2029"));
    return text;
}
} // namespace
