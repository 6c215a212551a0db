/*
 * Puts one QSvgRenderer behind platform::SvgDrawing: the constructor loads the file, the other
 * calls go straight to the renderer, and its repaint signal is passed on to the owner's callback.
 */
#include "QNSvgPlugin.h"

#include <QSvgRenderer>

namespace {

class SvgRendererDrawing final : public platform::SvgDrawing
{
public:
    explicit SvgRendererDrawing(const QString &path) : m_renderer(path)
    {
        // The callback is read when a frame is due, so an owner may set it after opening.
        QObject::connect(&m_renderer, &QSvgRenderer::repaintNeeded, &m_renderer, [this] {
            if (repaintNeeded)
                repaintNeeded();
        });
    }

    bool isValid() const override { return m_renderer.isValid(); }
    QRectF viewBox() const override { return m_renderer.viewBoxF(); }
    void setFramesPerSecond(int framesPerSecond) override { m_renderer.setFramesPerSecond(framesPerSecond); }
    void render(QPainter *painter, const QRectF &bounds) override { m_renderer.render(painter, bounds); }

private:
    QSvgRenderer m_renderer;
};

} // namespace

std::unique_ptr<platform::SvgDrawing> QNSvgPlugin::openDrawing(const QString &path)
{
    // Never null: a file that cannot be loaded still gives a drawing, and the caller learns of it
    // from isValid().
    return std::make_unique<SvgRendererDrawing>(path);
}

#include "moc_QNSvgPlugin.cpp"
