#pragma once
// The common title / value / arrow row of the e-commerce detail pages: the title on the left,
// the value on the right (40 points from the edge with the disclosure arrow, 15 without), an
// optional bottom line. A passive view: the owning page fills it and handles taps. Owned by
// its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QColor>

class QLabel;

class QN_Title_Detail_Arrows : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kDetailRightWithArrow = 40;
    static constexpr int kDetailRightWithoutArrow = 15;

    explicit QN_Title_Detail_Arrows(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    // A reused row of the table (identifier: the class name), else a new one.
    static QN_Title_Detail_Arrows *cellFromTableView(QNTableView *tableView);

    QString cellTitle() const { return m_cellTitle; }
    void setCellTitle(const QString &title);
    QString cellDetail() const { return m_cellDetail; }
    void setCellDetail(const QString &detail);
    QColor cellDetailColor() const { return m_cellDetailColor; }
    void setCellDetailColor(const QColor &color);
    bool showBottomLine() const { return m_showBottomLine; }
    void setShowBottomLine(bool show);
    bool showArrows() const { return m_showArrows; }
    void setShowArrows(bool show);

    QLabel *cellTitleLabel() const { return m_titleLabel; }
    QLabel *cellDetaillabel() const { return m_detailLabel; }
    QLabel *cellArrowsImageview() const { return m_arrow; }
    QWidget *cellBottomLine() const { return m_bottomLine; }
    // The distance of the value's right edge from the row's right edge.
    int cellDetaillabelRightCon() const { return m_detailRight; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QWidget *m_bottomLine = nullptr;
    QString m_cellTitle;
    QString m_cellDetail;
    QColor m_cellDetailColor;
    bool m_showBottomLine = false;
    bool m_showArrows = false;
    int m_detailRight = kDetailRightWithoutArrow;
};
