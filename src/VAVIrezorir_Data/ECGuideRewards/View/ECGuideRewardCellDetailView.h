#pragma once
// One after-sale deduction inside an income record's row: its number, the deducted amount
// (always shown as a deduction), its time and status. GUI thread.

#include "ECGuideRewardRecordModel.h"

#include <QWidget>

class QLabel;

class ECGuideRewardCellDetailView : public QWidget
{
    Q_OBJECT
public:
    static constexpr double kHeight = 73.5;

    explicit ECGuideRewardCellDetailView(QWidget *parent = nullptr);

    void setInfoModel(const ECGuideRewardRecordRightInfoModel &model, const QString &currencySign);
    const ECGuideRewardRecordRightInfoModel &infoModel() const { return m_model; }

    QLabel *orderNumberLabel() const { return m_orderNumberLabel; }
    QLabel *amountLabel() const { return m_amountLabel; }
    QLabel *dateLabel() const { return m_dateLabel; }
    QLabel *stateLabel() const { return m_stateLabel; }
    // The half-point separator along the row's bottom.
    QWidget *line() const { return m_line; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    ECGuideRewardRecordRightInfoModel m_model;
    QLabel *m_orderNumberLabel = nullptr;
    QLabel *m_amountLabel = nullptr;
    QLabel *m_dateLabel = nullptr;
    QLabel *m_stateLabel = nullptr;
    QWidget *m_line = nullptr;
};
