#pragma once
// The patient's disease pictures of a prescription: a title and a grid of 40-point picture
// buttons, four to a row, each row filled from the right edge leftwards. A tap on a picture
// tells the delegate its index. Pictures load without the disk cache and keep the placeholder
// when they fail. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

#include <QList>
#include <QPointer>
#include <QStringList>

class QLabel;
class QPushButton;
class ECPrescriptionsImagesCell;

class ECPrescriptionsImagesCellDelegate
{
public:
    virtual ~ECPrescriptionsImagesCellDelegate() = default;
    virtual void imagesCellAction(ECPrescriptionsImagesCell *cell, int index, const QStringList &images)
    {
        Q_UNUSED(cell);
        Q_UNUSED(index);
        Q_UNUSED(images);
    }
};

class ECPrescriptionsImagesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECPrescriptionsImagesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                       QWidget *parent = nullptr);

    QWidget *imageBgView() const { return m_imageBgView; }
    // The picture area's height (rows × 50 − 10; 0 without pictures).
    double imageBgViewHeighCOn() const { return m_imageBgViewHeight; }
    QLabel *titlLabel() const { return m_titlLabel; }
    ECPrescriptionsImagesCellDelegate *delegate = nullptr;

    QStringList diseaseImgs() const { return m_diseaseImgs; }
    // Rebuilds the picture buttons.
    void setDiseaseImgs(const QStringList &images);
    // The picture buttons by index (tag).
    QList<QPushButton *> imageButtons() const { return m_buttons; }
    void imageAction(QPushButton *button);

    // The cell's height for `count` pictures.
    static double heightForCount(int count);
    // The area width W pictures are laid out in.
    static double areaWidth();
    // The place of picture `index` inside the area.
    static QRectF frameOfImage(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCell();

    QLabel *m_titlLabel = nullptr;
    QWidget *m_imageBgView = nullptr;
    double m_imageBgViewHeight = 0;
    QStringList m_diseaseImgs;
    QList<QPushButton *> m_buttons;
};
