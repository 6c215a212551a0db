#pragma once
// The region sheet forms open: the region picker over the lower 0.6 of the window with "取消"
// and "确定" below it, over a dimmed backdrop whose tap closes it. "确定" hands the chosen path
// to selectAreasClose once province, city and (except in mode 3) district are chosen; the
// picker finishing on its own confirms too. The form that opens it keeps it, and so its lists,
// tab and choice, between openings. An overlay inside the key window; GUI thread.

#include "QNBaseViewController.h"
#include "QNSelectAreaController.h"
#include "QNLatestRequest.h"

#include <QPointer>

class QNGeneralButtonsView;
class QPushButton;

class QNSelectReceiveAddressController : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit QNSelectReceiveAddressController(QWidget *parent = nullptr);
    ~QNSelectReceiveAddressController() override;

    bool showCountry() const { return m_showCountry; }
    void setShowCountry(bool on);
    quint64 areasType() const { return m_areasType; }
    void setAreasType(quint64 type);
    void setSelectAreasItemHandle(QNSelectAreaController::SelectAreasItemHandle block)
    {
        m_selectAreasItemHandle = std::move(block);
    }
    void setSelectAreasClose(QNSelectAreaController::SelectAreasClose block) { m_selectAreasClose = std::move(block); }

    // The hosted picker, made on first use.
    QNSelectAreaController *selectArea();
    QNGeneralButtonsView *btnsView() const { return m_btnsView; }
    // The clear full-window button behind the picker whose tap closes the sheet.
    QPushButton *backgroundButton() const { return m_backgroundButton; }
    double viewHeight() const { return m_viewHeight; }
    // Black alpha of the backdrop: 0 hidden, 0.6 shown.
    double backgroundAlpha() const { return m_backgroundAlpha; }

    // Shows the sheet over the key window; the argument is not used.
    void show(QWidget *unused = nullptr);
    void close();
    // The confirm action: checks the path, then hands it over and closes.
    void showSelectAresBlock();

protected:
    void viewDidLoad() override;
    void paintEvent(QPaintEvent *event) override;

private:
    void animate(double alpha, const QRect &pickerFrame, const QRect &barFrame, std::function<void()> done);
    QRect barFrame(bool shown) const;
    void restorePicker();

    bool m_showCountry = false;
    quint64 m_areasType = 0;
    QNSelectAreaController::SelectAreasItemHandle m_selectAreasItemHandle;
    QNSelectAreaController::SelectAreasClose m_selectAreasClose;
    QPointer<QNSelectAreaController> m_selectArea;
    QNGeneralButtonsView *m_btnsView = nullptr;
    QPushButton *m_backgroundButton = nullptr;
    double m_viewHeight = 0;
    double m_backgroundAlpha = 0;
    QNLatestRequest m_motionRequests; // drops the end of an animation overtaken by a newer one
};
