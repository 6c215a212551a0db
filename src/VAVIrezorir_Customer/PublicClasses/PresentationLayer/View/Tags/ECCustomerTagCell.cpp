/*
 * Shows a tag value in a choice row. The check picture is loaded once here, and refreshLook only
 * shows or hides it and sets the alignment and text colour from the two flags.
 */
#include "ECCustomerTagCell.h"

#include "ECCustomerPickerStyle.h"
#include "PZImageView.h"

#include <QLabel>

namespace ecPickerStyle = ECCustomerPickerStyle;

ECCustomerTagCell::ECCustomerTagCell(const QString &reuseIdentifier, QWidget *parent)
    : ECCustomerChoiceCell(reuseIdentifier, QStringLiteral("tagValue"), parent)
{
    iconImg()->setImage(QNImageAsset::imageNamed(ecPickerStyle::kPictureMultiCheck, QSize(ecPickerStyle::kCheckSize, ecPickerStyle::kCheckSize)));
    refreshLook();
}

void ECCustomerTagCell::setCellData(const ECCTagsAttrValueModelPtr &value)
{
    titleLabel()->setText(value ? value->text : QString());
    // Goes through the setter so that the look follows; this also clears a reused row's earlier
    // mark. The radio flag is left as it was, and a null value gives an empty, unmarked row.
    setIsSelected(value && value->isSelected);
}

void ECCustomerTagCell::refreshLook()
{
    titleLabel()->setAlignment((isRadio() ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter);
    iconImg()->setVisible(isSelected());
    ecPickerStyle::setTextColor(titleLabel(), ecPickerStyle::theme(isSelected() ? ecPickerStyle::kMainOneId : ecPickerStyle::kMainTwoId));
}

#include "moc_ECCustomerTagCell.cpp"
