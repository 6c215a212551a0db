#pragma once
// The customer's address sheet over the settlement page: loads the first page of saved
// addresses, then slides up a white sheet of a header (add), the paged list (choose a row, or
// edit it) and a cancel button. Every choice closes it: the delegate hears first, so it can push
// its next page while the sheet goes. A failed first page leaves only the tinted layer, which a
// touch closes. Laid over the key window; GUI thread; deletes itself when closed.
//
// The delegate (SelectExpressViewControllerDelegate) is any object answering, as invokable
// methods, addNewAddress(), editDataInfo(ECSelectExpressModel) and
// didSelectCellInfo(ECSelectExpressModel); each is sent only when the delegate answers it.

#include "ECOBExpressHeaderView.h"
#include "ECSelectExpressViewModel.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <memory>

class ECExpressAddressListViewController;
class QPushButton;
class QVariantAnimation;

class ECSelectExpressViewController : public QNBaseViewController, public ExpressHeaderViewDelegate
{
    Q_OBJECT
public:
    static constexpr double HeaderHeight = 50;
    static constexpr double RowHeight = 78;
    static constexpr double CancelHeight = 50;
    static constexpr double SlideSeconds = 0.3;

    Q_INVOKABLE explicit ECSelectExpressViewController(QWidget *parent = nullptr);
    ~ECSelectExpressViewController() override;

    ECSelectExpressViewModel *viewModel();
    QPointer<QObject> delegate;
    QWidget *bgView() const { return m_bgView; }
    double H = 0;
    ECOBExpressHeaderView *headerView() const { return m_headerView; }
    ECExpressAddressListViewController *listController() const { return m_list; }
    QPushButton *cancelButton() const { return m_cancelButton; }

    // Lays the page over the key window (tinted) and loads the first page.
    void show();
    // Slides the sheet down and closes the page, animated or at once.
    void dismiss(bool animated);
    bool isDismissing() const { return m_dismissing; }

    // The sheet's list height for `rows` first-page rows in a window `screenHeight` high.
    static double listHeightFor(qsizetype rows, double screenHeight);

    void addNewAddress() override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initData();
    void setUI();
    void animate();
    void placeSheet();
    void tellDelegate(const char *method, const ECSelectExpressModel *model);

    std::unique_ptr<ECSelectExpressViewModel> m_viewModel;
    QWidget *m_bgView = nullptr;
    ECOBExpressHeaderView *m_headerView = nullptr;
    ECExpressAddressListViewController *m_list = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPointer<QVariantAnimation> m_slide;
    double m_sheetY = 0; // the sheet's top within the page
    double m_listHeight = 0;
    bool m_built = false;
    bool m_dismissing = false;
};
