#pragma once
// The web engine service: one shared profile, the web containers' profiles, and web surfaces whose pages route navigation
// decisions and script messages to the hooks of the page that made them.

#include "WebEngineService.h"

#include <QObject>

class QNWebEnginePlugin : public QObject, public platform::WebEngineService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_WEBENGINE_SERVICE_IID)
    Q_INTERFACES(platform::WebEngineService)
public:
    QNWebEnginePlugin();
    std::unique_ptr<platform::WebSurface> createSurface(QWidget *parent, platform::WebSurface::Hooks hooks) override;
    QWebEngineProfile *sharedProfile() override;
    QString bridgeScriptSource() override;
    std::unique_ptr<platform::WebSurface> createContainerSurface(QWidget *parent, const platform::ContainerSettings &settings,
                                                                 platform::WebSurface::Hooks hooks) override;
    void servePackage(const QString &profileName, const QString &host, const QString &folder) override;
    void wipeContainerData(const QString &profileName) override;
};
