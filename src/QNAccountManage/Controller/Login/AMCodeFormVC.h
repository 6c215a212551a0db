#pragma once
// Base of the account pages built around an SMS-code (or password) row and one main button:
// it owns the sign-in view model and the resend countdown, sends a code on every send tap but
// one made while a request is already on its way (a tap during the countdown sends a new code
// and restarts it), focuses the secret row when shown and lays the page out again on resize. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QString>

#include <functional>
#include <memory>
#include <optional>

class AMDeadtimeTimer;
class AMLoginRegisterViewModel;
class AMPasswordView;
class PZButton;
struct AMTimeLeft;

class AMCodeFormVC : public QNBaseViewController
{
    Q_OBJECT
public:
    ~AMCodeFormVC() override;

    AMDeadtimeTimer *timer() const { return m_timer; }
    AMLoginRegisterViewModel *viewModel() const { return m_viewModel.get(); }

protected:
    explicit AMCodeFormVC(QWidget *parent = nullptr);

    // The built page's secret row and main button: the row's send button sends a code, the
    // main button submits, resizes lay the page out again, and (with `focusOnShow`) the row
    // takes the focus whenever the page is shown.
    void connectForm(AMPasswordView *secretRow, PZButton *mainButton, bool focusOnShow = true);
    // The code pages' column at the page's width: a row above the code (a phone; none: the code
    // row starts the column), the code row `gap` below it, the main button 50 below the code.
    void layoutCodeColumn(QWidget *rowAbove, double gap, QWidget *codeRow, PZButton *mainButton);
    // Asks the server to text a code of `codeType` to the phone. While the request runs the page
    // shows its loading view; a failure is toasted; a success starts the countdown, whose ticks
    // (and its end, as none) go to `countdown`; a success during a countdown restarts it from
    // the new deadline. Does nothing while a code request is on its way.
    // `answered` hears of every answer, even after the page has gone.
    void requestCode(const QString &phone, const QString &zone, quint64 codeType,
                     std::function<void(std::optional<AMTimeLeft>)> countdown,
                     std::function<void(bool success)> answered = {});
    // A code is on its way or the last one's countdown runs.
    bool isCodeRequestBusy() const;

    virtual void sendCode() = 0;
    virtual void submit() = 0;
    virtual void layoutViews() = 0;

    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    AMDeadtimeTimer *m_timer = nullptr;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
    AMPasswordView *m_secretRow = nullptr;
    bool m_focusOnShow = true;
    bool m_requestingCode = false;
};
