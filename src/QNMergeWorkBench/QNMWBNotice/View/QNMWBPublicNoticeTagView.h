#pragma once
// The tags of an announcement: a row of small blue labels, drawn in the chip bar's selected
// style, 8 apart, without a hairline, taps or scrolling. GUI thread.

#include "QNMWBPublicMenuBar.h"

class QNMWBPublicNoticeTagView : public QNMWBPublicMenuBar
{
    Q_OBJECT
public:
    explicit QNMWBPublicNoticeTagView(QWidget *parent = nullptr);

protected:
    void setUp() override;
    bool isNeedLine() const override { return false; }
    QMargins getCollectionViewEdges() const override { return {0, 0, 0, 0}; }
    // Left and right widen each tag; 2.5 above and below fit the text in the 18-point strip.
    QMargins getItemEdges() const override { return {4, 2, 4, 2}; }
    double getCollectionViewHeight() const override { return 18; }
    void handleWithItemForIndexPath(int index, const QNMWBPublicMenuBarModel &model,
                                    QNMWBPublicMenuBarCVCell *cell) override;
};
