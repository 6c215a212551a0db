#pragma once
// One running suit in the promotion list: the kind and name, the end time, the goods count and
// up to five goods pictures (a sixth "more" tile when the suit lists five or more). Tiles are
// kept and reused across fillings. GUI thread; owned by its table, reused by class name.

#include "QNBaseTableViewCell.h"

#include <QList>

class PZImageView;
class QLabel;

class ECPromotionListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kRowHeight = 137;

    explicit ECPromotionListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *endTimeLabel() const { return m_endTimeLabel; }
    QLabel *countLabel() const { return m_countLabel; }
    QWidget *imageAreas() const { return m_imageAreas; }
    // The tiles shown now, in order.
    QList<PZImageView *> visibleTiles() const;
    // The side of one tile on a screen `screenWidth` wide.
    static double tileSide(double screenWidth);
    // The row's height: title, end time, then the pictures (if any) and the bottom margin.
    static double heightForRow(bool hasPictures, double screenWidth);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *createImageViewFromTag(int tag);
    void layoutRow();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_endTimeLabel = nullptr;
    QLabel *m_countLabel = nullptr;
    QWidget *m_imageAreas = nullptr;
    QList<PZImageView *> m_tiles;
    int m_tileCount = 0;
};
