#pragma once
// One step of a visit in its bottom sheet: the clock time on the left, what the customer did on
// the right over as many lines as it needs. GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECCustomerDetailBehaviorRecordPopCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerDetailBehaviorRecordPopCell(CellStyle style = CellStyle::Default,
                                                   const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *leftTimeLabel() const { return m_leftTimeLabel; }
    QLabel *rightContentLabel() const { return m_rightContentLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutLabels();

    QLabel *m_leftTimeLabel = nullptr;
    QLabel *m_rightContentLabel = nullptr;
};
