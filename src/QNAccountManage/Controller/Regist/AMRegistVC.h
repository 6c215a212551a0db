#pragma once
// The registration page: the phone row, the SMS code row (code type 6, with a countdown), the
// region the business is in (prefilled from the network location, changed through the region
// chooser), the agreement line, "下一步" and "立即登录". "下一步" registers the phone with the
// code and, on success, opens the set-password page; "立即登录" replaces the whole stack with
// the one-tap page in login mode. GUI thread; owned by its navigation stack (or, from the
// one-tap page, by that page as its content).

#include "QNAreaModel.h"
#include "AMCodeFormVC.h"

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
class QLabel;

class AMRegistVC : public AMCodeFormVC
{
    Q_OBJECT
public:
    static constexpr quint64 kCodeType = 6;
    static constexpr qint64 kResendSeconds = 59;

    Q_INVOKABLE explicit AMRegistVC(QWidget *parent = nullptr);
    // `fromOneKeyLogin`: the page is the content of the one-tap page (no navigation bar, no
    // back-swipe, title below the status bar and the bar's height).
    explicit AMRegistVC(bool fromOneKeyLogin, QWidget *parent = nullptr);
    ~AMRegistVC() override;

    bool fromOneKeyLogin() const { return m_fromOneKeyLogin; }

    PZLabel *titleLabel() const { return m_titleLabel; }
    AMPhoneNumberView *phoneNumberView() const { return m_phoneNumberView; }
    AMPasswordView *verificationCodeView() const { return m_codeView; }
    AMPasswordView *codeView() const { return m_codeView; }
    QWidget *chooseAddressView() const { return m_chooseAddressView; }
    PZLabel *addressLabel() const { return m_addressLabel; }
    QLabel *arrowImage() const { return m_arrowImage; }
    AMAgreeOptionView *agreeOptionView() const { return m_agreeOptionView; }
    PZButton *nextBtn() const { return m_nextBtn; }
    PZButton *gologinBtn() const { return m_gologinBtn; }

    // The region as one text: the country name, then "/" and each later name that is not empty.
    static QString addressText(const QList<QNAreaModel> &areas);
    // The looked-up region as shown: country, province, city and district, each "" when missing.
    static QString locatedText(const QList<QNAreaModel> &areas);
    // Takes a chooser result as the merchant's region; a result without a country changes nothing.
    void applyArea(const QList<QNAreaModel> &areas);

protected:
    void viewDidLoad() override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void initUI();
    void actions();
    void requestData();
    void layoutViews() override;
    void showRegion(const QString &text);
    void chooseRegion();
    void sendCode() override;
    void submit() override { next(); }
    void applyCountdown(bool running, qint64 seconds);
    void next();
    void goLogin();
    void refreshNextButton();
    void refreshSendButton();

    bool m_fromOneKeyLogin = false;
    PZLabel *m_titleLabel = nullptr;
    AMPhoneNumberView *m_phoneNumberView = nullptr;
    AMPasswordView *m_codeView = nullptr;
    QWidget *m_chooseAddressView = nullptr;
    PZLabel *m_addressLabel = nullptr;
    QLabel *m_arrowImage = nullptr;
    AMAgreeOptionView *m_agreeOptionView = nullptr;
    PZButton *m_nextBtn = nullptr;
    PZButton *m_gologinBtn = nullptr;
    bool m_registering = false;
    // The merchant's own choice; a location answer arriving after it must not replace it.
    std::optional<QList<QNAreaModel>> m_chosenAreas;
};
