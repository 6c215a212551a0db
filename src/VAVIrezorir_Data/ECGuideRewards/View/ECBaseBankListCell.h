#pragma once
// One bank of the bank picker: its name, and the tick "EX_Publick_Select" on the bank already
// chosen. 50 high. GUI thread.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECBaseBankListCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECBaseBankListCell(CellStyle style = CellStyle::Default,
                                            const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void setBank(const QString &label, bool ticked);

    QLabel *bankNameLabel() const { return m_bankNameLabel; }
    QLabel *selectImageView() const { return m_selectImageView; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_bankNameLabel = nullptr;
    QLabel *m_selectImageView = nullptr;
};
