/*
 * Fills three labels from one address model and places them by hand on each resize: name and phone
 * share the first line, half the width each, with the address below. The labels are children of
 * the content view, which owns them.
 */
#include "ECCustomerBasicInfoAdressCell.h"

#include "ECCustomerBasicInfoDataModel.h"
#include "ECCustomerInfoStyle.h"
#include "QNString.h"

#include <QLabel>

ECCustomerBasicInfoAdressCell::ECCustomerBasicInfoAdressCell(CellStyle style, const QString &reuseIdentifier, QWidget *parent)
    : QNBaseTableViewCell(style, reuseIdentifier, parent)
{
    ECCustomerInfoStyle::paint(this, Qt::white);
    m_nameLabel = new QLabel(contentView());
    m_nameLabel->setObjectName(QStringLiteral("nameLabel"));
    m_nameLabel->setFont(ECCustomerInfoStyle::fontOf(15, true));
    ECCustomerInfoStyle::textColour(m_nameLabel, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
    m_phoneLabel = new QLabel(contentView());
    m_phoneLabel->setObjectName(QStringLiteral("phoneLabel"));
    m_phoneLabel->setFont(ECCustomerInfoStyle::fontOf(15));
    ECCustomerInfoStyle::textColour(m_phoneLabel, ECCustomerInfoStyle::hex(ECCustomerInfoStyle::kTitleHex));
    m_addressLabel = new QLabel(contentView());
    m_addressLabel->setObjectName(QStringLiteral("addressLabel"));
    m_addressLabel->setFont(ECCustomerInfoStyle::fontOf(13));
    ECCustomerInfoStyle::textColour(m_addressLabel, ECCustomerInfoStyle::theme("kMain_three"));
}

void ECCustomerBasicInfoAdressCell::dataFill(const QNBaseModelPtr &model)
{
    // The cast checks nothing at run time, so the table has to pass an
    // ECCustomerBasicInfoAddressListModel here. Only null is caught, and the cell then keeps its
    // previous texts.
    const auto address = std::static_pointer_cast<ECCustomerBasicInfoAddressListModel>(model);
    if (!address)
        return;
    m_nameLabel->setText(QNString::stringChange(address->name));
    m_phoneLabel->setText(QNString::stringChange(address->phone));
    m_addressLabel->setText(QNString::stringChange(address->address));
}

void ECCustomerBasicInfoAdressCell::resizeEvent(QResizeEvent *event)
{
    QNBaseTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    // At a width of 375 the half is 187: the name spans 15 to 182 and the phone 187 to 359. In a
    // very narrow cell the widths are held at 0 instead of going negative.
    m_nameLabel->setGeometry(15, 14, qMax(0, w / 2 - 20), 21);
    m_phoneLabel->setGeometry(w / 2, 14, qMax(0, w / 2 - 15), 21);
    m_addressLabel->setGeometry(15, 44, qMax(0, w - 30), 20);
}

#include "moc_ECCustomerBasicInfoAdressCell.cpp"
