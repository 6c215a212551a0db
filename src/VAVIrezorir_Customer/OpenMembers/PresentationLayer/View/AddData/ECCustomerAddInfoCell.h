#pragma once
// One option row of the option picker: the option text on the left, a check mark on the right
// while the option is marked, a thin line along the bottom. Single choice marks with the round
// check and keeps the body colour; multiple choice marks with the list check and colours the
// text. Reused under "ECCustomerAddInfoCell"; owned by its table. GUI thread.

#include "ECCustomerChoiceCell.h"

class ECCustomerAddInfoCell : public ECCustomerChoiceCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECCustomerAddInfoCell";

    explicit ECCustomerAddInfoCell(QWidget *parent = nullptr);

    void setTitle(const QString &title);

protected:
    void refreshLook() override;
};
