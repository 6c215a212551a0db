#pragma once
// The SDK's configuration: the environment in the host's numbering (-1 development, 0 test,
// 1 pre-release, 2 release, 3 ad hoc), the publishing server's address chosen by it, the SDK
// version and the switch of PZLog. One shared instance for the process, made on first use.
// GUI thread.

#include <QString>

class PZMiniAppConfig
{
public:
    static PZMiniAppConfig &sharedConfig();

    bool enableLog = true;
    int envType() const { return m_envType; }
    // Stores the environment, then chooses the server address for it.
    void setEnvType(int envType);
    void configServer(int envType);
    QString serverAddress;
    static QString sdkVersion() { return QStringLiteral("1.0.0"); }

private:
    PZMiniAppConfig() = default;
    int m_envType = 0;
};

// The SDK's internal test log (silent in the release environment), its switchable log and its
// system log lines. All go through the app's one masking (QNLogging) into the debug log
// ("qn.miniapp", off unless the debug log is asked for). The message is written as it is: a
// per-cent sign in it is never read as a directive.
void HBLog(const QString &message);
void PZLog(const QString &message);
void PZSystemLog(const QString &message);
