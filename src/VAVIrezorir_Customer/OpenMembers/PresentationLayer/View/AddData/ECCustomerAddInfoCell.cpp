#include "ECCustomerAddInfoCell.h"

#include "ECCustomerPickerStyle.h"
#include "PZImageView.h"
#include "QNScreen.h"

#include <QLabel>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerAddInfoCell::ECCustomerAddInfoCell(QWidget *parent)
    : QNTableViewCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    ecPickerStyle::setBackground(contentView(), ecPickerStyle::hex(ecPickerStyle::kWhiteHex));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("addInfoTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText); // options are the card template's texts
    m_titleLabel->setFont(ecPickerStyle::pickerFont(ecPickerStyle::kTitleFontSize));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_iconImg = new PZImageView(contentView());
    m_iconImg->setObjectName(QStringLiteral("addInfoCheck"));
    m_iconImg->hide();
    m_lineView = new QWidget(contentView());
    m_lineView->setAutoFillBackground(true);
    ecPickerStyle::setBackground(m_lineView, ecPickerStyle::hex(ecPickerStyle::kRowLineHex));
    refreshLook();
}

void ECCustomerAddInfoCell::setIsRadio(bool isRadio)
{
    m_isRadio = isRadio;
    refreshLook();
}

void ECCustomerAddInfoCell::setIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    refreshLook();
}

void ECCustomerAddInfoCell::setTitle(const QString &title)
{
    m_titleLabel->setText(title);
}

void ECCustomerAddInfoCell::refreshLook()
{
    m_iconImg->setImage(QNImageAsset::imageNamed(m_isRadio ? ecPickerStyle::kPictureRadioCheck : ecPickerStyle::kPictureMultiCheck,
                                                 QSize(ecPickerStyle::kCheckSize, ecPickerStyle::kCheckSize)));
    m_iconImg->setVisible(m_isSelected);
    // Single choice keeps the body colour on the marked option; the mark alone shows it.
    const bool coloured = m_isSelected && !m_isRadio;
    ecPickerStyle::setTextColor(m_titleLabel, ecPickerStyle::theme(coloured ? ecPickerStyle::kMainOneId : ecPickerStyle::kMainTwoId));
}

void ECCustomerAddInfoCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int screen = int(QNScreen::mainScreenWidth());
    m_titleLabel->setGeometry(ecPickerStyle::kSideInset, (h - ecPickerStyle::kRowHeight) / 2, qMax(0, screen - 2 * ecPickerStyle::kSideInset), ecPickerStyle::kRowHeight);
    m_iconImg->setGeometry(w - ecPickerStyle::kSideInset - ecPickerStyle::kCheckSize, (h - ecPickerStyle::kCheckSize) / 2, ecPickerStyle::kCheckSize, ecPickerStyle::kCheckSize);
    m_lineView->setGeometry((w - (screen - 2 * ecPickerStyle::kSideInset)) / 2, h - 1, qMax(0, screen - 2 * ecPickerStyle::kSideInset), 1);
    m_iconImg->raise();
}
