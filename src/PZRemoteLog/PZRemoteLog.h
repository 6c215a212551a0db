#pragma once
// The remote log: the log server decides per app and user whether log lines are recorded, which
// levels, whether page appearances count and how many lines make an upload. Lines stay in
// memory (newest 50) and go up in batches; every successful upload brings a fresh switch.
// One process-wide instance. All state lives on the main thread: a line recorded on another
// thread is posted there without waiting.

#include "PZRemoteLogDeployModel.h"

#include <QObject>
#include <QString>
#include <QVariantMap>
#include <functional>
#include <optional>

class PZRemoteLog : public QObject
{
    Q_OBJECT
public:
    enum LogType : quint64 { Error = 0, Warn = 1, Info = 2, Debug = 3, Verbose = 4 };

    static PZRemoteLog *sharedInstance();

    static void initRemoteLogWithAppKey(const QString &appKey, bool isDebug, qint64 env = 2);
    static void addCommonParamWithKey(const QString &key, const QVariant &value);
    static void removeCommonParamWithKey(const QString &key);
    // Fetches the switch; the callback (may be empty) gets whether that worked.
    static void manualCheckRemoteLogParams(std::function<void(bool ok)> completion);

    // Records the line when the switch is open and lists the level.
    static void printLogWithType(quint64 type, const std::optional<QString> &tag, const QString &content);
    // Builds and buffers the record without the switch's gate.
    static void saveLogWithType(quint64 type, const std::optional<QString> &tag, const QString &content);

    static void printErrorLogWithContent(const QString &content);
    static void printErrorLogWithTag(const QString &tag, const QString &content);
    static void printWarnLogWithContent(const QString &content);
    static void printWarnLogWithTag(const QString &tag, const QString &content);
    static void printInfoLogWithContent(const QString &content);
    static void printInfoLogWithTag(const QString &tag, const QString &content);
    static void printDebugLogWithContent(const QString &content);
    static void printDebugLogWithTag(const QString &tag, const QString &content);
    static void printVerboseLogWithContent(const QString &content);
    static void printVerboseLogWithTag(const QString &tag, const QString &content);

    // Console prints, each behind its own switch of the settings.
    static void debugOutsideLog(const QString &message);
    static void debugInsideLog(const QString &message);

    bool isSetWid() const { return m_isSetWid; }
    const std::optional<PZRemoteLogDeployModel> &deployModel() const { return m_deployModel; }
    void setDeployModel(const std::optional<PZRemoteLogDeployModel> &model) { m_deployModel = model; }

    static QString appKey();
    static qint64 env();
    static bool isDebug();
    static QVariantMap commonParams();
    static bool isUserKnown();
    // Switch fetches asked for since start (tests).
    static int checkCount();
    static void resetForTesting();

private:
    PZRemoteLog() = default;
    struct Origin
    {
        const char *className;
        const char *funcName;
    };
    static void print(quint64 type, const std::optional<QString> &tag, const QString &content, Origin origin);
    static void save(quint64 type, const std::optional<QString> &tag, const QString &content, Origin origin);
    void applicationDidBecomeActive();
    void installPageHooks();

    bool m_isSetWid = false;
    QVariantMap m_commonParam;
    std::optional<PZRemoteLogDeployModel> m_deployModel;
    bool m_observing = false;
    bool m_hooksInstalled = false;
    int m_checkCount = 0;
};
