#pragma once
// The cart page's customer row: head image, "nickname / " and the phone number on one line,
// and a close button that reports the row (the cart page then unbinds the customer). Owned by
// its table; GUI thread.

#include "QNBaseTableViewCell.h"

class PZImageView;
class QLabel;
class QPushButton;

class ECOpenBillShoppingCartCustomerCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECOpenBillShoppingCartCustomerCell(CellStyle style = CellStyle::Default,
                                                            const QString &reuseIdentifier = QString(),
                                                            QWidget *parent = nullptr);

    PZImageView *userIcon() const { return m_userIcon; }
    QLabel *nameLabel() const { return m_nameLabel; }
    QLabel *phoneLabel() const { return m_phoneLabel; }
    QPushButton *closeButton() const { return m_closeButton; }

    void handleClickCloseButtonAction();

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addAllSubViews();
    void addAllConstraints();

    PZImageView *m_userIcon = nullptr;
    QLabel *m_nameLabel = nullptr;
    QLabel *m_phoneLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
};
