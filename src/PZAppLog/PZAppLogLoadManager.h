#pragma once
// Reads the app log's files back for the viewer: the host and day folders, a day's records
// (newest first), the failed ones, and clears a day or deletes a folder. Paths are relative to
// the app-log folder; one that climbs out of it ("..", an absolute path) is refused. Runs on the
// caller's thread: every write replaces a whole file, so a read sees a complete one.

#include <QJsonValue>
#include <QList>
#include <QString>
#include <QStringList>
#include <optional>

class PZAppLogLoadModel
{
public:
    QString domain;
    QString path;
    QString statusCode;
    QString accurateTime;
    // First as stored, then their readable rendering ("(null)" when they do not parse).
    QString reqParamsString;
    QString respParamsString;
    QString reqHeadersString;
    QString respHeadersString;
    QJsonValue reqParams; // an object, an array or undefined
    QJsonValue respParams;
    QJsonValue reqHeaders;
    QJsonValue respHeaders;
    bool isSuccess = false;
    QString apiName;
    QString globalTicket;

    static PZAppLogLoadModel initWithJSON(const QString &json);
    // A dictionary or an array as the app's description renders them: braces or brackets, one
    // entry per line, "\tkey = value", entries separated by commas.
    static QString readable(const QJsonValue &value);
};

class PZAppLogLoadManager
{
public:
    static std::optional<QStringList> loadSubPathForBasePath();
    static std::optional<QStringList> loadSubPath(const QString &path);
    static QList<PZAppLogLoadModel> loadList(const QString &relativePath);
    static QList<PZAppLogLoadModel> getErrorList(const QList<PZAppLogLoadModel> &records);
    static void resetPlistWithPath(const QString &relativePath);
    static bool deleteFilesWithPath(const QString &relativePath);
};
