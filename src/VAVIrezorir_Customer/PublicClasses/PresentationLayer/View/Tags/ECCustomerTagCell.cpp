#include "ECCustomerTagCell.h"

#include "ECCustomerPickerStyle.h"
#include "PZImageView.h"
#include "QNScreen.h"

#include <QLabel>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerTagCell::ECCustomerTagCell(const QString &reuseIdentifier, QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    ecPickerStyle::setBackground(contentView(), ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("tagValueTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText); // values are the server's texts
    m_titleLabel->setFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_iconImg = new PZImageView(QNImageAsset::imageNamed(ecPickerStyle::kPictureMultiCheck, QSize(ecPickerStyle::kCheckSize, ecPickerStyle::kCheckSize)),
                                contentView());
    m_iconImg->setObjectName(QStringLiteral("tagValueCheck"));
    m_iconImg->hide();
    m_lineView = new QWidget(contentView());
    m_lineView->setAutoFillBackground(true);
    ecPickerStyle::setBackground(m_lineView, ecPickerStyle::hex(ecPickerStyle::kRowLineHex));
    refreshLook();
}

void ECCustomerTagCell::setCellData(const ECCTagsAttrValueModelPtr &value)
{
    m_titleLabel->setText(value ? value->text : QString());
    setIsSelected(value && value->isSelected);
}

void ECCustomerTagCell::setIsRadio(bool isRadio)
{
    m_isRadio = isRadio;
    refreshLook();
}

void ECCustomerTagCell::setIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    refreshLook();
}

void ECCustomerTagCell::refreshLook()
{
    m_titleLabel->setAlignment((m_isRadio ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    m_iconImg->setVisible(m_isSelected);
    ecPickerStyle::setTextColor(m_titleLabel, ecPickerStyle::theme(m_isSelected ? ecPickerStyle::kMainOneId : ecPickerStyle::kMainTwoId));
}

void ECCustomerTagCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int lineWidth = qMax(0, int(QNScreen::mainScreenWidth()) - 2 * ecPickerStyle::kSideInset);
    m_titleLabel->setGeometry(ecPickerStyle::kSideInset, (h - ecPickerStyle::kRowHeight) / 2, lineWidth, ecPickerStyle::kRowHeight);
    m_iconImg->setGeometry(w - ecPickerStyle::kSideInset - ecPickerStyle::kCheckSize, (h - ecPickerStyle::kCheckSize) / 2, ecPickerStyle::kCheckSize, ecPickerStyle::kCheckSize);
    m_lineView->setGeometry((w - lineWidth) / 2, h - 1, lineWidth, 1);
    m_iconImg->raise();
}
