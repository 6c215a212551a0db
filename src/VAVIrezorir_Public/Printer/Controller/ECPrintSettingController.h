#pragma once
// "打印设置": automatic receipt printing, the copies of an automatic print (0 to 10), the paper
// width, the way to the printer device page and a preview of each receipt kind for the chosen
// width. Edits the print manager's settings record and stores it whenever the page disappears.
// GUI thread; owned by the navigation stack.

#include "ECPrintSettingModel.h"
#include "QNBaseViewController.h"

#include <QImage>
#include <QMap>
#include <QPointer>
#include <QString>

#include <functional>
#include <memory>

class ECPrinterManager;
class QLabel;
class QPushButton;

class ECPrintSettingController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr int kMaxPrintNum = 10;
    static constexpr const char *kPreviewPath = "static/saas-app-ec-xapp-stc/images/print/";
    // Takes nothing from its opener (other modules reach it by name through the router).
    struct Args
    {
    };
    static ECPrintSettingController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}


    Q_INVOKABLE explicit ECPrintSettingController(QWidget *parent = nullptr);
    ~ECPrintSettingController() override;

    QPushButton *smallFormatButton() const { return m_smallFormatButton; }
    QPushButton *bigFormatButton() const { return m_bigFormatButton; }
    QPushButton *switchButton() const { return m_switchButton; }
    QWidget *printNumView() const { return m_printNumView; }
    int printNumViewHeight() const;
    QLabel *valueLabel() const { return m_valueLabel; }
    QPushButton *minusButton() const { return m_minusButton; }
    QPushButton *plusButton() const { return m_plusButton; }
    QLabel *previewTipLabel() const { return m_previewTipLabel; }
    QWidget *shoppingView() const { return m_kindViews[0]; }
    QWidget *consumeView() const { return m_kindViews[1]; }
    QWidget *rechargeView() const { return m_kindViews[2]; }
    QWidget *openCardView() const { return m_kindViews[3]; }
    QPushButton *deviceButton() const { return m_deviceButton; }
    QWidget *bottomView() const { return m_bottomView; }

    ECPrinterManager *printerMgr();
    // The record being edited: the print manager's own.
    ECPrintSettingModel *settingModel();

    void onClickSwitchButton();
    void onClickFormatButton(QPushButton *button);
    void onClickMinusButton();
    void onClickPlusButton();
    void didClickDeviceButtonAction();
    void onClickOtherViews(QWidget *kindView);

    void queryLocalPrintSetting();
    void downloadImageWithType(int kind, std::function<void(const QImage &)> completionBlock);
    void updateUI();
    // The preview address of a kind (0 bill, 1 consume, 2 recharge, 3 vip) at the current format.
    QString previewUrl(int kind);
    const QMap<QString, QImage> &cachePrintImages() const { return m_cachePrintImages; }

protected:
    void viewDidLoad() override;
    void hideEvent(QHideEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void buildViews();
    void baseConfig();

    std::unique_ptr<ECPrinterManager> m_printerMgr;
    QMap<QString, QImage> m_cachePrintImages;
    QPushButton *m_smallFormatButton = nullptr;
    QPushButton *m_bigFormatButton = nullptr;
    QPushButton *m_switchButton = nullptr;
    QWidget *m_printNumView = nullptr;
    QLabel *m_valueLabel = nullptr;
    QPushButton *m_minusButton = nullptr;
    QPushButton *m_plusButton = nullptr;
    QLabel *m_previewTipLabel = nullptr;
    QWidget *m_kindViews[4] = {nullptr, nullptr, nullptr, nullptr};
    QWidget *m_kindRow = nullptr;
    QPushButton *m_deviceButton = nullptr;
    QWidget *m_bottomView = nullptr;
    bool m_previewEnabled = false;
};
