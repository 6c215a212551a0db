#pragma once
// The receiver address form of the counter settlement: adds an address for the chosen customer
// (type 0) or edits one of theirs (type 1, loaded first). Confirm checks the phone against its
// dial zone's rule, saves, and hands the saved address's id to the delegate before going back.
// An edit whose address did not load cannot be saved (it would add a stray copy). Pushed by the
// delivery module, by class name ("type", "delegate", "viewModel.customerId",
// "viewModel.expressModel") or typed; GUI thread.
//
// The delegate (ECExpressInfoViewControllerDelegate) is any object answering the invokable
// getAddressInfo(ECExpressInfoModel); it is told only when it answers it.

#include "ECExpressInfoViewModel.h"
#include "ECOBExpressItemView.h"
#include "QNBaseViewController.h"
#include "QNSTAreaModel.h"

#include <QPointer>

#include <memory>

class QNSelectReceiveAddressController;
class QPushButton;
class QScrollArea;

class ECExpressInfoViewController : public QNBaseViewController, public ExpressItemViewDelegate
{
    Q_OBJECT
public:
    static constexpr const char *PhoneMessage = "请输入正确的手机号";
    static constexpr const char *SaveFailedMessage = "保存失败";
    static constexpr const char *NoDetailMessage = "收货地址未能加载，请返回后重试";

    struct Args
    {
        int type = 0;
        QPointer<QObject> delegate;
        qint64 customerId = 0;
        std::optional<ECSelectExpressModel> expressModel;
    };
    static ECExpressInfoViewController *open(QWidget *from, const Args &args, bool animated = true);
    // The by-name keys: "type", "delegate", "viewModel.customerId", "viewModel.expressModel".
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECExpressInfoViewController(QWidget *parent = nullptr);
    ~ECExpressInfoViewController() override;

    int type = 0;
    ECExpressInfoViewModel *viewModel();
    QPointer<QObject> delegate;
    ECOBExpressItemView *expressItemView();
    QNSelectReceiveAddressController *selectArea();
    QPushButton *sureButton() const { return m_sureButton; }

    void selectAddress() override;
    void selectAreaZone() override;
    void setAreaData(const QNSTAreaModel &area);
    void sureBtnclick();
    void canBack();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUI();
    void placeViews();

    std::unique_ptr<ECExpressInfoViewModel> m_viewModel;
    ECOBExpressItemView *m_expressItemView = nullptr;
    QNSelectReceiveAddressController *m_selectArea = nullptr;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_bottomBar = nullptr;
    QPushButton *m_sureButton = nullptr;
    QNSTAreaModel stAreaModel;
    bool isChange = false;
    bool m_saving = false;
};
