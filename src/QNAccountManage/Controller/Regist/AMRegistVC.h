#pragma once
// The registration page: the phone row, the SMS code row (code type 6, with a resend
// countdown), the region the merchant is in (the region picker's result), the agreement line and
// "下一步". "下一步" registers the phone with the verified code and, on success, opens the
// set-password page. GUI thread; owned by its navigation stack (or, from the one-tap page, by
// that page as its content).

#include "QNBaseViewController.h"

#include <QList>

#include <memory>
#include <optional>

class AMAgreeOptionView;
class AMDeadtimeTimer;
class AMLoginRegisterViewModel;
class AMPasswordView;
class AMPhoneNumberView;
class PZButton;
class PZLabel;
struct QNAreaModel;

class AMRegistVC : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr quint64 kCodeType = 6;
    static constexpr qint64 kResendSeconds = 59;

    Q_INVOKABLE explicit AMRegistVC(QWidget *parent = nullptr);
    // `fromOneKeyLogin`: opened from the one-tap page.
    explicit AMRegistVC(bool fromOneKeyLogin, QWidget *parent = nullptr);
    ~AMRegistVC() override;

    bool fromOneKeyLogin() const { return m_fromOneKeyLogin; }

    AMLoginRegisterViewModel *viewModel() const { return m_viewModel.get(); }
    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *codeView() const { return m_codeView; }
    PZButton *areaBtn() const { return m_areaBtn; }
    AMAgreeOptionView *agreeOptionView() const { return m_agreeOptionView; }
    PZButton *nextBtn() const { return m_nextBtn; }
    AMDeadtimeTimer *timer() const { return m_timer; }

    // The region text of a picker result: the chosen names in level order, blanks left out.
    static QString addressText(const QList<QNAreaModel> &areas);
    // Takes a picker result as the merchant's region.
    void applyArea(const QList<QNAreaModel> &areas);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void setupViews();
    void setupActions();
    void layoutViews();
    void sendCode();
    void applyCountdown(bool running, qint64 seconds);
    void next();
    void refreshNextButton();

    bool m_fromOneKeyLogin = false;
    std::unique_ptr<AMLoginRegisterViewModel> m_viewModel;
    AMDeadtimeTimer *m_timer = nullptr;
    PZLabel *m_titleLabel = nullptr;
    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_codeView = nullptr;
    PZButton *m_areaBtn = nullptr;
    AMAgreeOptionView *m_agreeOptionView = nullptr;
    PZButton *m_nextBtn = nullptr;
    bool m_requestingCode = false;
    bool m_registering = false;
};
