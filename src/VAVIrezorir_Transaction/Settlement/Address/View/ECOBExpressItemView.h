#pragma once
// The address form: receiver, dial zone and number, region (a control that opens the region
// sheet), street address and postal code. A tap on the zone or its arrow asks for the zone
// picker. GUI thread; a child of the address form page.

#include "ECExpressDetailInfoModel.h"

#include <QPointer>
#include <QWidget>

class PZImageView;
class QLabel;
class QLineEdit;
class QPushButton;

// Told when the region control or the dial zone is tapped.
class ExpressItemViewDelegate
{
public:
    virtual ~ExpressItemViewDelegate() = default;
    virtual void selectAddress() = 0;
    virtual void selectAreaZone() = 0;
};

class ECOBExpressItemView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int FormHeight = 265;

    explicit ECOBExpressItemView(QWidget *parent = nullptr);

    QLineEdit *nameLabel() const { return m_nameLabel; }
    QLineEdit *phoneNumLabel() const { return m_phoneNumLabel; }
    QLabel *areaZoneLabel() const { return m_areaZoneLabel; }
    PZImageView *downArrowIcon() const { return m_downArrowIcon; }
    QLineEdit *addressTextField() const { return m_addressTextField; }
    QLineEdit *detailAddressTextField() const { return m_detailAddressTextField; }
    QLineEdit *postCodeTextField() const { return m_postCodeTextField; }
    QPushButton *regionButton() const { return m_regionButton; }
    ExpressItemViewDelegate *delegate = nullptr;

    void setData(const ECExpressDetailInfoModel &model);
    void itemBtnClick();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QLineEdit *m_nameLabel = nullptr;
    QLineEdit *m_phoneNumLabel = nullptr;
    QLabel *m_areaZoneLabel = nullptr;
    PZImageView *m_downArrowIcon = nullptr;
    QLineEdit *m_addressTextField = nullptr;
    QLineEdit *m_detailAddressTextField = nullptr;
    QLineEdit *m_postCodeTextField = nullptr;
    QPushButton *m_regionButton = nullptr;
    QList<QLabel *> m_titles;
    QList<QWidget *> m_lines;
};
