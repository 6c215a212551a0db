#pragma once
// Settings of the BI web pages: the environment's base address, the operations the app
// registered by event name, and the page bridge operations act on (the last one opened).
// One instance for the process; GUI thread.

#include <QObject>
#include <QPointer>
#include <QString>
#include <QVariantMap>

class PZDataBIConfig
{
public:
    static PZDataBIConfig &sharedInstance();
    static QString getSDKVersion(); // "1.0.2"
    // Writes "=====BISDK版本<version>日志输出=====" and the line to standard error, every time
    // (whatever the app's debug log), the line's secrets masked as the app's log masks them.
    static void writeDiagnostic(const QString &line);

    QString webBaseUrl;
    // Event name -> class name (registered with QNClassRegistry) of operations the app added.
    QVariantMap &extensionApiDic() { return m_extensionApiDic; }
    // A PZDataBIWebController; held weakly, the navigation stack owns it.
    QPointer<QObject> webController;

    // -1 and 0 the test address, 1 pre-release, 2 and 3 release; other numbers change nothing.
    void setEnvType(int envType);
    // The three base addresses come from the build settings; tests point them at a gateway.
    static void setBaseAddresses(const QString &test, const QString &preRelease, const QString &release);

    // Whether `url` is on the BI pages' host (scheme, host and port of webBaseUrl).
    bool isBIHost(const QUrl &url) const;

    PZDataBIConfig(const PZDataBIConfig &) = delete;
    PZDataBIConfig &operator=(const PZDataBIConfig &) = delete;

private:
    PZDataBIConfig() = default;
    QVariantMap m_extensionApiDic;
};
