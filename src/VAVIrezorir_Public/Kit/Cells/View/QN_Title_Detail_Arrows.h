#pragma once
// The common title / value / arrow row of the e-commerce detail pages: the title on the left
// (titleWidth wide), the value on the right (40 points from the edge with the disclosure arrow,
// 15 without), an optional required mark before the title and an optional bottom line. The
// first and last rows of a group have 26 points above / below the texts instead of 16. Filled
// from a key/value row (title, value, bottom line, the copy menu for "copy" rows) or by the page
// through the setters. A passive view: the owning page fills it and handles taps. Owned by its
// table; GUI thread.

#include "QNBaseTableViewCell.h"
#include "QNCommonCellModel.h"

#include <QColor>

class QLabel;

class QN_Title_Detail_Arrows : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kDetailRightWithArrow = 40;
    static constexpr int kDetailRightWithoutArrow = 15;
    static constexpr int kSpacingEdge = 26;
    static constexpr int kSpacingInner = 16;

    explicit QN_Title_Detail_Arrows(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                    QWidget *parent = nullptr);

    // A reused row of the table (identifier: the class name), else a new one.
    static QN_Title_Detail_Arrows *cellFromTableView(QNTableView *tableView);

    using QNBaseTableViewCell::setBaseModel;
    // Title, value, bottom line and the copy menu from a key/value row; a null row changes nothing.
    void setBaseModel(const QNCommonCellModelPtr &model);

    QString cellTitle() const { return m_cellTitle; }
    void setCellTitle(const QString &title);
    QString cellDetail() const { return m_cellDetail; }
    void setCellDetail(const QString &detail);
    QColor cellTitleColor() const { return m_cellTitleColor; }
    void setCellTitleColor(const QColor &color);
    QColor cellDetailColor() const { return m_cellDetailColor; }
    void setCellDetailColor(const QColor &color);
    bool showBottomLine() const { return m_showBottomLine; }
    void setShowBottomLine(bool show);
    bool showArrows() const { return m_showArrows; }
    void setShowArrows(bool show);
    bool hiddenArrowsImage() const { return m_hiddenArrowsImage; }
    void setHiddenArrowsImage(bool hidden);
    bool isFirst() const { return m_isFirst; }
    void setIsFirst(bool first);
    bool isLast() const { return m_isLast; }
    void setIsLast(bool last);
    bool isMust() const { return m_isMust; }
    void setIsMust(bool must);
    double titleWidth() const { return m_titleWidth; }
    void setTitleWidth(double width);

    QLabel *cellTitleLabel() const { return m_titleLabel; }
    QLabel *cellDetaillabel() const { return m_detailLabel; }
    QLabel *cellMustLabel() const { return m_mustLabel; }
    QLabel *cellArrowsImageview() const { return m_arrow; }
    QWidget *cellBottomLine() const { return m_bottomLine; }
    // The distance of the value's right edge from the row's right edge.
    int cellDetaillabelRightCon() const { return m_detailRight; }
    int cellTopCon() const { return m_topCon; }
    int cellBottomCon() const { return m_bottomCon; }
    // The widest the value may grow before it shrinks its font.
    int detailPreferredMaxLayoutWidth() const { return m_detailMaxWidth; }

protected:
    // The rich-text variant shows the value as simple markup.
    QN_Title_Detail_Arrows(bool richDetail, CellStyle style, const QString &reuseIdentifier, QWidget *parent);
    void resizeEvent(QResizeEvent *event) override;

private:
    void build(bool richDetail);
    void layoutParts();
    void fitDetailFont();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QLabel *m_mustLabel = nullptr;
    QLabel *m_arrow = nullptr;
    QWidget *m_bottomLine = nullptr;
    QString m_cellTitle;
    QString m_cellDetail;
    QColor m_cellTitleColor;
    QColor m_cellDetailColor;
    bool m_richDetail = false;
    bool m_showBottomLine = false;
    bool m_showArrows = false;
    bool m_hiddenArrowsImage = false;
    bool m_isFirst = false;
    bool m_isLast = false;
    bool m_isMust = false;
    double m_titleWidth = 100;
    int m_detailRight = kDetailRightWithoutArrow;
    int m_topCon = kSpacingInner;
    int m_bottomCon = kSpacingInner;
    int m_detailMaxWidth = 0;
};

// The same row with the value drawn from simple markup (font colours), right-aligned in the
// 15-point system font.
class QN_Title_H5Detail_Arrows : public QN_Title_Detail_Arrows
{
    Q_OBJECT
public:
    explicit QN_Title_H5Detail_Arrows(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                      QWidget *parent = nullptr);
    static QN_Title_H5Detail_Arrows *cellFromTableView(QNTableView *tableView);
};
