#pragma once
// The row of the commission records: an income record (order number, commission, time, status
// and one line per after-sale deduction) or a settlement record (settlement number, amount and
// outcome, the failure reason when one is given). The fill writes the row's height into the
// record: 84 for a bare record, 73.5 more per deduction, 30 plus the reason's text for a reason.
// A record without either number shows an empty card, 84 high. GUI thread.

#include "ECGuideRewardRecordModel.h"
#include "QNBaseTableViewCell.h"

#include <QList>

class ECGuideRewardCellDetailView;
class QLabel;

class ECGuideRewardCommissionCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kBaseHeight = 84;
    static constexpr double kReasonExtra = 30;

    Q_INVOKABLE explicit ECGuideRewardCommissionCell(CellStyle style = CellStyle::Default,
                                                     const QString &reuseIdentifier = QString(),
                                                     QWidget *parent = nullptr);

    void setCurrencySign(const QString &sign) { m_sign = sign; }
    // Fills the row and sets record.cellHeight.
    void fill(ECGuideRewardRecordInfoModel &record);
    void dataFill(const QNBaseModelPtr &model) override;
    // The row height of a record the list shows in rows `rowWidth` wide.
    static double heightFor(const ECGuideRewardRecordInfoModel &record, double rowWidth);

    QLabel *orderNumberLabel() const { return m_orderNumberLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }
    QWidget *detailView() const { return m_detailView; }
    QLabel *descLabel() const { return m_descLabel; }
    const QList<ECGuideRewardCellDetailView *> &rightsRows() const { return m_rightsRows; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void clear();
    void layoutCard();

    QString m_sign = QStringLiteral("￥");
    QWidget *m_contentBG = nullptr;
    QLabel *m_orderNumberLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QWidget *m_detailView = nullptr;
    QLabel *m_descLabel = nullptr;
    QList<ECGuideRewardCellDetailView *> m_rightsRows;
    bool m_showsReason = false;
};
