/*
 * Shows a record's image at once if the record has it, and otherwise loads it behind a
 * placeholder. `fill` starts the load and holds its ticket; `imageArrived` stores image and height
 * in the record before it calls back. As cells are reused, a pending load is cancelled on refill
 * and on destruction.
 */
#include "ECGSSelectDetailImagesCell.h"

#include "ECGSCreatGoodsStyle.h"
#include "PZImageView.h"
#include "QNImageLoader.h"
#include "QNString.h"
#include "UIImageView_QNExtension.h"

#include <QPointer>
#include <QUrl>

ECGSSelectDetailImagesCell::ECGSSelectDetailImagesCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    m_imageView = new PZImageView(contentView());
}

ECGSSelectDetailImagesCell::~ECGSSelectDetailImagesCell()
{
    if (m_ticket)
        QNImageLoader::shared()->cancel(m_ticket);
}

// On a screen 375 wide, an image of 750 × 1000 gives 375 × 1000 / 750 = 500. A null image or zero
// width returns 100, which also avoids dividing by zero.
float ECGSSelectDetailImagesCell::restImageUseHeight(const QImage &image)
{
    if (image.isNull() || image.width() <= 0)
        return 100;
    return float(ECGSCreatGoodsStyle::screenWidth() * image.height() / image.width());
}

void ECGSSelectDetailImagesCell::fill(const ECGSCreatGoodsDetailPictureModelPtr &record)
{
    // Must precede the change of record: the ticket belongs to the row this cell showed before.
    if (m_ticket) {
        QNImageLoader::shared()->cancel(m_ticket);
        m_ticket = 0;
    }
    m_record = record;
    if (!record)
        return;
    // The placeholder whole in the row; a loaded picture fills its row (the row takes its ratio).
    m_imageView->setContentMode(PZImageView::ContentMode::ScaleAspectFit);
    if (!record->image.isNull()) {
        m_imageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
        m_imageView->setImage(record->image);
        return;
    }
    if (QNString::isEmpty(QVariant(record->urlStr)))
        return;
    m_imageView->setImage(UIImageView_QNExtension::defaultPlaceholder());
    QPointer<ECGSSelectDetailImagesCell> self(this);
    const ECGSCreatGoodsDetailPictureModelPtr asked = record;
    m_ticket = QNImageLoader::shared()->load(QUrl(record->urlStr), this, [self, asked](const QImage &image, const QString &) {
        // A result is dropped when the cell has gone or now shows another record, so a late image
        // can't land in the wrong row.
        if (!self || self->m_record != asked)
            return;
        self->m_ticket = 0;
        if (!image.isNull())
            self->imageArrived(image);
    });
}

// Needs a non-null `m_record`. The callback stays last because the table's owner reads the
// record's image and height while handling it.
void ECGSSelectDetailImagesCell::imageArrived(const QImage &image)
{
    m_record->image = image;
    m_imageView->setContentMode(PZImageView::ContentMode::ScaleAspectFill);
    m_imageView->setImage(image);
    m_record->cellHeight = restImageUseHeight(image);
    if (imagesCellHasLocded)
        imagesCellHasLocded(m_record, indexPath);
}

void ECGSSelectDetailImagesCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    m_imageView->setGeometry(contentView()->rect());
}

#include "moc_ECGSSelectDetailImagesCell.cpp"
