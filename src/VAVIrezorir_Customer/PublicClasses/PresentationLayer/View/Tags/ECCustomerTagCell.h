#pragma once
// One value row of the tag value sheet: the value's text (centred in single choice, on the left
// in multiple choice), the list check on the right and the primary colour while the value is
// chosen, a thin line along the bottom. Reused under "ECCustomerTagCell"; owned by its table.
// GUI thread.

#include "ECCTagsAttrValueModel.h"
#include "QNTableViewCell.h"

class PZImageView;
class QLabel;

class ECCustomerTagCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECCustomerTagCell";

    explicit ECCustomerTagCell(const QString &reuseIdentifier = QString::fromLatin1(kReuseIdentifier),
                               QWidget *parent = nullptr);

    PZImageView *iconImg() const { return m_iconImg; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *lineView() const { return m_lineView; }

    // The value's text and chosen state.
    void setCellData(const ECCTagsAttrValueModelPtr &value);
    bool isRadio() const { return m_isRadio; }
    void setIsRadio(bool isRadio);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool isSelected);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void refreshLook();

    PZImageView *m_iconImg = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_isRadio = false;
    bool m_isSelected = false;
};
