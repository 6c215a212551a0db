#include "AMRegistVC.h"

#include "AMAgreeOptionView.h"
#include "AMChooseCountryAreaView.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMRegistSetPasswordVC.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "QNAreaModel.h"
#include "QNClock.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIView_PZ.h"

#include <QLineEdit>
#include <QPointer>

namespace {
constexpr double kSide = 30;
constexpr double kRowHeight = 48;
const QString kAreaPlaceholder = QStringLiteral("请选择所在地区");
} // namespace

AMRegistVC::AMRegistVC(QWidget *parent)
    : AMRegistVC(false, parent)
{
}

AMRegistVC::AMRegistVC(bool fromOneKeyLogin, QWidget *parent)
    : QNBaseViewController(parent)
    , m_fromOneKeyLogin(fromOneKeyLogin)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(this))
{
    setObjectName(QStringLiteral("AMRegistVC"));
    setWindowTitle(QStringLiteral("注册"));
    m_timer = new AMDeadtimeTimer(this);
}

AMRegistVC::~AMRegistVC() { m_timer->stop(); }

void AMRegistVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    setupViews();
    setupActions();
    layoutViews();
}

void AMRegistVC::setupViews()
{
    m_titleLabel = PZLabel::label(QStringLiteral("欢迎注册泰珑"), UIColor_PZ::shex(QStringLiteral("212121")),
                                  UIFont_PZ::barndMediumFont(22));
    m_titleLabel->setParent(this);

    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 315, kRowHeight), this);
    m_codeView = new AMPasswordView(QRectF(0, 0, 315, kRowHeight), QString(), true, this);
    m_codeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入验证码"));
    m_codeView->setSendVerificationCodeBtnEnabled(
        !m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());
    for (QWidget *row : {static_cast<QWidget *>(m_phoneNumberView), static_cast<QWidget *>(m_codeView)}) {
        UIView_PZ::setBackgroundColor(row, QBrush(UIColor_PZ::shex(QStringLiteral("F9F9F9"))));
        UIView_PZ::setBorder(row, 0, std::nullopt, 4);
    }

    m_areaBtn = PZButton::button(kAreaPlaceholder, UIColor_PZ::shex(QStringLiteral("9E9E9E")), UIFont_PZ::barndFont(14));
    m_areaBtn->setParent(this);
    m_areaBtn->setObjectName(QStringLiteral("areaBtn"));
    m_areaBtn->titleLabel()->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    UIView_PZ::setBackgroundColor(m_areaBtn, QBrush(UIColor_PZ::shex(QStringLiteral("F9F9F9"))));
    UIView_PZ::setBorder(m_areaBtn, 0, std::nullopt, 4);
    m_areaBtn->setContentEdgeInsets({0, 18, 0, 18});

    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->setParent(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    m_nextBtn->update(QStringLiteral("下一步"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    m_nextBtn->setUserInteractionEnabled(false);

    m_agreeOptionView = new AMAgreeOptionView(QRectF(), this);
    // The registration page lists the registration agreement as well.
    m_agreeOptionView->updateLoginType(false);
    // Built while the page may already be on screen: children added then must be shown.
    for (QWidget *w : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_phoneNumberView),
                       static_cast<QWidget *>(m_codeView), static_cast<QWidget *>(m_areaBtn),
                       static_cast<QWidget *>(m_nextBtn), static_cast<QWidget *>(m_agreeOptionView)})
        w->show();
}

void AMRegistVC::setupActions()
{
    QPointer<AMRegistVC> self(this);
    m_agreeOptionView->agreeBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->refreshNextButton();
    });
    m_phoneNumberView->phoneTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (!self || (option != PZSearchBarOption::change && option != PZSearchBarOption::clear))
            return;
        if (self->m_timer->timerIsRuning())
            return;
        self->m_codeView->setSendVerificationCodeBtnEnabled(
            !self->m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());
    });
    m_codeView->sendVerificationCodeBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->sendCode();
    });
    m_areaBtn->setActionBlock([self](PZButton *, int) {
        if (!self)
            return;
        AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(0, [self](const QList<QNAreaModel> &areas) {
            if (self)
                self->applyArea(areas);
        });
    });
    m_nextBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->next();
    });
}

void AMRegistVC::refreshNextButton()
{
    m_nextBtn->setUserInteractionEnabled(m_agreeOptionView->agreeBtn()->isChecked() && !m_registering);
}

QString AMRegistVC::addressText(const QList<QNAreaModel> &areas)
{
    QStringList parts;
    for (const QNAreaModel &area : areas) {
        const QString name = area.countryName.isEmpty() ? area.name : area.countryName;
        if (!name.isEmpty())
            parts << name;
    }
    return parts.join(QLatin1Char(' '));
}

void AMRegistVC::applyArea(const QList<QNAreaModel> &areas)
{
    m_viewModel->setAreaArray(areas);
    const QString text = addressText(areas);
    m_viewModel->setAddress(text);
    m_areaBtn->update(text.isEmpty() ? kAreaPlaceholder : text,
                      UIColor_PZ::shex(text.isEmpty() ? QStringLiteral("9E9E9E") : QStringLiteral("212121")),
                      UIFont_PZ::barndFont(14));
}

void AMRegistVC::applyCountdown(bool running, qint64 seconds)
{
    PZButton *button = m_codeView->sendVerificationCodeBtn();
    if (running) {
        button->update(QStringLiteral("%1s后重新获取").arg(seconds), UIColor_PZ::shex(QStringLiteral("9E9E9E")),
                       UIFont_PZ::barndMediumFont(14));
        button->setUserInteractionEnabled(false);
    } else {
        button->setUserInteractionEnabled(true);
        m_codeView->setSendVerificationCodeBtnEnabled(
            !m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text().isEmpty());
    }
    m_codeView->layoutSubviews();
}

void AMRegistVC::sendCode()
{
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    // One code per countdown: another request would only send the merchant another SMS.
    if (m_requestingCode || m_timer->timerIsRuning())
        return;
    m_requestingCode = true;
    showLoading();
    QPointer<AMRegistVC> self(this);
    m_viewModel->getPhoneCodePhone(phone, m_phoneNumberView->zone(), kCodeType,
                                   [self](bool success, const QString &message) {
        if (!self)
            return;
        self->m_requestingCode = false;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        self->m_timer->runWithDeadtime(QNClock::now().addSecs(kResendSeconds),
                                       [self](std::optional<AMTimeLeft> left) {
            if (self)
                self->applyCountdown(left.has_value(),
                                     left ? left->hour * 3600 + left->minute * 60 + left->second : 0);
        });
    });
}

void AMRegistVC::next()
{
    if (m_registering || !m_agreeOptionView->agreeBtn()->isChecked())
        return;
    const QString phone = m_phoneNumberView->phoneTextFiled()->searchTextFiled()->text();
    const QString code = m_codeView->passwordTextFiled()->searchTextFiled()->text();
    m_registering = true;
    refreshNextButton();
    showLoading();
    QPointer<AMRegistVC> self(this);
    m_viewModel->registerAccountPhone(phone, code, [self, phone, code](bool success, const QString &message) {
        if (!self)
            return;
        self->m_registering = false;
        self->hideLoading();
        self->refreshNextButton();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        auto *page = new AMRegistSetPasswordVC(phone, self->m_viewModel->msgId(), code);
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->pushViewController(page, true);
        else
            delete page;
    });
}

void AMRegistVC::layoutViews()
{
    if (!m_titleLabel)
        return;
    const double w = width() - 2 * kSide;
    double y = 36;
    m_titleLabel->setGeometry(QRectF(kSide, y, w, 26).toRect());
    y += 26 + 36;
    m_phoneNumberView->setGeometry(QRectF(kSide, y, w, kRowHeight).toRect());
    y += kRowHeight + 16;
    m_codeView->setGeometry(QRectF(kSide, y, w, kRowHeight).toRect());
    y += kRowHeight + 16;
    m_areaBtn->setFrame(QRectF(kSide, y, w, kRowHeight));
    y += kRowHeight + 50;
    m_nextBtn->setFrame(QRectF(kSide, y, w, kRowHeight));
    y += kRowHeight + 12;
    m_agreeOptionView->setGeometry(QRectF(kSide, y, w, 40).toRect());
}

void AMRegistVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}
