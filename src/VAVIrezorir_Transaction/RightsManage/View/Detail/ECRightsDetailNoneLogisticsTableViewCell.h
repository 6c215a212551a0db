#pragma once
// The return-logistics row of the after-sale detail while the case has no trace step: one line,
// "暂无物流信息" unless another text is given. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECRightsDetailNoneLogisticsTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRightsDetailNoneLogisticsTableViewCell(CellStyle style = CellStyle::Default,
                                                      const QString &reuseIdentifier = QString(),
                                                      QWidget *parent = nullptr);
    static ECRightsDetailNoneLogisticsTableViewCell *cellFromTableView(QNTableView *tableView);

    QLabel *logisticsTitleLabel() const { return m_logisticsTitleLabel; }
    void setUpLogisticsTitle(const QString &text);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_logisticsTitleLabel = nullptr;
};
