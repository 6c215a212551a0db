#include "AMCreateLoadingView.h"

#include "HeavyModules.h"
#include "QNImageAsset.h"
#include "SvgService.h"
#include "UIView_PZ.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QVBoxLayout>

#include <memory>

namespace {
constexpr int kImageWidth = 135;
constexpr int kImageHeight = 180;
constexpr int kFramesPerSecond = 30;

// Plays an animated drawing of the picture catalogue; the drawing asks for every frame. Without
// the SVG plugin there is no drawing and the view stays blank.
class AnimatedPictureView : public QWidget
{
public:
    AnimatedPictureView(const QString &path, QWidget *parent) : QWidget(parent)
    {
        if (platform::SvgService *svg = platform::HeavyModules::svg())
            m_drawing = svg->openDrawing(path);
        if (!m_drawing)
            return;
        m_drawing->repaintNeeded = [this] { update(); };
        m_drawing->setFramesPerSecond(0);
    }

protected:
    // The animation's timer runs only while the overlay is on screen.
    void showEvent(QShowEvent *) override
    {
        if (m_drawing)
            m_drawing->setFramesPerSecond(kFramesPerSecond);
    }
    void hideEvent(QHideEvent *) override
    {
        if (m_drawing)
            m_drawing->setFramesPerSecond(0);
    }

    void paintEvent(QPaintEvent *) override
    {
        if (!m_drawing || !m_drawing->isValid())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF drawn = m_drawing->viewBox().size().scaled(QSizeF(size()), Qt::KeepAspectRatio);
        m_drawing->render(&painter, QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
    }

private:
    // Destroyed with the view, so no frame asks a gone view to repaint.
    std::unique_ptr<platform::SvgDrawing> m_drawing;
};
} // namespace

AMCreateLoadingView::AMCreateLoadingView(QWidget *parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("createLoadingImageView"));
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    auto *layout = new QVBoxLayout(this);
    QWidget *view = nullptr;
    // A GIF of the bundle wins; otherwise the catalogue's animated drawing of the same name plays.
    const QString drawing = QNImageAsset::catalogueSourcePath(QN_PICTURE("am_gif_create_loding"));
    const QString gif = QStringLiteral(":/images/am_gif_create_loding.gif");
    if (QFile::exists(gif)) {
        auto *image = new QLabel(this);
        auto *movie = new QMovie(gif, QByteArray(), image);
        if (movie->isValid()) {
            image->setMovie(movie);
            movie->start();
        }
        view = image;
    } else {
        view = new AnimatedPictureView(drawing, this);
    }
    view->setFixedSize(kImageWidth, kImageHeight);
    layout->addWidget(view, 0, Qt::AlignCenter);
    hide();
}

#include "moc_AMCreateLoadingView.cpp"
