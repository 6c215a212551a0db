#pragma once
// The workbench's aggregated scan page, the one page of this module that routes open. Over the
// camera it shows a "手动输入" button and, once the server listed them, a strip of scan types;
// a read code is looked up with the chosen type's key and the route of the answer opened. The
// page stays in its stack while the manual-entry page or an opened route covers it (scanning
// only pauses). Its delivered parameters come from the route and are not read. GUI thread.

#include "QNBaseScanController.h"

#include <QPointer>
#include <memory>

class QPushButton;
class QNMWBScanTypeView;
class QNMWBScanViewModel;

class QNMWBScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    static constexpr int kRestartDelayMs = 900;

    Q_INVOKABLE explicit QNMWBScanController(QWidget *parent = nullptr);
    ~QNMWBScanController() override;

    QNMWBScanViewModel *viewModel();
    QPushButton *handleButton();
    QWidget *selectedContainerView();
    QNMWBScanTypeView *selectedView() const;

    void scanResultWithCode(const QString &code);
    void handleVerifyAction();
    void reset();

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;
    void removeSelfFromeNavigationController() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setUp();
    void setUpUI(bool withStrip);
    void scanResultSuccessFinished();
    void scanResultFailureFinished(bool showAsAlert, const QString &errorMessage);
    void placeControls();

    std::unique_ptr<QNMWBScanViewModel> m_viewModel;
    QPointer<QPushButton> m_handleButton;
    QPointer<QWidget> m_selectedContainerView;
    QPointer<QNMWBScanTypeView> m_selectedView;
};
