#include "ECCustomerAddInfoCell.h"

#include "ECCustomerPickerStyle.h"
#include "PZImageView.h"
#include "QNScreen.h"

#include <QLabel>

using namespace ECCustomerPickerStyle;

ECCustomerAddInfoCell::ECCustomerAddInfoCell(QWidget *parent)
    : QNTableViewCell(CellStyle::Default, QString::fromLatin1(kReuseIdentifier), parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    setBackground(contentView(), hex(kWhiteHex));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(QStringLiteral("addInfoTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText); // options are the card template's texts
    m_titleLabel->setFont(pickerFont(kTitleFontSize));
    m_titleLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_iconImg = new PZImageView(contentView());
    m_iconImg->setObjectName(QStringLiteral("addInfoCheck"));
    m_iconImg->hide();
    m_lineView = new QWidget(contentView());
    m_lineView->setAutoFillBackground(true);
    setBackground(m_lineView, hex(kRowLineHex));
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
    m_iconImg->setImage(QNImageAsset::imageNamed(m_isRadio ? kPictureRadioCheck : kPictureMultiCheck,
                                                 QSize(kCheckSize, kCheckSize)));
    m_iconImg->setVisible(m_isSelected);
    // Single choice keeps the body colour on the marked option; the mark alone shows it.
    const bool coloured = m_isSelected && !m_isRadio;
    setTextColor(m_titleLabel, theme(coloured ? kMainOneId : kMainTwoId));
}

void ECCustomerAddInfoCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int screen = int(QNScreen::mainScreenWidth());
    m_titleLabel->setGeometry(kSideInset, (h - kRowHeight) / 2, qMax(0, screen - 2 * kSideInset), kRowHeight);
    m_iconImg->setGeometry(w - kSideInset - kCheckSize, (h - kCheckSize) / 2, kCheckSize, kCheckSize);
    m_lineView->setGeometry((w - (screen - 2 * kSideInset)) / 2, h - 1, qMax(0, screen - 2 * kSideInset), 1);
    m_iconImg->raise();
}
