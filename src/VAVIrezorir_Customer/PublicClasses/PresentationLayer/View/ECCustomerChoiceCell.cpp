/*
 * Builds the parts of a choice row and places them at each resize. The flag setters store their
 * flag and call refreshLook, which the concrete row supplies. The constructor doesn't call it,
 * because during base construction the derived version can't be reached yet.
 */
#include "ECCustomerChoiceCell.h"

#include "ECCustomerPickerStyle.h"
#include "PZImageView.h"
#include "QNScreen.h"

#include <QLabel>

ECCustomerChoiceCell::ECCustomerChoiceCell(const QString &reuseIdentifier, const QString &partPrefix, QWidget *parent)
    : QNTableViewCell(CellStyle::Default, reuseIdentifier, parent)
{
    setShowsSeparator(false);
    contentView()->setAutoFillBackground(true);
    ECCustomerPickerStyle::setBackground(contentView(), ECCustomerPickerStyle::hex(ECCustomerPickerStyle::kWhiteHex));
    m_titleLabel = new QLabel(contentView());
    m_titleLabel->setObjectName(partPrefix + QStringLiteral("Title"));
    m_titleLabel->setTextFormat(Qt::PlainText); // the texts are the server's or the template's
    m_titleLabel->setFont(ECCustomerPickerStyle::pickerFont(ECCustomerPickerStyle::kTitleFontSize));
    m_iconImg = new PZImageView(contentView());
    m_iconImg->setObjectName(partPrefix + QStringLiteral("Check"));
    m_iconImg->hide();
    m_lineView = new QWidget(contentView());
    m_lineView->setAutoFillBackground(true);
    ECCustomerPickerStyle::setBackground(m_lineView, ECCustomerPickerStyle::hex(ECCustomerPickerStyle::kRowLineHex));
}

void ECCustomerChoiceCell::setIsRadio(bool isRadio)
{
    // Stored before the refresh, since refreshLook reads the flag back.
    m_isRadio = isRadio;
    refreshLook();
}

void ECCustomerChoiceCell::setIsSelected(bool isSelected)
{
    m_isSelected = isSelected;
    refreshLook();
}

void ECCustomerChoiceCell::resizeEvent(QResizeEvent *event)
{
    QNTableViewCell::resizeEvent(event);
    const int w = contentView()->width();
    const int h = contentView()->height();
    const int side = ECCustomerPickerStyle::kSideInset;
    const int check = ECCustomerPickerStyle::kCheckSize;
    // The title and the line take their width from the screen, the mark its place from the content
    // view. At 375 for both and a height of 50, the title and line span 15 to 360 and the mark
    // sits at x 338, y 14.
    const int lineWidth = qMax(0, int(QNScreen::mainScreenWidth()) - 2 * side);
    m_titleLabel->setGeometry(side, (h - ECCustomerPickerStyle::kRowHeight) / 2, lineWidth, ECCustomerPickerStyle::kRowHeight);
    m_iconImg->setGeometry(w - side - check, (h - check) / 2, check, check);
    m_lineView->setGeometry((w - lineWidth) / 2, h - 1, lineWidth, 1);
    // The title's box reaches under the mark, so the mark has to be on top.
    m_iconImg->raise();
}

#include "moc_ECCustomerChoiceCell.cpp"
