/*
 * Loads configuration data from files or embedded resources into QVariants. Enciphered tables are
 * read as text, decrypted and parsed as JSON; property lists are walked element by element by the
 * recursive readPlistValue. The functions that open or look up a resource path first call
 * ensureBundleTables, because such paths resolve only once the resources are registered. Failures
 * come back as an invalid QVariant or an empty path.
 */
#include "QNPlistUtil.h"

#include "QNBuildSettings.h"
#include "QNLog.h"
#include "WBAESUtil.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QXmlStreamReader>

// Outside any namespace, as Q_INIT_RESOURCE requires. Referencing the initialiser also keeps
// the linker from dropping the embedded tables out of the static library.
static void initBundleTables()
{
    Q_INIT_RESOURCE(QNBundleTables);
    Q_INIT_RESOURCE(QNReadyPixels);
}

namespace {
void ensureBundleTables()
{
    // The initialiser of a function-local static runs once, even when several threads arrive
    // together; the comma expression only gives it a value to store.
    static const bool once = (initBundleTables(), true);
    Q_UNUSED(once);
}
} // namespace

QVariant QNPlistUtil::decryptPlistJsonWithPath(const QString &path)
{
    return decryptPlistJsonWithPath(path, QString::fromLatin1(QNBuildSettings::kQNLocalCipherKey));
}

QVariant QNPlistUtil::decryptPlistJsonWithPath(const QString &path, const QString &decryptKey)
{
    ensureBundleTables();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    // The cipher text is handled as text, so surrounding white space such as a final newline is
    // trimmed before decrypting.
    const std::optional<QString> plain = WBAESUtil::decrypt(QString::fromUtf8(file.readAll()).trimmed(), decryptKey);
    if (!plain)
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(plain->toUtf8(), &error);
    if (error.error != QJsonParseError::NoError || document.isNull()) {
        QNLog(QString::fromUtf8("解压失败：%1").arg(error.errorString()));
        return {};
    }
    // A parsed document that is not null has an object or an array at its root, so the array is
    // what remains below.
    if (document.isObject())
        return document.object().toVariantMap();
    return document.array().toVariantList();
}

QString QNPlistUtil::bundlePathForResource(const QString &resourceName)
{
    ensureBundleTables();
    // Only joins the path; unlike pathForBundleResource it does not check that the resource
    // exists.
    return QStringLiteral(":/tables/") + resourceName;
}

QString QNPlistUtil::pathForBundleResource(const QString &name, const QString &type)
{
    ensureBundleTables();
    // Refusing slashes keeps the lookup to entries directly under ":/bundle/".
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || type.contains(QLatin1Char('/')))
        return {};
    const QString path = QStringLiteral(":/bundle/") + name + (type.isEmpty() ? QString() : QLatin1Char('.') + type);
    return QFile::exists(path) ? path : QString();
}

namespace {
// Reads the value whose start element the reader stands on; sets an error on the reader for
// anything that is not a property-list value.
QVariant readPlistValue(QXmlStreamReader &xml, int depth)
{
    // Each level of nesting is a recursive call, so the limit bounds the stack a file can use. The
    // root value has depth 0 and depth 64 is still read.
    if (depth > 64) {
        xml.raiseError(QStringLiteral("nested too deeply"));
        return {};
    }
    const QStringView tag = xml.name();
    if (tag == u"dict") {
        QVariantMap map;
        // Each value read leaves the reader on that value's end element, so this finds the next
        // key, or returns false at the dict's own end. It also returns false on a read error; the
        // partial map is then discarded by the hasError check in the caller.
        while (xml.readNextStartElement()) {
            if (xml.name() != u"key") {
                xml.raiseError(QStringLiteral("dict entry without key"));
                return {};
            }
            const QString key = xml.readElementText();
            if (!xml.readNextStartElement()) {
                xml.raiseError(QStringLiteral("key without value"));
                return {};
            }
            // A repeated key replaces the earlier value.
            map.insert(key, readPlistValue(xml, depth + 1));
            if (xml.hasError())
                return {};
        }
        return map;
    }
    if (tag == u"array") {
        QVariantList list;
        while (xml.readNextStartElement()) {
            list.append(readPlistValue(xml, depth + 1));
            if (xml.hasError())
                return {};
        }
        return list;
    }
    if (tag == u"string")
        return xml.readElementText();
    if (tag == u"integer")
        return xml.readElementText().trimmed().toLongLong();
    if (tag == u"real")
        return xml.readElementText().trimmed().toDouble();
    if (tag == u"true" || tag == u"false") {
        // Taken before the reader moves on, because tag only views text owned by the reader.
        const bool value = tag == u"true";
        xml.skipCurrentElement();
        return value;
    }
    if (tag == u"date")
        return QDateTime::fromString(xml.readElementText().trimmed(), Qt::ISODate);
    // Line breaks inside the data become single spaces, which fromBase64 skips by default.
    if (tag == u"data")
        return QByteArray::fromBase64(xml.readElementText().simplified().toLatin1());
    xml.raiseError(QStringLiteral("unknown element"));
    return {};
}
} // namespace

QVariant QNPlistUtil::readPlistWithPath(const QString &path)
{
    ensureBundleTables();
    QFile file(path);
    if (path.isEmpty() || !file.open(QIODevice::ReadOnly))
        return {};
    QXmlStreamReader xml(&file);
    // The first call must find the plist root, the second steps to the value inside it; an empty
    // plist gives an invalid QVariant without a log line.
    if (!xml.readNextStartElement() || xml.name() != u"plist" || !xml.readNextStartElement())
        return {};
    QVariant value = readPlistValue(xml, 0);
    // An error raised at any depth stays set on the reader, so this one check covers the whole
    // tree and a half-read value is never returned.
    if (xml.hasError()) {
        QNLog(QStringLiteral("property list unreadable: %1: %2").arg(path, xml.errorString()));
        return {};
    }
    return value;
}

void QNPlistUtil::ensureBundleResources() { ensureBundleTables(); }
