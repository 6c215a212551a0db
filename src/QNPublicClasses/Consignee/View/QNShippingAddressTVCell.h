#pragma once
// One row of the shipping-address list: the "默认" tag, name and phone, the full address on at
// most two lines and the choice mark. Also measures the height a row needs for an address.
// GUI thread; owned by its table.

#include "QNBaseTableViewCell.h"
#include "QNShippingAddressModel.h"

class QLabel;

class QNShippingAddressTVCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit QNShippingAddressTVCell(CellStyle style = CellStyle::Default, const QString &reuseIdentifier = QString(),
                                     QWidget *parent = nullptr);

    void updateWithAddressInfoModel(const QNShippingAddressModel &model, bool isSeldcted);

    // 105 when the full address takes more than 40 points at the label's width, else 81.
    static double heightForAddress(const QString &fullAddress, double screenWidth);
    // The address label's width on a screen of that width.
    static double addressTextWidth(double screenWidth);

    QLabel *defoutTag() const { return m_defoutTag; }
    QLabel *namePhone() const { return m_namePhone; }
    QLabel *addressLabel() const { return m_addressLabel; }
    QLabel *selectedIcon() const { return m_selectedIcon; }
    QWidget *bottomLine() const { return m_bottomLine; }
    bool isSeldcted() const { return m_selected; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutViews();

    QLabel *m_defoutTag = nullptr;
    QLabel *m_namePhone = nullptr;
    QLabel *m_addressLabel = nullptr;
    QLabel *m_selectedIcon = nullptr;
    QWidget *m_bottomLine = nullptr;
    bool m_isDefault = false;
    bool m_selected = false;
};
