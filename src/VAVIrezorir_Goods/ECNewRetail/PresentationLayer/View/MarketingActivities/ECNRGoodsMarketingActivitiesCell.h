#pragma once
// One row of the marketing activities tab: a section's title row ("线上营销" / "线下营销", bold,
// no arrow, no separator) or an activity row (its name, the arrow when it may be shared). The
// rows of a section read as one card: the title row's card has rounded top corners, the last
// row's rounded bottom corners, any other row square ones, set anew on every layout so a reused
// cell never keeps the corners of the row it showed before. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

#include <QString>

class PZImageView;
class QLabel;

class ECNRGoodsMarketingActivitiesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECNRGoodsMarketingActivitiesCell(CellStyle style = CellStyle::Default,
                                              const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QWidget *cellTopSepLine() const { return m_cellTopSepLine; }
    QLabel *cellTitleLabel() const { return m_cellTitleLabel; }
    PZImageView *cellArrowImageView() const { return m_cellArrowImageView; }
    QWidget *cornerView() const { return m_cornerView; }

    bool isFirst() const { return m_isFirst; }
    void setIsFirst(bool isFirst);
    bool isLast() const { return m_isLast; }
    void setIsLast(bool isLast);
    bool showArrow() const { return m_showArrow; }
    void setShowArrow(bool showArrow);
    QString firstTitle() const { return m_firstTitle; }
    void setFirstTitle(const QString &title);

    // The corners the card shows now (UIRectCorner bits; 0 square).
    unsigned roundedCorners() const { return m_roundedCorners; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutCard();

    QWidget *m_cornerView = nullptr;
    QWidget *m_cellTopSepLine = nullptr;
    QLabel *m_cellTitleLabel = nullptr;
    PZImageView *m_cellArrowImageView = nullptr;
    bool m_isFirst = false;
    bool m_isLast = false;
    bool m_showArrow = false;
    QString m_firstTitle;
    unsigned m_roundedCorners = 0;
};
