#pragma once
// What the rows of the customer pages' choice sheets share: the text on the left inset, a check
// mark on the right while the row is marked, a thin line along the bottom, and the single or
// multiple choice and marked flags. Each row decides in `refreshLook` how the flags show (mark
// picture, text colour, alignment); the flag setters call it. Owned by its table. GUI thread.

#include "QNTableViewCell.h"

class PZImageView;
class QLabel;

class ECCustomerChoiceCell : public QNTableViewCell
{
    Q_OBJECT
public:
    PZImageView *iconImg() const { return m_iconImg; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QWidget *lineView() const { return m_lineView; }

    bool isRadio() const { return m_isRadio; }
    void setIsRadio(bool isRadio);
    bool isSelected() const { return m_isSelected; }
    void setIsSelected(bool isSelected);

protected:
    // The parts are named `partPrefix` + "Title" and + "Check"; the mark starts hidden.
    ECCustomerChoiceCell(const QString &reuseIdentifier, const QString &partPrefix, QWidget *parent);

    // Shows the flags; a row calls it once from its own constructor.
    virtual void refreshLook() = 0;
    void resizeEvent(QResizeEvent *event) override;

private:
    PZImageView *m_iconImg = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_lineView = nullptr;
    bool m_isRadio = false;
    bool m_isSelected = false;
};
