#pragma once
// SVG drawings as the app sees them: the picture catalogue's renderings and the animated
// drawings a view plays. QtSvg lives in a plugin (qn_svg_plugin) that HeavyModules loads when
// the first drawing is opened, so the launch maps none of it; nothing else in the app or its
// module libraries links it. A missing plugin leaves no service: callers then draw nothing.

#include <QRectF>
#include <QString>
#include <QtPlugin>

#include <functional>
#include <memory>

class QPainter;

namespace platform {

// One SVG document, as read when it was opened. Made by the service and owned by the caller;
// used on the thread that opened it, where repaintNeeded is called too.
class SvgDrawing
{
public:
    virtual ~SvgDrawing() = default;
    // False when the file is missing or holds no readable SVG document; such a drawing draws nothing.
    virtual bool isValid() const = 0;
    // The part of the document's coordinates that is drawn.
    virtual QRectF viewBox() const = 0;
    // How often an animated document asks for a repaint; 0 stops its timer. Freshly opened it
    // runs at 30 frames a second.
    virtual void setFramesPerSecond(int framesPerSecond) = 0;
    // Draws the document, at its current frame, scaled into `bounds` of the painter's device.
    virtual void render(QPainter *painter, const QRectF &bounds) = 0;

    // Called when an animated document has moved on to a new frame.
    std::function<void()> repaintNeeded;
};

class SvgService
{
public:
    virtual ~SvgService() = default;
    // The document of a file (a resource path too). Never null: a drawing that is not valid
    // stands for a file that cannot be read. Any thread.
    virtual std::unique_ptr<SvgDrawing> openDrawing(const QString &path) = 0;
};

} // namespace platform

#define QN_SVG_SERVICE_IID "qn.platform.SvgService/1.0"
Q_DECLARE_INTERFACE(platform::SvgService, QN_SVG_SERVICE_IID)
