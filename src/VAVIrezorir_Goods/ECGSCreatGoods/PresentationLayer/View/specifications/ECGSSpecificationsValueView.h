#pragma once
// One value chip of a sale-attribute row: the value's text, its chosen mark and, for a value
// the merchant added, a delete button. A tap flips the value's choice in the attribute record
// it belongs to (nothing is sent) and redraws the chip. GUI thread; a child of its row, replaced
// whenever the row is filled.

#include "ECGSSpecificationsModel.h"

#include <QRect>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECGSSpecificationsValueView : public QWidget
{
    Q_OBJECT
public:
    // Tag of the chip button, as the row's layout names it.
    static constexpr int kValueButtonTag = 100;

    ECGSSpecificationsValueView(const QRect &frame, QWidget *parent = nullptr);

    // The chip shows value `index` of `attribute` and flips that record's choice.
    void setSpecificationsValue(const ECGSSpecificationsModelPtr &attribute, qsizetype index);
    ECGSSpecificationsValueModel specificationsValueModel() const;
    QRect myframe() const { return m_myframe; }

    QPushButton *valueBtn() const { return m_valueBtn; }
    QPushButton *deletebtn() const { return m_deletebtn; }
    QLabel *selectImageView() const { return m_selectImageView; }

    std::function<void(const ECGSSpecificationsValueModel &value)> deleteValueBlock;
    // Asked before a value is chosen (not before it is unchosen); false keeps it unchosen.
    std::function<bool(const ECGSSpecificationsModelPtr &attribute, qsizetype index)> shouldSelectValueBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void updateLook();

    QRect m_myframe;
    ECGSSpecificationsModelPtr m_attribute;
    qsizetype m_index = -1;
    QPushButton *m_valueBtn = nullptr;
    QPushButton *m_deletebtn = nullptr;
    QLabel *m_selectImageView = nullptr;
};
