#pragma once
// The amount-to-collect row: "实收: " with the amount, and the collect button. A tap on the
// button goes up the widget chain to the module as an operation callback; taps closer than
// half a second to the last accepted one (by any row of this class) are dropped. GUI thread;
// owned by its table.

#include "QNBaseTableViewCell.h"

class QLabel;
class QPushButton;

class ECSettlementReceivablesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr qint64 kTapGuardMs = 500;

    explicit ECSettlementReceivablesCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                         QWidget *parent = nullptr);

    QLabel *keyLabel() const { return m_keyLabel; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QPushButton *receivablesButton() const { return m_button; }

    void handleClickReceivablesButtonAction();
    // Tests: forget the last accepted tap.
    static void resetTapGuard();

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    QLabel *m_keyLabel = nullptr;
    QLabel *m_contentLabel = nullptr;
    QPushButton *m_button = nullptr;
};
