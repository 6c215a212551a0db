/*
 * Lays out a material's pictures or its video cover and works out how tall that area is. plan()
 * decides the kind, the entries and the height; heightForItem() and dataFill() both use it, so the
 * measured row and the filled one follow the same rules. The fill then places pooled picture
 * views, which are kept between rows. When a single picture or a cover has no known size, the area
 * starts with height 0 and learnPictureSize() loads it. The arriving size is stored on the media
 * record, the row's cached height is dropped and the table reloaded, after which plan() finds the
 * size.
 */
#include "ECMContentMaterialItemImagesView.h"

#include "ECMContentMaterialCellStyle.h"
#include "ECScreenAdapt.h"
#include "PZImageView.h"
#include "PZViewAnimation.h"
#include "QNImageAsset.h"
#include "QNImageLoader.h"
#include "QNLog.h"
#include "QNScreen.h"
#include "QNString.h"
#include "QNTableView.h"
#include "UIImageView_ECExtension.h"
#include "UIImageView_QNExtension.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPointer>
#include <QUrl>

namespace Style = ECMContentMaterialCellStyle;

namespace {
// The image loader's fade-in, in seconds.
constexpr double kAreaFadeInSeconds = 0.5;
// A picture of the area: fills its frame keeping the picture's proportions (the overflow is
// cropped), clipped to rounded corners, and reports a tap (press and release inside) with its
// slot.
class ECMContentMaterialPictureView : public PZImageView
{
public:
    explicit ECMContentMaterialPictureView(QWidget *parent)
        : PZImageView(parent)
    {
        // The corners outside the rounded clip, and the whole frame while there is no picture, are
        // left unpainted, so what lies behind has to be drawn first.
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        // The base view lets touches through; these pictures take taps.
        setAttribute(Qt::WA_TransparentForMouseEvents, false);
    }
    std::function<void()> tapped;

protected:
    void paintEvent(QPaintEvent *) override
    {
        const QImage shown = image();
        if (shown.isNull())
            return;
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        QPainterPath clip;
        clip.addRoundedRect(QRectF(rect()), Style::kPictureCornerRadius, Style::kPictureCornerRadius);
        painter.setClipPath(clip);
        const QSizeF box = QSizeF(size());
        // A square picture of 400 by 400 in a frame of 180 by 100 is drawn 180 by 180 from y =
        // -40, so 40 is cropped at the top and at the bottom.
        QSizeF drawn = QSizeF(shown.size()).scaled(box, Qt::KeepAspectRatioByExpanding);
        const QRectF target((box.width() - drawn.width()) / 2, (box.height() - drawn.height()) / 2, drawn.width(),
                            drawn.height());
        painter.drawImage(target, shown);
    }
    void mousePressEvent(QMouseEvent *event) override
    {
        // Pressing another button while the left one is held clears the flag, which cancels the
        // tap.
        m_pressed = event->button() == Qt::LeftButton;
        event->accept();
    }
    void mouseReleaseEvent(QMouseEvent *event) override
    {
        const bool inside = rect().contains(event->position().toPoint());
        const bool wasPressed = m_pressed;
        // Cleared before the callback runs, so one press gives at most one tap, and a release
        // outside the frame ends the press too.
        m_pressed = false;
        event->accept();
        if (wasPressed && inside && event->button() == Qt::LeftButton && tapped)
            tapped();
    }

private:
    bool m_pressed = false;
};

// The black, half-transparent rounded plate behind the play mark and the duration.
class ECMContentMaterialVideoBadge : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(Qt::NoPen);
        painter.setBrush(Style::videoBadgeBackground());
        painter.drawRoundedRect(QRectF(rect()), Style::kVideoBadgeRadius, Style::kVideoBadgeRadius);
    }
};

bool isAreaEmptyAddress(const QString &address)
{
    return QNString::isEmpty(QVariant(address));
}
} // namespace

ECMContentMaterialItemImagesView::ECMContentMaterialItemImagesView(QWidget *parent)
    : QWidget(parent)
{
    setAttribute(Qt::WA_NoSystemBackground);
}

// Up to three pictures share one row, four form a square of two by two, and five or more use three
// columns. A count of 0 gives 0 columns, which must not be divided by; plan() leaves before that
// for an empty list.
int ECMContentMaterialItemImagesView::getColumnCount(qsizetype count)
{
    if (count < 4)
        return int(count);
    if (count == 4)
        return 2;
    return 3;
}

// A third of the screen's width after margins and gaps, whatever the number of columns. It uses
// the screen and not this view's width, so a row can be measured before a view exists. A screen of
// 375 gives (375 - 41) / 3 = 111.33.
double ECMContentMaterialItemImagesView::getItemWidth()
{
    return (QNScreen::mainScreenWidth() - Style::kGridOuter) / 3.0;
}

QString ECMContentMaterialItemImagesView::pictureAddress(const ECMContentMaterialListItemModel &item,
                                                         const ECMContentMaterialItemMediaInfoModel &entry)
{
    return item.relatedGoodsType == 2 ? entry.picUrl : entry.coverPicUrl;
}

// Height that keeps the picture's proportions at the given width: 1080 by 1920 at a width of 180
// gives 320. The result 0 means the size is not known yet, and the fill takes it as the sign to
// load the picture. Note that a call may write a learned size to the entry.
double ECMContentMaterialItemImagesView::displayHeight(ECMContentMaterialItemMediaInfoModel &entry,
                                                       const QString &address, double width)
{
    // The record's size first (the server's, or one learned from the picture earlier), then the
    // picture when the loader holds it, which is then kept on the record: once a row has a
    // height it keeps it, whatever the loader's memory later holds or drops.
    if (!entry.hasUsableSize() && !isAreaEmptyAddress(address)) {
        const QImage held = QNImageLoader::shared()->cachedImage(QUrl(address));
        if (held.width() > 0 && held.height() > 0)
            entry.setLearnedSize(held.width(), held.height());
    }
    if (entry.hasUsableSize())
        return double(float(entry.heightValue()) / float(entry.widthValue())) * width;
    return 0;
}

// Turns a record into a layout without touching any view. Entries are the slots to draw; pictures
// keeps the whole list even when a video reduces the entries to its cover.
ECMContentMaterialItemImagesView::Plan ECMContentMaterialItemImagesView::plan(
    const ECMContentMaterialListItemModelPtr &item)
{
    Plan result;
    if (!item)
        return result;
    if (item->relatedGoodsType == 2) {
        // Here entries without an address are dropped, so slot numbers count the remaining entries
        // and not positions in linkDataList. The other branch drops only null records, and an
        // entry with an empty address keeps its place in the grid.
        for (const auto &entry : item->linkDataList) {
            if (entry && !isAreaEmptyAddress(entry->picUrl))
                result.entries.append(entry);
        }
    } else {
        for (const auto &entry : item->mediaList) {
            if (entry)
                result.entries.append(entry);
        }
    }
    if (result.entries.isEmpty())
        return result;
    // Copied before the video branch replaces the entries.
    result.pictures = result.entries;

    if (item->mediaType == 2) {
        // The video comes from the first media entry, whatever the picture list holds.
        const auto video = item->mediaList.value(0);
        if (!video) {
            result.entries.clear();
            return result; // a video material without its video: nothing to draw
        }
        result.kind = Kind::Video;
        result.entries = {video};
        result.width = ECRatioValue(Style::kVideoCoverWidth);
        result.height = displayHeight(*video, video->coverPicUrl, result.width);
    } else if (result.entries.size() == 1) {
        result.kind = Kind::Single;
        result.width = ECRatioValue(Style::kSinglePictureWidth);
        const auto &entry = result.entries.first();
        result.height = displayHeight(*entry, pictureAddress(*item, *entry), result.width);
    } else {
        result.kind = Kind::Grid;
        const int columns = getColumnCount(result.entries.size());
        // Division rounded up: five entries in three columns give (5 + 2) / 3 = 2 rows.
        const qsizetype rows = (result.entries.size() + columns - 1) / columns;
        const double w = getItemWidth();
        result.width = w;
        // Gaps lie only between rows. Two rows of 111.33 give 116.83 + 111.33 = 228.17, the same
        // value configMultipleImagesAreaView() reaches as the bottom of its last picture, so both
        // formulas must change together.
        result.height = double(rows - 1) * (w + Style::kGridGap) + w;
    }
    return result;
}

// Measures without a view and leaves the record's cellHeight alone, though plan() may store a size
// found in the loader's memory.
double ECMContentMaterialItemImagesView::heightForItem(const ECMContentMaterialListItemModelPtr &item)
{
    return std::max(0.0, plan(item).height);
}

// Grows the pool up to the requested slot and returns that view. Views are appended in slot order
// and not removed here, so each captured slot number stays equal to its view's index.
PZImageView *ECMContentMaterialItemImagesView::getImageViewWithTag(int tag)
{
    while (m_imageViews.size() <= tag) {
        const int slot = int(m_imageViews.size());
        auto *view = new ECMContentMaterialPictureView(this);
        view->setCursor(Qt::PointingHandCursor);
        view->tapped = [this, slot] { onTapImageViewAction(slot); };
        view->hide();
        m_imageViews.append(view);
    }
    return m_imageViews.at(tag);
}

QList<PZImageView *> ECMContentMaterialItemImagesView::shownImageViews() const
{
    return m_imageViews.mid(0, m_shownCount);
}

// The record is stored first because the layout methods read m_model to choose each entry's
// address. The height and the waiting flag are reset because the area may last have shown another
// row.
void ECMContentMaterialItemImagesView::dataFill(const ECMContentMaterialListItemModelPtr &item)
{
    m_model = item;
    m_areaHeight = 0;
    m_awaitsPictureSize = false;
    const Plan laidOut = plan(item);
    m_coverPicList = laidOut.pictures;
    configImagesAreaView(laidOut);
}

// The picture list is taken again because its entries belong to the new record; views, frames and
// loads stay as they are.
void ECMContentMaterialItemImagesView::keepItem(const ECMContentMaterialListItemModelPtr &item)
{
    m_model = item;
    m_coverPicList = plan(item).pictures;
}

// Each layout method must set m_shownCount, since the loop below hides the slots from that number
// on. A count left over from the last row would keep old pictures visible.
void ECMContentMaterialItemImagesView::configImagesAreaView(const Plan &laidOut)
{
    switch (laidOut.kind) {
    case Kind::Video:
        configVideoAreaView(laidOut);
        break;
    case Kind::Single:
        configSingleImageAreaView(laidOut);
        break;
    case Kind::Grid:
        configMultipleImagesAreaView(laidOut);
        break;
    case Kind::None:
        m_shownCount = 0;
        break;
    }
    // Slots the new layout does not use are hidden, not destroyed: the next row may need them.
    for (int i = m_shownCount; i < m_imageViews.size(); ++i)
        m_imageViews.at(i)->hide();
    // The badge is a child of slot 0, which single pictures and grids use as well, so it would
    // otherwise show on top of an ordinary picture.
    if (m_videoBadge)
        m_videoBadge->setVisible(laidOut.kind == Kind::Video);
}

namespace {
// Starts the view's load unless it already shows (or loads) that very address.
void areaLoad(PZImageView *view, const QString &address)
{
    // The address is brought to the fully encoded form before comparing, so that characters
    // needing escapes do not make equal addresses look different. An empty address does not count
    // as already shown and is passed on.
    if (UIImageView_QNExtension::currentURLString(view) == QUrl(address).toString(QUrl::FullyEncoded)
        && !address.isEmpty())
        return;
    // No placeholder while the picture or the cover loads.
    UIImageView_QNExtension::qn_setImageWithoutPlaceholder(view, address);
}
} // namespace

void ECMContentMaterialItemImagesView::configSingleImageAreaView(const Plan &laidOut)
{
    const auto &entry = laidOut.entries.first();
    const QString address = pictureAddress(*m_model, *entry);
    PZImageView *view = getImageViewWithTag(0);
    areaLoad(view, address);
    // With an unknown size the frame has the right width but height 0, until the reload that
    // follows the learned size.
    view->setGeometry(QRectF(Style::kSideMargin, 0, laidOut.width, std::max(0.0, laidOut.height)).toRect());
    view->show();
    m_shownCount = 1;
    m_areaHeight = std::max(0.0, laidOut.height);
    // Comes after the frame and m_areaHeight are set, so the area is in a complete state before
    // the size request starts.
    if (laidOut.height <= 0)
        learnPictureSize(view, entry, address, true, "图片");
}

void ECMContentMaterialItemImagesView::configMultipleImagesAreaView(const Plan &laidOut)
{
    const qsizetype count = laidOut.entries.size();
    const int columns = getColumnCount(count);
    const double w = laidOut.width;
    double bottom = 0;
    for (qsizetype i = 0; i < count; ++i) {
        const int column = int(i % columns);
        const int row = int(i / columns);
        // Each frame is computed from its column and row and rounded on its own, so rounding
        // errors do not add up. On a screen of 375 the columns start at 15, 131.83 and 248.67, and
        // the last one ends at 360, leaving the right margin of 15.
        const double x = Style::kSideMargin + column * (w + Style::kGridGap);
        const double y = row * (w + Style::kGridGap);
        PZImageView *view = getImageViewWithTag(int(i));
        const QString address = pictureAddress(*m_model, *laidOut.entries.at(i));
        const QString thumbnail = address.isEmpty()
                                      ? QString()
                                      : UIImageView_ECExtension::thumbnailURLString(address, QSizeF(100, 100), 70);
        // Compares with the thumbnail's address, not the picture's own. The check spares a reload
        // only while the size and quality given above produce the address that the call below
        // records on the view.
        if (thumbnail.isEmpty()
            || UIImageView_QNExtension::currentURLString(view) != QUrl(thumbnail).toString(QUrl::FullyEncoded))
            UIImageView_ECExtension::ec_setDefaultThumbnailWithURLString(view, address);
        view->setGeometry(QRectF(x, y, w, w).toRect());
        view->show();
        bottom = y + w;
    }
    m_shownCount = int(count);
    m_areaHeight = bottom;
}

void ECMContentMaterialItemImagesView::configVideoAreaView(const Plan &laidOut)
{
    const auto &entry = laidOut.entries.first();
    PZImageView *cover = getImageViewWithTag(0);
    areaLoad(cover, entry->coverPicUrl);
    const double height = std::max(0.0, laidOut.height);
    cover->setGeometry(QRectF(Style::kSideMargin, 0, laidOut.width, height).toRect());
    cover->show();
    m_shownCount = 1;
    m_areaHeight = height;

    // Built on the first video and reused later. Slot 0 is a safe parent for it because the pool
    // keeps that view. The badge and its labels ignore the mouse, so a tap on them still opens the
    // cover.
    if (!m_videoBadge) {
        m_videoBadge = new ECMContentMaterialVideoBadge(cover);
        m_playMark = new QLabel(m_videoBadge);
        m_playMark->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(
            QStringLiteral("ec_cm_video_play"), QSize(int(Style::kVideoBadgeHeight), int(Style::kVideoBadgeHeight)))));
        m_playMark->setScaledContents(true);
        m_playMark->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_durationLabel = new QLabel(m_videoBadge);
        m_durationLabel->setFont(Style::systemFont(Style::kVideoBadgeFontSize));
        Style::setTextColor(m_durationLabel, Style::videoBadgeText());
        m_durationLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_videoBadge->setAttribute(Qt::WA_TransparentForMouseEvents);
    }
    // The duration is in seconds and minutes are not split into hours: 75 shows as 01:15 and 3725
    // as 62:05. A negative value shows as 00:00.
    const qint64 duration = std::max<qint64>(0, entry->duration);
    m_durationLabel->setText(QString::asprintf("%02lld:%02lld", duration / 60, duration % 60));
    const int labelWidth = m_durationLabel->fontMetrics().horizontalAdvance(m_durationLabel->text());
    const int badgeHeight = int(Style::kVideoBadgeHeight);
    const int playLeft = int(Style::kVideoBadgePlayLeft);
    m_playMark->setGeometry(playLeft, 0, badgeHeight, badgeHeight);
    m_durationLabel->setGeometry(playLeft + badgeHeight, 0, labelWidth, badgeHeight);
    // The plate grows with the text: a label 30 wide gives 5 + 16 + 30 + 7 = 58. The label's width
    // therefore has to be measured after its text is set.
    m_videoBadge->setGeometry(int(Style::kVideoBadgeInset), int(Style::kVideoBadgeInset),
                              playLeft + badgeHeight + labelWidth + int(Style::kVideoBadgeRight), badgeHeight);
    m_videoBadge->show();
    m_videoBadge->raise();

    if (laidOut.height <= 0)
        learnPictureSize(cover, entry, entry->coverPicUrl, false, "视频");
}

// Loads a picture whose proportions are unknown and, when it arrives, has the row measured again.
// The loop ends by itself: after success the next fill finds a usable size, and after failure the
// mark on the entry stops another request.
void ECMContentMaterialItemImagesView::learnPictureSize(PZImageView *view,
                                                        const ECMContentMaterialItemMediaInfoModelPtr &entry,
                                                        const QString &address, bool thumbnail, const char *kindText)
{
    // One try per media record: a picture that failed stays marked, so refills of its row
    // (every table reload refills all visible rows) neither load it again nor ask for more
    // reloads.
    if (!entry || entry->isPictureLoadFailed || isAreaEmptyAddress(address))
        return;
    const ECMContentMaterialListItemModelPtr item = m_model;
    m_awaitsPictureSize = true;
    // The view and the area may be destroyed before the load ends, so the callback holds them
    // weakly and tests them before use. The record and the entry are captured too, so a size can
    // be stored even when the area is gone.
    QPointer<ECMContentMaterialItemImagesView> area(this);
    QPointer<PZImageView> picture(view);
    const QString kind = QString::fromUtf8(kindText);
    // The video cover's second load comes in with the loader's fade-in.
    const bool fadeIn = !thumbnail;
    auto arrived = [area, picture, item, entry, kind, fadeIn](const QImage &image, const QString &error) {
        if (fadeIn && picture && !image.isNull())
            PZViewAnimation::fade(picture, 0.0, 1.0, kAreaFadeInSeconds);
        const QRect frame = picture ? picture->geometry() : QRect();
        QNLog(QStringLiteral("%1 ID: %2, imageView.frame = {{%3, %4}, {%5, %6}}, from = %7")
                  .arg(kind, item ? item->ID : QString())
                  .arg(frame.x())
                  .arg(frame.y())
                  .arg(frame.width())
                  .arg(frame.height())
                  .arg(error.isEmpty() ? QStringLiteral("loader") : error));
        // Another fill's load (the row was refilled while this one ran) already settled it.
        if (entry->hasUsableSize())
            return;
        if (image.isNull() || image.width() <= 0 || image.height() <= 0) {
            entry->isPictureLoadFailed = true;
            return;
        }
        // Only the ratio of these two numbers matters to displayHeight(), so they need not be the
        // sizes the server would give.
        entry->setLearnedSize(image.width(), image.height());
        if (item)
            item->cellHeight = -1; // the row's measured height is stale now
        // Only the row this area still shows is refreshed; a row scrolled away (or a reused
        // area showing another item) takes the learned size at its next measuring.
        if (area && area->m_model == item)
            area->updateCell();
    };
    // A single picture is requested through its view as a thumbnail, with no placeholder. The
    // cover goes straight to the loader, so here the callback only fades the view and learns the
    // size.
    if (thumbnail) {
        UIImageView_ECExtension::ec_setThumbnailWithURLString(view, address, QImage(), std::move(arrived));
    } else {
        QNImageLoader::shared()->load(QUrl(address), this, std::move(arrived));
    }
}

// The index is the slot, which follows the order of the plan's entries; for a video it is 0,
// whatever the length of the picture list.
void ECMContentMaterialItemImagesView::onTapImageViewAction(int index)
{
    if (onTapImageViewBlock)
        onTapImageViewBlock(m_model, index);
}

// Looks up the chain of parents for the table, since the area sits inside a cell. Nothing happens
// outside a table or when the row is not visible. indexPath must name the current row, or the
// visibility test looks at the wrong one.
void ECMContentMaterialItemImagesView::updateCell()
{
    QWidget *parent = parentWidget();
    while (parent && !qobject_cast<QNTableView *>(parent))
        parent = parent->parentWidget();
    auto *table = qobject_cast<QNTableView *>(parent);
    if (!table || !table->indexPathsForVisibleRows().contains(indexPath))
        return;
    // Reloading makes the table ask for heights again, which a new frame for this view alone would
    // not do.
    table->reloadData();
}

#include "moc_ECMContentMaterialItemImagesView.cpp"
