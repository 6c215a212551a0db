#pragma once
// One receipt extension on the history sheet's timeline: a dot with a line above and below it,
// the time and the text. The first row is drawn in the theme colour, every other row in light
// grey; the line leaving the first dot stays in the theme colour. GUI thread; owned by its table.

#include "ECExtendTrackingListModel.h"
#include "ECOrderRecordTimelineCell.h"
#include "ECOrderDetailCellsStyle.h"

class ECExtendedTrackingListCell : public ECOrderRecordTimelineCell
{
    Q_OBJECT
public:
    static constexpr const char *kGreyHex = ECOrderDetailCellsStyle::kExtendedTrackingGreyHex;

    explicit ECExtendedTrackingListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    void setIndexPath(const QNIndexPath &indexPath) override;
    void changeTopHightColor(bool highlighted) override;
    void fill(const ECExtendTrackingListModel &record);
    // The row's height for `record` at the table's `width`.
    static double heightForRecord(const ECExtendTrackingListModel &record, double width);

protected:
    void layoutViews() override;
};
