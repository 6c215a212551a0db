#pragma once
// One freight-insurance state on the sheet's timeline: a dot with lines above and below, the
// state's name, its time and description, and a separator. The first entry stands out (theme
// colour, or the warning colour for the states "460" and "230"); later entries are grey with
// black names. GUI thread; owned by its table.

#include "ECFreightInsuranceListModel.h"
#include "ECOrderRecordTimelineCell.h"
#include "ECOrderDetailCellsStyle.h"

class ECFreightInsuranceListCell : public ECOrderRecordTimelineCell
{
    Q_OBJECT
public:
    static constexpr const char *kLineHex = ECOrderDetailCellsStyle::kFreightInsuranceLineHex;
    static constexpr double kMinimumHeight = 92.5;
    static constexpr double kBaseHeight = 55;

    explicit ECFreightInsuranceListCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                        QWidget *parent = nullptr);

    QLabel *statusLabel() const { return m_statusLabel; }
    QWidget *bottomLineView() const { return m_bottomLineView; }

    // The row height for `entry` on a screen `screenWidth` wide.
    static double heightWithModel(const ECFreightInsuranceListModel &entry, double screenWidth);

    void changeTopHightColor(bool highlighted) override;
    void fill(const ECFreightInsuranceListModel &entry);

protected:
    void layoutViews() override;

private:
    QLabel *m_statusLabel = nullptr;
    QWidget *m_bottomLineView = nullptr;
};
