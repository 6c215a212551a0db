#pragma once
// A row of the guides' ranking card, or its column header: one of eight layouts picked by the
// store setting (0 target and commission, 1 commission, 2 target, other neither) and the row
// kind, each with its own reuse identifier. A guide row shows the rank badge (medals for 1 to
// 3, "04"…"09", then the number), the name, the performance and, where the store pays it, the
// commission; the separator hides on the card's last row. GUI thread; owned by its table.

#include "ECGuideRoundCornersCell.h"

#include <QString>

class QLabel;
class QNButton;
class QNTableView;

class ECStatisticsResultsCell : public ECGuideRoundCornersCell
{
    Q_OBJECT
public:
    explicit ECStatisticsResultsCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    // cellType 0 a guide row, any other the column header.
    static ECStatisticsResultsCell *cellFromTableView(QNTableView *tableView, quint64 cellType, quint64 shopType,
                                                      const QString &currencyName);
    static QString getRid(quint64 cellType, quint64 shopType);
    static int getNibIndex(quint64 cellType, quint64 shopType);
    // The badge of rank n: a medal picture name (empty for none) and the title.
    static QString medalOf(qint64 rank);
    static QString badgeTitle(qint64 rank);

    quint64 shopType() const { return m_shopType; }
    bool isHeaderRow() const { return m_header; }
    QNButton *userBtn() const { return m_badge; }
    QLabel *userNameLabel() const { return m_name; }
    QLabel *userSalesPerformance() const { return m_sales; }
    QLabel *userBonusLabel() const { return m_bonus; }
    QLabel *targetLabel() const { return m_targetLabel; }
    QLabel *targetLabel2() const { return m_targetLabel2; }
    QWidget *userCellSepLineView() const { return m_sep; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    void cardEndsChanged() override { layoutParts(); }

private:
    void setUp(bool header, quint64 shopType, const QString &currencyName);
    void layoutParts();
    bool showsBonus() const { return m_shopType == 0 || m_shopType == 1; }

    quint64 m_shopType = 3;
    bool m_header = false;
    QNButton *m_badge = nullptr;
    QLabel *m_name = nullptr;
    QLabel *m_sales = nullptr;
    QLabel *m_bonus = nullptr;
    QLabel *m_targetLabel = nullptr;
    QLabel *m_targetLabel2 = nullptr;
    QWidget *m_sep = nullptr;
};
