#include "QNMWBVantorPort.h"

QNMWBVantorPort &QNMWBVantorPort::shared()
{
    static QNMWBVantorPort port;
    return port;
}

bool QNMWBVantorPort::startAppWithInfo(const AppInfo &info, QObject *entrance)
{
    if (m_operations.startAppWithInfo)
        return m_operations.startAppWithInfo(info, entrance);
    return false;
}

void QNMWBVantorPort::closeAll()
{
    if (m_operations.closeAll) {
        m_operations.closeAll();
        return;
    }
    ++m_closeAllCount;
}

void QNMWBVantorPort::preDownloadApplets(const QList<AppInfo> &apps)
{
    if (m_operations.preDownloadApplets) {
        m_operations.preDownloadApplets(apps);
        return;
    }
    for (const AppInfo &app : apps)
        m_preDownloaded.append(app.appId);
}

void QNMWBVantorPort::reset()
{
    *this = QNMWBVantorPort();
}
