#pragma once
// The points or balance row of the deduction block: title, what remains, an amount field
// (whole points, or balance with two decimals) and a maximum button. Ending the field's editing
// or tapping the maximum reports to the block. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class ECDiscountInputView;
class QLabel;
class QPushButton;

class ECSettlementDeductionInfoPointCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDeductionInfoPointCell(CellStyle style = CellStyle::Default,
                                                            const QString &reuseIdentifier = QString(),
                                                            QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *remainLabel() const { return m_remainLabel; }
    ECDiscountInputView *inputView() const { return m_inputView; }
    QPushButton *moreButton() const { return m_moreButton; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    void report(const QVariantMap &params);

    QLabel *m_titleLabel = nullptr;
    QLabel *m_remainLabel = nullptr;
    ECDiscountInputView *m_inputView = nullptr;
    QPushButton *m_moreButton = nullptr;
    bool m_filling = false;
};
