#pragma once
// One option row of the option picker: the option text on the left, a check mark on the right
// while the option is marked, a thin line along the bottom. Single choice marks with the round
// check and keeps the body colour; multiple choice marks with the list check and colours the
// text. Reused under "ECCustomerAddInfoCell"; owned by its table. GUI thread.

#include "QNTableViewCell.h"

class PZImageView;
class QLabel;

class ECCustomerAddInfoCell : public QNTableViewCell
{
    Q_OBJECT
public:
    static constexpr const char *kReuseIdentifier = "ECCustomerAddInfoCell";

    explicit ECCustomerAddInfoCell(QWidget *parent = nullptr);

    PZImageView *iconImg() const { return m_iconImg; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *lineView() const { return m_lineView; }

    bool isRadio() const { return m_isRadio; }
    void setIsRadio(bool isRadio);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool isSelected);
    void setTitle(const QString &title);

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
