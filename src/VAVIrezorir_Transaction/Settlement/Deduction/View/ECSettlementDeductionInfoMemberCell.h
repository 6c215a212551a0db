#pragma once
// The member-discount row of the consume page's deduction block: title, what the discount
// took off (hidden while off) and a switch; a tap on the switch reports to the block, and the
// next answer decides its state. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;
class QPushButton;

class ECSettlementDeductionInfoMemberCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementDeductionInfoMemberCell(CellStyle style = CellStyle::Default,
                                                             const QString &reuseIdentifier = QString(),
                                                             QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QPushButton *switchButton() const { return m_switchButton; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_switchButton = nullptr;
};
