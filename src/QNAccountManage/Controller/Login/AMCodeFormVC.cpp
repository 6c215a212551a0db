#include "AMCodeFormVC.h"

#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMPasswordView.h"
#include "PZButton.h"
#include "PZSearchBar.h"
#include "QNClock.h"

#include <algorithm>
#include <QLineEdit>
#include <QPointer>

AMCodeFormVC::AMCodeFormVC(QWidget *parent)
    : QNBaseViewController(parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<AMLoginRegisterViewModel>(this))
{
    m_timer = new AMDeadtimeTimer(this);
}

AMCodeFormVC::~AMCodeFormVC() { m_timer->stop(); }

void AMCodeFormVC::layoutCodeColumn(QWidget *rowAbove, double gap, QWidget *codeRow, PZButton *mainButton)
{
    const double side = AMLoginStyle::kPasswordPageSide;
    const double rowWidth = std::max(0.0, width() - 2 * side);
    double top = AMLoginStyle::kPasswordPageTop;
    if (rowAbove) {
        const QRectF above(side, top, rowWidth, AMLoginStyle::kRowHeight);
        rowAbove->setGeometry(above.toRect());
        top = above.bottom() + gap;
    }
    const QRectF code(side, top, rowWidth, AMLoginStyle::kRowHeight);
    codeRow->setGeometry(code.toRect());
    mainButton->setFrame(QRectF(side, code.bottom() + 50, rowWidth, AMLoginStyle::kRowHeight));
}

void AMCodeFormVC::connectForm(AMPasswordView *secretRow, PZButton *mainButton, bool focusOnShow)
{
    m_secretRow = secretRow;
    m_focusOnShow = focusOnShow;
    QPointer<AMCodeFormVC> self(this);
    secretRow->sendVerificationCodeBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->sendCode();
    });
    mainButton->setActionBlock([self](PZButton *, int) {
        if (self)
            self->submit();
    });
}

bool AMCodeFormVC::isCodeRequestBusy() const
{
    return m_requestingCode || m_timer->timerIsRuning();
}

void AMCodeFormVC::requestCode(const QString &phone, const QString &zone, quint64 codeType,
                               std::function<void(std::optional<AMTimeLeft>)> countdown,
                               std::function<void(bool success)> answered)
{
    // A second tap while the first request runs would only text the same code twice; during the
    // countdown the user asks for a new code on purpose (the last one never came, or expired).
    if (m_requestingCode)
        return;
    m_requestingCode = true;
    showLoading();
    QPointer<AMCodeFormVC> self(this);
    m_viewModel->getPhoneCodePhone(phone, zone, codeType,
                                   [self, countdown = std::move(countdown),
                                    answered = std::move(answered)](bool success, const QString &message) {
        if (answered)
            answered(success);
        if (!self)
            return;
        self->m_requestingCode = false;
        self->hideLoading();
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        self->m_timer->runWithDeadtime(QNClock::now().addSecs(AMLoginStyle::kResendSeconds),
                                       [self, countdown](std::optional<AMTimeLeft> left) {
            if (self && countdown)
                countdown(left);
        });
    });
}

void AMCodeFormVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    if (m_secretRow && m_focusOnShow)
        m_secretRow->passwordTextFiled()->searchTextFiled()->setFocus();
}

void AMCodeFormVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_secretRow)
        layoutViews();
}

#include "moc_AMCodeFormVC.cpp"
