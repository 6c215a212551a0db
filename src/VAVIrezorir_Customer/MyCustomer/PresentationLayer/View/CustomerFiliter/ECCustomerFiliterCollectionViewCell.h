#pragma once
// One chip of a customer filter condition: the option's label on a rounded pill, chosen chips
// tinted in the accent colours, and for an option with a list of its own a marker on the right.
// A tap emits `clicked`. GUI thread; owned by its condition row and reused with it.

#include "ECCustomerFiliterListConditionModel.h"

#include <QAbstractButton>

class QLabel;

class ECCustomerFiliterCollectionViewCell : public QAbstractButton
{
    Q_OBJECT
public:
    explicit ECCustomerFiliterCollectionViewCell(QWidget *parent = nullptr);

    const ECCustomerFiliterConditionPtr &model() const { return m_model; }
    void setUpModel(const ECCustomerFiliterConditionPtr &model);
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *selectedImageView() const { return m_selectedImageView; }
    int titleConstraint() const { return m_titleConstraint; }
    bool isChipSelected() const { return m_selected; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutParts();

    ECCustomerFiliterConditionPtr m_model;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_selectedImageView = nullptr;
    int m_titleConstraint = 20;
    bool m_selected = false;
};
