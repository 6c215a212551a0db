#pragma once
// The delivery-time row of the settlement's delivery module: "配送时间", a red asterisk when a
// time must be chosen, the chosen time (empty until one is) and an arrow. The tap belongs to
// the module. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECSettlementDistributionTimeCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDistributionTimeCell(CellStyle style = CellStyle::Default,
                                                          const QString &reuseIdentifier = QString(),
                                                          QWidget *parent = nullptr);

    QWidget *topView() const { return m_topView; }
    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QLabel *requireLabel() const { return m_requireLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QLabel *rightArrow() const { return m_rightArrow; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QWidget *m_topView = nullptr;
    QLabel *m_leftTitleLabel = nullptr;
    QLabel *m_requireLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QLabel *m_rightArrow = nullptr;
};
