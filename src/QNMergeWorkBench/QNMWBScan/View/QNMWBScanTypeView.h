#pragma once
// The strip of scan types at the foot of the camera page: one row of titles, the chosen one
// bold 20 and blue, its centre kept at the screen's centre (a tap on another title slides the
// row over 0.4 s). The user cannot scroll it. GUI thread; owns its items.

#include "QNMWBScanTypeModel.h"

#include <QList>
#include <QSizeF>
#include <QWidget>

#include <functional>

class QLabel;
class QNMWBScanViewCVCell;
class QVariantAnimation;

class QNMWBScanTypeView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kItemHeight = 60;
    static constexpr double kTitlePadding = 15;
    static constexpr int kSlideMs = 400;

    QNMWBScanTypeView(const QRect &frame, const QList<QNMWBScanTypeModel> &types, QWidget *parent = nullptr);
    ~QNMWBScanTypeView() override;

    const QList<QNMWBScanTypeModel> &types() const { return m_types; }
    void setTypes(const QList<QNMWBScanTypeModel> &types);
    std::function<void(const QNMWBScanTypeModel &model)> selectedBlock;

    // (measured width + 15, measured height) of `title` in the selected or the normal font.
    QSizeF calcSizeWithTitle(const QString &title, bool isSelected) const;
    // Where the row starts (the left content inset; the content offset is its negative).
    double contentX() const { return m_contentX; }
    QList<QNMWBScanViewCVCell *> cells() const { return m_cells; }
    void didSelectItemAtIndex(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void reloadData();
    void placeCells();
    double screenWidth() const;

    QList<QNMWBScanTypeModel> m_types;
    QList<QNMWBScanViewCVCell *> m_cells;
    QLabel *m_selectedMeasure = nullptr;
    QLabel *m_normalMeasure = nullptr;
    QVariantAnimation *m_slide = nullptr;
    double m_contentX = 0;
    bool m_laidOut = false;
};
