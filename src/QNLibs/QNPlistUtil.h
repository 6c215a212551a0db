#pragma once
// Reader of the enciphered configuration tables shipped with the app ("<Name>_plist.pz":
// the string cipher's text of a UTF-8 JSON document). The tables built from
// resources/tables/ are embedded under ":/tables/". Stateless; any thread.

#include <QString>
#include <QVariant>

class QNPlistUtil
{
public:
    // The parsed JSON root (a QVariantMap or QVariantList), or an invalid QVariant when the
    // file is missing, does not decrypt, or is not JSON (only the last is logged).
    static QVariant decryptPlistJsonWithPath(const QString &path);
    static QVariant decryptPlistJsonWithPath(const QString &path, const QString &decryptKey);
    // The path of an embedded table by its resource name, e.g. "BizSign_plist.pz".
    static QString bundlePathForResource(const QString &resourceName);

    // Plain resources of the application bundle (resources/bundle/, embedded under ":/bundle/"):
    // the path of "<name>.<type>", or an empty text when the bundle has no such resource.
    static QString pathForBundleResource(const QString &name, const QString &type);
    // An XML property list read as QVariant (dict → QVariantMap, array → QVariantList, string,
    // integer, real, true/false, date, data); invalid when the file is missing or malformed.
    static QVariant readPlistWithPath(const QString &path);

    // Registers the embedded bundle (tables, property lists, images); idempotent.
    static void ensureBundleResources();
};
