/*
 * Redraws an option row's check mark and text colour from isSelected() and isRadio() each time
 * refreshLook runs, keeping no state of its own.
 */
#include "ECCustomerAddInfoCell.h"

#include "ECCustomerPickerStyle.h"
#include "PZImageView.h"

#include <QLabel>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerAddInfoCell::ECCustomerAddInfoCell(QWidget *parent)
    : ECCustomerChoiceCell(QString::fromLatin1(kReuseIdentifier), QStringLiteral("addInfo"), parent)
{
    titleLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // During construction this virtual call runs this class's version, so a further subclass's
    // override would not take part here.
    refreshLook();
}

void ECCustomerAddInfoCell::setTitle(const QString &title)
{
    titleLabel()->setText(title);
}

void ECCustomerAddInfoCell::refreshLook()
{
    iconImg()->setImage(QNImageAsset::imageNamed(isRadio() ? ecPickerStyle::kPictureRadioCheck : ecPickerStyle::kPictureMultiCheck,
                                                 QSize(ecPickerStyle::kCheckSize, ecPickerStyle::kCheckSize)));
    // The picture is set even while hidden. A marked multiple-choice row gets kMainOneId text; a
    // marked single-choice row stays at kMainTwoId.
    iconImg()->setVisible(isSelected());
    // Single choice keeps the body colour on the marked option; the mark alone shows it.
    const bool coloured = isSelected() && !isRadio();
    ecPickerStyle::setTextColor(titleLabel(), ecPickerStyle::theme(coloured ? ecPickerStyle::kMainOneId : ecPickerStyle::kMainTwoId));
}

#include "moc_ECCustomerAddInfoCell.cpp"
