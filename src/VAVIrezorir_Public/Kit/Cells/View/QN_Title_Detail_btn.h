#pragma once
// A title / value row with a small button at its right end that hands the value to the page
// (to copy a tracking number, or titled "查看物流" to open the logistics page). The value ends
// 5 points before the button, the button 15 from the edge. A passive view; owned by its table;
// GUI thread.

#include "QNBaseTableViewCell.h"

#include <QColor>

#include <functional>

class QLabel;
class QPushButton;

class QN_Title_Detail_btn : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kDefaultBtnWidth = 40;

    explicit QN_Title_Detail_btn(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);
    static QN_Title_Detail_btn *cellFromTableView(QNTableView *tableView);

    QString cellTitle() const { return m_cellTitle; }
    void setCellTitle(const QString &title);
    QString cellDetail() const { return m_cellDetail; }
    void setCellDetail(const QString &detail);
    QColor cellTitleColor() const { return m_cellTitleColor; }
    void setCellTitleColor(const QColor &color);
    QColor cellDetailColor() const { return m_cellDetailColor; }
    void setCellDetailColor(const QColor &color);
    QString btnTitle() const { return m_btnTitle; }
    void setBtnTitle(const QString &title);
    double btnWidth() const { return m_btnWidth; }
    // The button's width; the value then ends width + 20 from the row's right edge.
    void setBtnWidth(double width);
    std::function<void(const QString &)> btnActionBlock() const { return m_btnActionBlock; }
    void setBtnActionBlock(std::function<void(const QString &)> block) { m_btnActionBlock = std::move(block); }

    // The button's tap: the value to btnActionBlock, when set.
    void cellCopyAction();

    QLabel *cellTitleLabel() const { return m_titleLabel; }
    QLabel *cellDetaillabel() const { return m_detailLabel; }
    QPushButton *cellCopyButton() const { return m_button; }
    int cellDetaillabelRightCon() const { return m_detailRight; }
    int cellCopyWidthCon() const { return int(std::lround(m_btnWidth)); }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_detailLabel = nullptr;
    QPushButton *m_button = nullptr;
    QString m_cellTitle;
    QString m_cellDetail;
    QString m_btnTitle;
    QColor m_cellTitleColor;
    QColor m_cellDetailColor;
    double m_btnWidth = kDefaultBtnWidth;
    int m_detailRight = int(kDefaultBtnWidth) + 20;
    std::function<void(const QString &)> m_btnActionBlock;
};
