#pragma once
// The phone row of the account pages: an area-code button showing the chosen area's dialling
// code, a short divider and the phone field, prefilled with the last signed-in phone. Choosing
// an area stores it as the chosen zone for every later account request. GUI thread; owned by
// its page.

#include "AMZoneInfoModel.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <functional>

class PZButton;
class PZSearchBar;

class AMPhoneNumberView : public QWidget
{
    Q_OBJECT
public:
    // Opens the area picker and calls back with the chosen (already stored) zone.
    using AreaChooser = std::function<void(QWidget *from, std::function<void(const AMZoneInfoModel &)> finish)>;

    explicit AMPhoneNumberView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);

    QString zone() const { return m_zone; }
    PZButton *areaCodeBtn() const { return m_areaCodeBtn; }
    QWidget *phoneLineV() const { return m_phoneLineV; }
    PZSearchBar *phoneTextFiled() const { return m_phoneTextFiled; }

    // Takes over a chosen zone: `zone` and the button's title.
    void applyZone(const AMZoneInfoModel &model);

    // Tests replace the area picker (nullptr restores the sheet).
    static void setAreaChooserForTesting(AreaChooser chooser);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();
    void chooseArea();

    QString m_zone;
    PZButton *m_areaCodeBtn = nullptr;
    QWidget *m_phoneLineV = nullptr;
    PZSearchBar *m_phoneTextFiled = nullptr;
};
