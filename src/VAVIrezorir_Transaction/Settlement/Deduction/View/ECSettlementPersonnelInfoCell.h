#pragma once
// A settlement row with a name and a read-only detail: the row's content, or its placeholder
// in the hint colour while the content is empty (guide, customer, delivery type, pickup point,
// and the deduction block's picker rows). The row's tap belongs to its module. Owned by
// its table; GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;
class QLineEdit;

class ECSettlementPersonnelInfoCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECSettlementPersonnelInfoCell(CellStyle style = CellStyle::Default,
                                                       const QString &reuseIdentifier = QString(),
                                                       QWidget *parent = nullptr);

    // The name label shows the row's title, the field its content (or placeholder).
    QLabel *nameLabel() const { return m_titleLabel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLineEdit *detailField() const { return m_detailField; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();

    QLabel *m_titleLabel = nullptr;
    QLineEdit *m_detailField = nullptr;
};
