#pragma once
// The header strip of the address sheet: its title and the control that adds an address.
// GUI thread; a child of the sheet.

#include <QWidget>

class QLabel;
class QPushButton;

// Told when the add control is tapped.
class ExpressHeaderViewDelegate
{
public:
    virtual ~ExpressHeaderViewDelegate() = default;
    virtual void addNewAddress() = 0;
};

class ECOBExpressHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOBExpressHeaderView(QWidget *parent = nullptr);

    ExpressHeaderViewDelegate *delegate = nullptr;
    QLabel *titleLabel() const { return m_titleLabel; }
    QPushButton *addButton() const { return m_addButton; }
    void addAddressClick();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_addButton = nullptr;
};
