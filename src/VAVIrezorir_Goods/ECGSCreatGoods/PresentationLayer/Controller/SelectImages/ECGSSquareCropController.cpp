/*
 * Shows a photo over a whole window and answers with its centre square. present() builds the page
 * as a child of the window, and both buttons end in finish(), which closes the page before it
 * calls the block. Painting and answering both go through squareCrop(), so the preview and the
 * result show the same part of the photo.
 */
#include "ECGSSquareCropController.h"

#include "ECGSCreatGoodsStyle.h"

#include <QEvent>
#include <QPainter>
#include <QPointer>
#include <QPushButton>

namespace {
QPointer<ECGSSquareCropController> &squareCropShown()
{
    // The QPointer turns null by itself once the page is deleted, so presented() never returns a
    // dangling pointer.
    static QPointer<ECGSSquareCropController> shown;
    return shown;
}
} // namespace

ECGSSquareCropController::ECGSSquareCropController(QWidget *window, const QImage &image, CropBlock done)
    : QWidget(window), m_image(image), m_doneBlock(std::move(done))
{
    setAttribute(Qt::WA_DeleteOnClose);
    setAttribute(Qt::WA_StyledBackground);
    m_cancel = new QPushButton(QStringLiteral("取消"), this);
    m_done = new QPushButton(QStringLiteral("完成"), this);
    for (QPushButton *button : {m_cancel, m_done}) {
        button->setFlat(true);
        button->setFont(ECGSCreatGoodsStyle::font(16));
        QPalette palette = button->palette();
        palette.setColor(QPalette::ButtonText, ECGSCreatGoodsStyle::theme("kMain_white"));
        button->setPalette(palette);
    }
    connect(m_cancel, &QPushButton::clicked, this, [this] { finish(false); });
    connect(m_done, &QPushButton::clicked, this, [this] { finish(true); });
    // A child widget does not follow its parent's size by itself; the filter passes the window's
    // resizes on to this page. The buttons are created before the geometry is set because
    // resizeEvent places them.
    window->installEventFilter(this);
    setGeometry(window->rect());
}

ECGSSquareCropController *ECGSSquareCropController::present(QWidget *from, const QImage &image, CropBlock done)
{
    QWidget *window = from ? from->window() : nullptr;
    if (!window || image.isNull())
        return nullptr;
    auto *page = new ECGSSquareCropController(window, image, std::move(done));
    squareCropShown() = page;
    page->show();
    page->raise();
    return page;
}

ECGSSquareCropController *ECGSSquareCropController::presented()
{
    return squareCropShown();
}

QImage ECGSSquareCropController::squareCrop(const QImage &image)
{
    const int side = qMin(image.width(), image.height());
    if (side <= 0)
        return QImage();
    // The surplus of the longer side is cut equally at both ends: 4000 x 3000 gives a 3000 square
    // from (500, 0), and 3000 x 4000 one from (0, 500).
    return image.copy((image.width() - side) / 2, (image.height() - side) / 2, side, side);
}

QRect ECGSSquareCropController::cropFrame() const
{
    const int side = width();
    // A page of 375 x 812 puts the frame at y = 218, as 437 / 2 is rounded down.
    return QRect(0, (height() - side) / 2, side, side);
}

void ECGSSquareCropController::finish(bool confirmed)
{
    // The page closes itself first; the answer then reaches a screen without it.
    CropBlock done = std::move(m_doneBlock);
    // Block and picture are held in locals because close() also schedules the page's deletion, and
    // the block may run code that outlasts it.
    const QImage cropped = confirmed ? squareCrop(m_image) : QImage();
    close();
    if (confirmed && done)
        done(cropped);
}

void ECGSSquareCropController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ECGSCreatGoodsStyle::kCropBackdropColor);
    const QRect frame = cropFrame();
    const QImage square = squareCrop(m_image);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(frame, square);
    painter.setPen(QPen(ECGSCreatGoodsStyle::theme("kMain_white"), 1));
    // A one-pixel outline drawn by drawRect reaches one pixel past the rectangle's right and
    // bottom edges; the adjustment keeps it inside the frame.
    painter.drawRect(frame.adjusted(0, 0, -1, -1));
}

void ECGSSquareCropController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    const int barY = height() - 60;
    m_cancel->setGeometry(15, barY, 80, 44);
    m_done->setGeometry(width() - 95, barY, 80, 44);
}

bool ECGSSquareCropController::eventFilter(QObject *watched, QEvent *event)
{
    // The event is only observed: the base call returns false, so the window still handles its own
    // resize.
    if (watched == parentWidget() && event->type() == QEvent::Resize)
        setGeometry(parentWidget()->rect());
    return QWidget::eventFilter(watched, event);
}

#include "moc_ECGSSquareCropController.cpp"
