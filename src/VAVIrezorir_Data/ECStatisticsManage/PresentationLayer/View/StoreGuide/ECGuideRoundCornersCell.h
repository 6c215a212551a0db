#pragma once
// A row of a guide performance card: paints the card's light ground inset from the table's
// edges, with the top corners rounded on the card's first row and the bottom ones on its last
// (all four on a row that is both; none on a row between). Every assignment of isFirst and
// isLast decides anew, so a reused row carries nothing over. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class ECGuideRoundCornersCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECGuideRoundCornersCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    bool isFirst() const { return m_isFirst; }
    void setIsFirst(bool first);
    bool isLast() const { return m_isLast; }
    void setIsLast(bool last);

    enum RoundedCorner { TopLeft = 1, TopRight = 2, BottomLeft = 4, BottomRight = 8 };
    // Which corners the card's ground is rounded at (RoundedCorner bits).
    int roundedCorners() const;
    // The card's ground in the cell.
    QRect cardRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;
    // Whether the row paints a card ground at all.
    virtual bool hasCard() const { return true; }
    // isFirst or isLast changed.
    virtual void cardEndsChanged() {}

private:
    bool m_isFirst = false;
    bool m_isLast = false;
};
