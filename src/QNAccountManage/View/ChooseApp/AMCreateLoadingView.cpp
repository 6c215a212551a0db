#include "AMCreateLoadingView.h"

#include "QNImageAsset.h"
#include "UIView_PZ.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QPainter>
#include <QSvgRenderer>
#include <QVBoxLayout>

namespace {
constexpr int kImageWidth = 135;
constexpr int kImageHeight = 180;
constexpr int kFramesPerSecond = 30;

// Plays an animated drawing of the picture catalogue; the renderer asks for every frame.
class AnimatedPictureView : public QWidget
{
public:
    AnimatedPictureView(const QString &path, QWidget *parent) : QWidget(parent), m_renderer(new QSvgRenderer(path, this))
    {
        connect(m_renderer, &QSvgRenderer::repaintNeeded, this, qOverload<>(&QWidget::update));
        m_renderer->setFramesPerSecond(0);
    }

protected:
    // The animation's timer runs only while the overlay is on screen.
    void showEvent(QShowEvent *) override { m_renderer->setFramesPerSecond(kFramesPerSecond); }
    void hideEvent(QHideEvent *) override { m_renderer->setFramesPerSecond(0); }

    void paintEvent(QPaintEvent *) override
    {
        if (!m_renderer->isValid())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        const QSizeF drawn = m_renderer->viewBoxF().size().scaled(QSizeF(size()), Qt::KeepAspectRatio);
        m_renderer->render(&painter, QRectF(QPointF((width() - drawn.width()) / 2, (height() - drawn.height()) / 2), drawn));
    }

private:
    QSvgRenderer *m_renderer;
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
