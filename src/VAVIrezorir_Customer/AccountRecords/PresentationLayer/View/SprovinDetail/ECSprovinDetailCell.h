#pragma once
// The performance of one invited promoter, shown when its section is unfolded: eight figures in
// two columns. Plain text. GUI thread; owned by its table.

#include "ECSprovinDetailDataModel.h"
#include "QNBaseTableViewCell.h"

class QLabel;

class ECSprovinDetailCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECSprovinDetailCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                 QWidget *parent = nullptr);

    QLabel *integralLabel() const { return m_labels.at(0); }
    QLabel *balanceLabel() const { return m_labels.at(1); }
    QLabel *payVisitorsLabel() const { return m_labels.at(2); }
    QLabel *payAmountLabel() const { return m_labels.at(3); }
    QLabel *receivableAmountLabel() const { return m_labels.at(4); }
    QLabel *orderPriceLabel() const { return m_labels.at(5); }
    QLabel *activistAmountLabel() const { return m_labels.at(6); }
    QLabel *rightsOrdersLabel() const { return m_labels.at(7); }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QList<QLabel *> m_labels;
};
