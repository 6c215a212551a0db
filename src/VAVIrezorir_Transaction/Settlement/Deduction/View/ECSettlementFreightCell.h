#pragma once
// The freight row of the deduction block: title, an amount field showing the freight charged
// (emptied when editing begins, at most 100000) and the freight discount text. Ending the
// field's editing reports the typed text to the block. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class ECDiscountInputView;
class QLabel;

class ECSettlementFreightCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kMaximumFreight = 100000;

    Q_INVOKABLE explicit ECSettlementFreightCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECDiscountInputView *inputView() const { return m_inputView; }
    QLabel *discountLabel() const { return m_discountLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_titleLabel = nullptr;
    ECDiscountInputView *m_inputView = nullptr;
    QLabel *m_discountLabel = nullptr;
    bool m_filling = false;
};
