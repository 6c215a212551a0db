#pragma once
// SVG drawings on QtSvg: every drawing is one QSvgRenderer of its own.

#include "SvgService.h"

#include <QObject>

class QNSvgPlugin : public QObject, public platform::SvgService
{
    Q_OBJECT
    Q_PLUGIN_METADATA(IID QN_SVG_SERVICE_IID)
    Q_INTERFACES(platform::SvgService)
public:
    std::unique_ptr<platform::SvgDrawing> openDrawing(const QString &path) override;
};
