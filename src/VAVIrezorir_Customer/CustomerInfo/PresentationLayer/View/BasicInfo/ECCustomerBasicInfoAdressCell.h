#pragma once
// One delivery address of the basic information page: consignee, phone and the address line,
// null-like values shown as empty text. GUI thread; owned and reused by its table.

#include "QNBaseTableViewCell.h"

class QLabel;

class ECCustomerBasicInfoAdressCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECCustomerBasicInfoAdressCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                           QWidget *parent = nullptr);

    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *phoneLabel() const { return m_phoneLabel; }
    QLabel *addressLabel() const { return m_addressLabel; }

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_nameLabel = nullptr;
    QLabel *m_phoneLabel = nullptr;
    QLabel *m_addressLabel = nullptr;
};
