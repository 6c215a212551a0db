#pragma once
// The leader's rewards tab "我的奖励结算进度": the expected, waiting and paid-out rewards, the
// explanation behind the prompt icon, and the entries to the ledger: "收入明细" opens its income
// tab, "结算明细" and the waiting reward its settlement tab. Loads its figures every time it
// comes on screen. GUI thread; owns its view model and explanation pop-up.

#include "ECGroupBuyAwardViewModel.h"
#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QPointer>

#include <memory>
#include <optional>

class QLabel;
class QNButton;
class ECStatisticsDesMonostratumController;

class ECGroupBuyAwardController : public QNBaseViewController
{
    Q_OBJECT
public:
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECGroupBuyAwardController(QWidget *parent = nullptr);
    ~ECGroupBuyAwardController() override;

    ECGroupBuyAwardViewModel *viewModel();
    QLabel *estimatedAward() const { return m_estimatedAward; }
    QLabel *waitingAward() const { return m_waitingAward; }
    QLabel *payedAward() const { return m_payedAward; }
    int bottomCon() const { return m_bottomCon; }
    // The ledger entries: tag 100 income, 101 settlement; the waiting figure's card is 102.
    QList<QNButton *> ledgerControls() const { return m_controls; }
    QNButton *promptButton() const { return m_promptButton; }
    ECStatisticsDesMonostratumController *desMonostratumController();

    void loadData();
    void upUI();
    void typeAction(QNButton *control);
    void desBtnAction(QWidget *button, const QStringList &descriptionDes);
    // The bottom spacing for a screen of that height.
    static int bottomSpaceFor(int screenHeight);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QNButton *figureCard(const QString &caption, QLabel **figure, int tag);
    void placeParts();

    std::unique_ptr<ECGroupBuyAwardViewModel> m_viewModel;
    ECStoreContext m_store;
    QLabel *m_estimatedAward = nullptr;
    QLabel *m_waitingAward = nullptr;
    QLabel *m_payedAward = nullptr;
    QList<QNButton *> m_controls;
    QList<QNButton *> m_cards;
    QNButton *m_promptButton = nullptr;
    QPointer<ECStatisticsDesMonostratumController> m_desMonostratumController;
    int m_bottomCon = 50;
};
