#pragma once
// The pop-up the counter-billing settlement page shows while the server waits for an external
// discount: a card with a close button, a picture, the waiting text and a seconds counter
// that runs from 30 s down to 1 s; then the counter hides and the text says the wait goes on.
// Nothing times out: the page ends the wait when the push instruction arrives, or the cashier
// closes the card (the page then gives up and leaves). Touches outside the card do nothing.
// GUI thread; deleted after its close like every e-commerce pop-up.

#include "ECModalPresentationViewController.h"

#include <QPointer>

#include <functional>

class QLabel;
class QPushButton;
class QTimer;

class ECSettlementWaittingPopController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr int kTotalSecs = 30;

    explicit ECSettlementWaittingPopController(QWidget *parent = nullptr);
    ~ECSettlementWaittingPopController() override;

    std::function<void()> didClickCancelBlock() const { return m_didClickCancelBlock; }
    void setDidClickCancelBlock(std::function<void()> block) { m_didClickCancelBlock = std::move(block); }

    QLabel *tipLabel() const { return m_tipLabel; }
    QLabel *timeLabel() const { return m_timeLabel; }
    QPushButton *closeButton() const { return m_closeButton; }
    QWidget *cardView() const { return m_card; }
    int totalSecs() const { return m_totalSecs; }
    QTimer *timer() const { return m_timer; }

    // Stops the counter, then closes.
    void dismissWithCompletion(Completion completion) override;
    void onClickCloseBtnAction();
    // One second of the counter.
    void timerMethod();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void stopTimer();
    void layoutCard();

    std::function<void()> m_didClickCancelBlock;
    QWidget *m_card = nullptr;
    QPushButton *m_closeButton = nullptr;
    QLabel *m_imageView = nullptr;
    QLabel *m_tipLabel = nullptr;
    QLabel *m_timeLabel = nullptr;
    int m_totalSecs = kTotalSecs;
    QPointer<QTimer> m_timer;
};
