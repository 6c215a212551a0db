#pragma once
// The media part of a material card: one picture, a grid of square thumbnails, or a video cover
// with its play mark and duration. The single picture's and the cover's height follows from the
// media's size: the one on the media record (sent by the server, or learned from the picture
// and then kept there, so a row's height never moves once known), else the picture's own when
// the image loader holds it in memory (learned at once). Without either the height is 0 and the
// picture is loaded once to learn it; the row is then refreshed while it is visible. A failed
// load is marked on the media record and never asks for a refresh again.
//
// Picture views are made once per slot and kept across fills (a reused row only changes their
// frames and addresses). GUI thread; owned by its cell.

#include "ECMContentMaterialItemMediaInfoModel.h"
#include "ECMContentMaterialListItemModel.h"
#include "QNIndexPath.h"

#include <QList>
#include <QWidget>

#include <functional>

class PZImageView;
class QLabel;

class ECMContentMaterialItemImagesView : public QWidget
{
    Q_OBJECT
public:
    explicit ECMContentMaterialItemImagesView(QWidget *parent = nullptr);

    using TapBlock = std::function<void(const ECMContentMaterialListItemModelPtr &item, qint64 index)>;

    const ECMContentMaterialListItemModelPtr &model() const { return m_model; }
    // The entries laid out as pictures by the last fill.
    const QList<ECMContentMaterialItemMediaInfoModelPtr> &coverPicList() const { return m_coverPicList; }
    QNIndexPath indexPath;
    TapBlock onTapImageViewBlock;

    // Lays the area out for `item`; its height is then areaHeight().
    void dataFill(const ECMContentMaterialListItemModelPtr &item);
    // Takes `item` (equal to the one shown, media entries included) without laying out anew:
    // the picture list and the events then carry its entries.
    void keepItem(const ECMContentMaterialListItemModelPtr &item);
    // The last fill loads a picture to learn its size, whose answer refreshes the row it was
    // for: the area must be filled again for another record.
    bool awaitsPictureSize() const { return m_awaitsPictureSize; }
    double areaHeight() const { return m_areaHeight; }
    // Reloads the nearest table when it shows this area's row.
    void updateCell();

    // The height the area takes for `item`, by the same rules as the fill, without a view.
    static double heightForItem(const ECMContentMaterialListItemModelPtr &item);
    // Columns of the grid for `count` pictures: the count below 4, 2 for 4, else 3.
    static int getColumnCount(qsizetype count);
    // The grid's square side: a third of the screen width less margins and gaps.
    static double getItemWidth();

    // The picture view of a slot (made when missing); slot 0 is also the single picture and
    // the video cover.
    PZImageView *getImageViewWithTag(int tag);
    // The picture views the last fill shows, in media order.
    QList<PZImageView *> shownImageViews() const;
    QWidget *videoBadge() const { return m_videoBadge; }
    QLabel *durationLabel() const { return m_durationLabel; }

private:
    enum class Kind { None, Single, Grid, Video };
    // What a fill lays out, worked out from the item alone.
    struct Plan
    {
        Kind kind = Kind::None;
        QList<ECMContentMaterialItemMediaInfoModelPtr> pictures; // the picture list (coverPicList)
        QList<ECMContentMaterialItemMediaInfoModelPtr> entries; // what is drawn
        double height = 0;
        double width = 0; // single picture and video cover
    };
    static Plan plan(const ECMContentMaterialListItemModelPtr &item);
    // Address of a picture of the single layout or the grid.
    static QString pictureAddress(const ECMContentMaterialListItemModel &item,
                                  const ECMContentMaterialItemMediaInfoModel &entry);
    static double displayHeight(ECMContentMaterialItemMediaInfoModel &entry, const QString &address, double width);

    void configImagesAreaView(const Plan &plan);
    void configSingleImageAreaView(const Plan &plan);
    void configMultipleImagesAreaView(const Plan &plan);
    void configVideoAreaView(const Plan &plan);
    // Loads the picture once more to learn its size; the answer refreshes the row.
    void learnPictureSize(PZImageView *view, const ECMContentMaterialItemMediaInfoModelPtr &entry,
                          const QString &address, bool thumbnail, const char *kindText);
    void onTapImageViewAction(int index);

    ECMContentMaterialListItemModelPtr m_model;
    QList<ECMContentMaterialItemMediaInfoModelPtr> m_coverPicList;
    QList<PZImageView *> m_imageViews;
    int m_shownCount = 0;
    double m_areaHeight = 0;
    bool m_awaitsPictureSize = false;
    QWidget *m_videoBadge = nullptr;
    QLabel *m_playMark = nullptr;
    QLabel *m_durationLabel = nullptr;
};
