#pragma once
// The spacer that opens (20 high, top corners rounded) or closes (5 high, bottom corners
// rounded) a card; made as a closing spacer. GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

class ECStatisticsGuiderSpaceCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsGuiderSpaceCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    bool isTopSpace() const { return m_isTopSpace; }
    void setIsTopSpace(bool top);
    // The spacer's height: 20 opening, 5 closing.
    int spaceHeight() const;

private:
    bool m_isTopSpace = false;
};
