#pragma once
// One store of the store picker: its name, the mark "总店" for the head store, the selected mark
// on the current store and the "已失效" note on a store that cannot be chosen. GUI thread; owned
// by its table and reused for any store.

#include "QNBaseTableViewCell.h"

#include <QPointer>

class QLabel;

class ECPVSelStoreCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECPVSelStoreCell(CellStyle style = CellStyle::Default,
                                          const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *storeTitleLabel() const { return m_storeTitleLabel; }
    QLabel *storeTypeLabel() const { return m_storeTypeLabel; }
    QLabel *storeSelectedImageView() const { return m_storeSelectedImageView; }
    QLabel *storeStatusLabel() const { return m_storeStatusLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;

private:
    void setUp();

    QPointer<QLabel> m_storeTitleLabel;
    QPointer<QLabel> m_storeTypeLabel;
    QPointer<QLabel> m_storeSelectedImageView;
    QPointer<QLabel> m_storeStatusLabel;
};
