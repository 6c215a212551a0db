#pragma once
// The customer scan page "选择客户": reads the QR code a customer shows, looks the customer up
// ("ZODud.guideCustomer.sampleUserInfo" with the code as read) and hands the customer on. With
// search type 1 or 3 (the customer pages) a found customer goes to onScanSuccessActionBlock as
// its wid in decimal text, and the opener decides where to go; with 2 or 4 (the pickers) it goes
// to didScanEndBlock and the page closes. A failed look-up asks "返回" (leave) or "重试" (scan
// again). The bottom button "手动查找" returns to the previous page. GUI thread; owned by its
// navigation stack, which it leaves once covered (the scanning base's rule).

#include "QNBaseScanController.h"

#include <functional>
#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCodeCustomerViewModel;
class QNButton;

class ECSelectScanViewController : public QNBaseScanController
{
    Q_OBJECT
    Q_PROPERTY(quint64 searchType READ searchType WRITE setSearchType)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<quint64> searchType;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    // The picker's found customer: its wid and, when bound, its guide (wid 0 and empty name else);
    // (0, 0, "") when the guide chose "不选客户".
    using ScanEndBlock = std::function<void(qint64 customerWid, qint64 guideWid, const QString &guideName)>;

    Q_INVOKABLE explicit ECSelectScanViewController(QWidget *parent = nullptr);
    ~ECSelectScanViewController() override;

    quint64 searchType() const { return m_searchType; }
    void setSearchType(quint64 searchType);
    void setOnScanSuccessActionBlock(std::function<void(const QString &wid)> block) { m_onScanSuccess = std::move(block); }
    ScanEndBlock didScanEndBlock;

    ECCodeCustomerViewModel *viewModel();
    QNButton *bottomButton() const { return m_bottomButton; }
    QWidget *bottomBar() const { return m_bottomBar; }

    // "手动查找".
    virtual void bottomViewClick();
    void queryCustomerInfo();
    // "不选客户" of the pickers.
    void rightNavcBarButtonDidClickedEvent() override;

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void lookUpFailed(const QString &message);
    void popPage();

    quint64 m_searchType = 0;
    std::function<void(const QString &)> m_onScanSuccess;
    std::unique_ptr<ECCodeCustomerViewModel> m_viewModel;
    QWidget *m_bottomBar = nullptr;
    QNButton *m_bottomButton = nullptr;
};
