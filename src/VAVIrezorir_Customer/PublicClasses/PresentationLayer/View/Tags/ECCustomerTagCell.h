#pragma once
// One value row of the tag value sheet: the value's text (centred in single choice, on the left
// in multiple choice), the list check on the right and the primary colour while the value is
// chosen, a thin line along the bottom. Reused under "ECCustomerTagCell"; owned by its table.
// GUI thread.

#include "ECCTagsAttrValueModel.h"
#include "ECCustomerChoiceCell.h"

class ECCustomerTagCell : public ECCustomerChoiceCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECCustomerTagCell";

    explicit ECCustomerTagCell(const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                               QWidget *parent = nullptr);

    // The value's text and chosen state.
    void setCellData(const ECCTagsAttrValueModelPtr &value);

protected:
    void refreshLook() override;
};
