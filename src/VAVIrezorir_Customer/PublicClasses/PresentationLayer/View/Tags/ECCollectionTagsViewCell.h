#pragma once
// One pill of the tag cloud, laid out and filled for a tag record and painted by the cloud's
// rows (the cloud draws its pills instead of keeping a widget per tag, so a cloud of hundreds of
// tags stays cheap). The title sits 10 points from the left, centred, 18 high, ending 30 points
// before the right edge when the tag has values (its arrow shows there) and 10 when it has
// none; each fill lays it out anew, so a reused pill follows its current record. Chosen:
// "ECC_Filiter_More_Sel", primary text on light blue; else "ECC_Filiter_More_Arrow", the
// unchosen text colour on light grey. A value; GUI thread for painting.

#include "ECCTagsPageListModel.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>

class QPainter;

class ECCollectionTagsViewCell
{
public:
    ECCollectionTagsViewCell();

    // The pill's place (in the painter's coordinates); the fill lays the parts out in it.
    QRectF frame() const { return m_frame; }
    void setFrame(const QRectF &frame);
    void setValueWithModel(const ECCTagsPageListModelPtr &model);

    // What the title label shows.
    QString titleText() const { return m_titleText; }
    QRectF titleFrame() const { return m_titleFrame; }
    QColor titleColor() const { return m_titleColor; }
    QFont titleFont() const { return m_titleFont; }
    // The arrow (selectedImageView).
    bool showsSelectedImage() const { return m_showsImage; }
    QString selectedImageName() const { return m_imageName; }
    QRectF selectedImageFrame() const { return m_imageFrame; }
    QColor backgroundColor() const { return m_backgroundColor; }
    double cornerRadius() const;

    void paint(QPainter *painter) const;

private:
    void layoutParts();

    QRectF m_frame;
    QString m_titleText;
    QRectF m_titleFrame;
    QColor m_titleColor;
    QFont m_titleFont;
    bool m_showsImage = false;
    QString m_imageName;
    QRectF m_imageFrame;
    QColor m_backgroundColor;
};
