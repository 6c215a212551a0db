/*
 * Builds one thumbnail per picture and the two targets, then carries out the one that is tapped.
 * The constructor only prepares them; show() gives the targets to the base sheet and routes a tap
 * to shareAction(), which does the work, reports it as a toast and closes the sheet.
 */
#include "PZPImageShareSheet.h"

#include "PZPToast.h"
#include "PhotoAlbum.h"
#include "QNShareBgView.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>

namespace {
constexpr int kSheetThumbSide = 40;
constexpr int kSheetThumbGap = 8;
constexpr int kSheetThumbTop = 5;
} // namespace

PZPImageShareSheet::PZPImageShareSheet(const QList<QImage> &images, QWidget *parent)
    : QNShareController(parent)
    , m_images(images)
{
    setObjectName(QStringLiteral("PZPImageShareSheet"));
    // As many pictures as the strip holds; the targets act on all of them.
    int x = kSheetThumbGap * 2;
    for (const QImage &image : std::as_const(m_images)) {
        auto *thumb = new QLabel(topView());
        thumb->setFixedSize(kSheetThumbSide, kSheetThumbSide);
        thumb->setAlignment(Qt::AlignCenter);
        thumb->setPixmap(QPixmap::fromImage(image.scaled(thumb->size(), Qt::KeepAspectRatio, Qt::SmoothTransformation)));
        // Each thumbnail starts 40 + 8 points after the last: x is 16, 64, 112 and so on.
        thumb->move(x, kSheetThumbTop);
        x += kSheetThumbSide + kSheetThumbGap;
        m_thumbnails.append(thumb);
    }
    m_items = {QNShareItemModel::addItem(QStringLiteral("保存图片"), QStringLiteral("pzp_share_save"), SaveImages),
               QNShareItemModel::addItem(QStringLiteral("复制图片"), QStringLiteral("pzp_share_copy"), CopyImage)};
}

void PZPImageShareSheet::show()
{
    QNShareController::show();
    // The callback is kept by the background view, so it holds a guarded pointer and does nothing
    // once the sheet is gone.
    QPointer<PZPImageShareSheet> self(this);
    shareBGView()->shareSelectItemback = [self](const QNShareItemModel &item) {
        if (self)
            self->shareAction(item);
    };
    setShareItemViewUI(m_items, 1);
}

void PZPImageShareSheet::shareAction(const QNShareItemModel &item)
{
    if (item.shareType == SaveImages) {
        // With no pictures the result starts as false, so the failure text is shown.
        bool saved = !m_images.isEmpty();
        for (const QImage &image : std::as_const(m_images)) {
            QString error;
            // The write stands left of &&, so an earlier failure does not stop the remaining
            // pictures from being written; one failure is still enough for the failure text.
            saved = platform::PhotoAlbum::instance().writeImage(image, &error) && saved;
        }
        PZPToast::showText(saved ? QStringLiteral("已保存到手机相册") : QStringLiteral("保存失败"));
    } else if (item.shareType == CopyImage) {
        if (m_images.isEmpty()) {
            PZPToast::showText(QStringLiteral("没有可复制的图片"));
        } else {
            QGuiApplication::clipboard()->setImage(m_images.first());
            PZPToast::showText(QStringLiteral("已复制"));
        }
    }
    showAnimate(false);
}

#include "moc_PZPImageShareSheet.cpp"
