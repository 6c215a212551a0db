/*
 * Stacks a thumbnail strip over a table and keeps the widget's height equal to both together. New
 * records go to the strip as addresses and to a freshly made table as rows. When a cell reports a
 * loaded image, `reloadRow` reloads the table, sums the row heights again and then tells the
 * owner. The heights live in the shared records, where the cells write them and this view reads
 * them.
 */
#include "ECGSSelectDetailImages.h"

#include "ECGSCreatGoodsStyle.h"
#include "ECGSSelectDetailImagesCell.h"
#include "ECGSSelectImages.h"
#include "QNBaseTableViewCell.h"

#include <QPointer>

namespace {
constexpr double kDetailStripHeight = 85;
constexpr double kDetailUnloadedRow = 100;
} // namespace

ECGSSelectDetailImages::ECGSSelectDetailImages(const QRect &frame, QWidget *parent) : QWidget(parent)
{
    // Only the position of `frame` lasts: the resize below replaces its size with the screen width
    // by 85.
    setGeometry(frame);
    ECGSCreatGoodsStyle::paint(this, ECGSCreatGoodsStyle::theme("kMain_white"));
    m_selectImagesView = new ECGSSelectImages(this);
    m_selectImagesView->maxCount = 20;
    // The guarded pointer turns both strip callbacks into no-ops once this view is gone.
    QPointer<ECGSSelectDetailImages> self(this);
    m_selectImagesView->addButtonAction = [self] {
        if (self && self->choseNewImageBlock)
            self->choseNewImageBlock();
    };
    m_selectImagesView->selectImagesDeleateAction = [self](qint64 index) {
        if (self && self->detailImagesChangedAction)
            self->detailImagesChangedAction(index);
    };
    m_selectImagesView->setGeometry(0, 0, int(ECGSCreatGoodsStyle::screenWidth()), int(kDetailStripHeight));
    m_selectImagesView->show();
    resize(int(ECGSCreatGoodsStyle::screenWidth()), int(kDetailStripHeight));
    detailHeight = float(kDetailStripHeight);
    makeTable();
    m_imagesTableView->setGeometry(0, int(kDetailStripHeight), int(ECGSCreatGoodsStyle::screenWidth()), 100);
}

// The table is a child widget, so the QWidget base destroys it after this class's own members have
// gone. Detaching it here keeps it from asking a half-destroyed object for rows.
ECGSSelectDetailImages::~ECGSSelectDetailImages()
{
    if (m_imagesTableView) {
        m_imagesTableView->setDataSource(nullptr);
        m_imagesTableView->setDelegate(nullptr);
    }
}

// Replaces the table with a new one. The old one is detached first because `deleteLater` leaves it
// alive until the event loop runs. The new table has no useful geometry yet, so a caller must set
// it afterwards, as the constructor and `reloadSelfTotalHeight` do.
void ECGSSelectDetailImages::makeTable()
{
    if (m_imagesTableView) {
        m_imagesTableView->setDataSource(nullptr);
        m_imagesTableView->setDelegate(nullptr);
        m_imagesTableView->deleteLater();
    }
    m_imagesTableView = new QNTableView(QNTableView::Style::Plain, this);
    m_imagesTableView->setDataSource(this);
    m_imagesTableView->setDelegate(this);
    m_imagesTableView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ECGSCreatGoodsStyle::paint(m_imagesTableView->viewport(), ECGSCreatGoodsStyle::theme("kMain_white"));
    m_imagesTableView->show();
}

void ECGSSelectDetailImages::setDetailImages(const QList<ECGSCreatGoodsDetailPictureModelPtr> &images)
{
    if (images.isEmpty()) {
        reSetSelefTotalHeight();
        return;
    }
    m_imagesDataList = images;
    QStringList urls;
    // A null record still adds an empty address, so an index reported by the strip matches the
    // same position in the record list.
    for (const ECGSCreatGoodsDetailPictureModelPtr &record : images)
        urls.append(record ? record->urlStr : QString());
    m_selectImagesView->setSelectImages(urls);
    makeTable();
    m_imagesTableView->reloadData();
    reloadSelfTotalHeight();
}

// Collapses the view to the strip alone, with a table of height 0.
void ECGSSelectDetailImages::reSetSelefTotalHeight()
{
    detailHeight = float(kDetailStripHeight);
    m_imagesTableView->setGeometry(0, int(kDetailStripHeight), int(ECGSCreatGoodsStyle::screenWidth()), 0);
    resize(width(), int(kDetailStripHeight));
}

// Adds up the row heights and sizes table and view to match. Rows of 250.5 (loaded) and 100 (not
// loaded) give 350.5: the table becomes 351 high, `detailHeight` 435.5 and the widget 436.
// Rounding up keeps the last row from being cut.
void ECGSSelectDetailImages::reloadSelfTotalHeight()
{
    double sum = 0;
    for (const ECGSCreatGoodsDetailPictureModelPtr &record : std::as_const(m_imagesDataList)) {
        if (!record)
            continue;
        if (record->image.isNull())
            record->cellHeight = kDetailUnloadedRow;
        sum += record->cellHeight;
    }
    detailHeight = float(kDetailStripHeight + sum);
    m_imagesTableView->setGeometry(0, int(kDetailStripHeight), int(ECGSCreatGoodsStyle::screenWidth()), int(std::ceil(sum)));
    resize(width(), int(std::ceil(detailHeight)));
}

// Reloads the whole table whatever the path. `heightChanged` comes last, so the owner already
// reads the new `detailHeight` inside it.
void ECGSSelectDetailImages::reloadRow(const QNIndexPath &)
{
    m_imagesTableView->reloadData();
    reloadSelfTotalHeight();
    if (heightChanged)
        heightChanged();
}

int ECGSSelectDetailImages::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_imagesDataList.size());
}

QNTableViewCell *ECGSSelectDetailImages::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                        const QNIndexPath &indexPath)
{
    auto *cell = QNBaseTableViewCell::cellFromTableView<ECGSSelectDetailImagesCell>(tableView);
    cell->indexPath = indexPath;
    QPointer<ECGSSelectDetailImages> self(this);
    // Set before `fill`, which may start the load that ends in this call. A record that already
    // holds its image makes `fill` return early without reporting, so the reload does not trigger
    // itself again.
    cell->imagesCellHasLocded = [self](const ECGSCreatGoodsDetailPictureModelPtr &, const QNIndexPath &path) {
        if (self)
            self->reloadRow(path);
    };
    cell->fill(m_imagesDataList.value(indexPath.row));
    return cell;
}

// A row outside the list yields a null record and gets the fallback of 100, as does a record whose
// height is not set.
double ECGSSelectDetailImages::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    const ECGSCreatGoodsDetailPictureModelPtr record = m_imagesDataList.value(indexPath.row);
    return record && record->cellHeight > 0 ? record->cellHeight : kDetailUnloadedRow;
}

#include "moc_ECGSSelectDetailImages.cpp"
