#pragma once
// The shopping guide's scan page: a code read by the camera, or typed where there is none, goes
// to the module of the chosen kind (self-pickup, coupon, customer or goods), and "手动输入" opens
// that kind's entry page. The kinds are those the user's rights allow; with none, nothing is
// routed and the scan goes on. The page stays in its stack while a result page is on top, and
// scans again when it comes back or when the result page could not use the code. GUI thread;
// owned by its stack.

#include "ECGuideWorkBenchScanViewModel.h"
#include "QNBaseScanController.h"
#include "QNPageOpen.h"

#include <memory>

class ECGuideWorkBenchScanTypeView;
class QLineEdit;
class QPushButton;

class ECGuideWorkBenchScanController : public QNBaseScanController
{
    Q_OBJECT
public:
    struct Args
    {
    };
    static ECGuideWorkBenchScanController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}

    Q_INVOKABLE explicit ECGuideWorkBenchScanController(QWidget *parent = nullptr);
    ~ECGuideWorkBenchScanController() override;

    ECGuideWorkBenchScanViewModel *viewModel();
    ECGuideWorkBenchScanTypeView *scanTypeView();
    QWidget *scanTypeViewBgView() const { return m_scanTypeViewBgView; }
    QPushButton *manualInputButton() const { return m_manualInputButton; }
    QLineEdit *codeInput() const { return m_codeInput; }
    QPushButton *codeConfirmButton() const { return m_codeConfirmButton; }
    // The chosen kind; none until the switcher reports one.
    std::optional<quint64> currentType() const { return m_currentType; }

    // A code was read (or typed): hands it to the chosen kind's module.
    void scanResultWithCode(const QString &code);
    void manualInputAction();

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;
    void removeSelfFromeNavigationController() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void addScanTypeView();
    void placeControls();
    void restartScan();
    void route(ECGuideWorkBenchScanViewModel::Route route, const QVariantMap &params);

    std::unique_ptr<ECGuideWorkBenchScanViewModel> m_viewModel;
    ECGuideWorkBenchScanTypeView *m_scanTypeView = nullptr;
    QWidget *m_scanTypeViewBgView = nullptr;
    QPushButton *m_manualInputButton = nullptr;
    QLineEdit *m_codeInput = nullptr;
    QPushButton *m_codeConfirmButton = nullptr;
    std::optional<quint64> m_currentType;
};
