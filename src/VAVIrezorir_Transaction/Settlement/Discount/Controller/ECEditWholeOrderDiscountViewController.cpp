#include "ECEditWholeOrderDiscountViewController.h"

#include "QNPageOpen.h"

#include "ECCartSession.h"
#include "ECDiscountInputView.h"
#include "ECSendVerificationCodeViewController.h"
#include "ECSettlementDiscountStyle.h"
#include "PZIphoneAdaptation.h"
#include "PZThemeManager.h"
#include "PZViewAnimation.h"
#include "QNBarButtonItem.h"
#include "QNMarkupLabel.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "SoftKeyboard.h"
#include "UIBarButtonItem_Extension.h"
#include "UIColor_PZ.h"
#include "UIResponder_Callback.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

#include <cmath>

namespace {
QString ewodStyleHex(const char *hex)
{
    return UIColor_PZ::shex(QLatin1String(hex)).name();
}
} // namespace

ECEditWholeOrderDiscountViewController *ECEditWholeOrderDiscountViewController::open(QWidget *from, const Args &args,
                                                                                     bool animated)
{
    return qnOpenPage<ECEditWholeOrderDiscountViewController>(from, args, animated);
}

void ECEditWholeOrderDiscountViewController::setArgs(const Args &args)
{
    ECEditWholeOrderDiscountViewModel *model = viewModel();
    model->authorizedType = args.authorizedType;
    // The limits first: the discount in use then seeds the mode and values within them.
    if (args.availableDiscountInfo)
        model->setAvailableDiscountInfo(*args.availableDiscountInfo);
    model->confirmOrderKey = args.confirmOrderKey;
    if (args.entireOrderDiscountInfo)
        model->setEntireOrderDiscountInfo(*args.entireOrderDiscountInfo);
    model->setMaximumDiscountInfo(args.maximumDiscountInfo);
    model->tradeTrackId = args.tradeTrackId;
    m_cartSession = args.cartSession;
}

ECEditWholeOrderDiscountViewController::ECEditWholeOrderDiscountViewController(QWidget *parent)
    : QNBaseViewController(parent)
    , m_viewModel(QNBaseViewModel::viewModelWithVC<ECEditWholeOrderDiscountViewModel>(this))
{
}

ECEditWholeOrderDiscountViewController::~ECEditWholeOrderDiscountViewController() = default;

void ECEditWholeOrderDiscountViewController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    using namespace ECSettlementDiscountStyle;
    setWindowTitle(QStringLiteral("整单优惠"));
    QPointer<ECEditWholeOrderDiscountViewController> self(this);
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithTitle(QStringLiteral("不使用优惠"), [self](QAbstractButton *) {
        if (self)
            self->onTapNoDiscount();
    });
    item->setParent(this);
    m_noDiscountButton = item->customView();
    QNNavigationViewController::setRightBarButtonItem(this, item);

    m_discountButton = new QPushButton(QStringLiteral("折扣"), this);
    m_reduceButton = new QPushButton(QStringLiteral("减价"), this);
    for (QPushButton *mode : {m_discountButton, m_reduceButton})
        mode->setCheckable(true);
    m_maximumTipLabel = new QNMarkupLabel(QNMarkup::composedRules(), this);
    m_inputView = new ECDiscountInputView(this);
    m_inputView->setInputType(0);
    m_inputView->setPlaceholderColor(UIColor_PZ::shex(QLatin1String(kPlaceholder)));
    m_inputView->setCursorColor(UIColor_PZ::shex(QLatin1String(kCursor)));
    QFont valueFont = m_inputView->font();
    valueFont.setPixelSize(30);
    valueFont.setBold(true);
    m_inputView->setValueFont(valueFont);
    m_inputView->setValueColor(UIColor_PZ::shex(QLatin1String(kValue)));
    QFont unitFont = valueFont;
    unitFont.setPixelSize(13);
    m_inputView->setUnitFont(unitFont);
    m_inputView->setUnitColor(UIColor_PZ::shex(QLatin1String(kValue)));
    m_authorizedButton = new QPushButton(QStringLiteral("店长授权"), this);
    // A phone's outlined text button in the theme colour, greyed once the authorisation is used.
    m_authorizedButton->setStyleSheet(
        QStringLiteral("QPushButton{background:white;border:1px solid %1;border-radius:4px;color:%1}"
                       "QPushButton:disabled{border-color:%2;color:%2}")
            .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name(), ewodStyleHex(kModeBorder)));
    m_confirmButton = new QPushButton(QStringLiteral("确定"), this);
    m_confirmButton->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;border-radius:20px;color:white}QPushButton:disabled{background:%2}")
            .arg(PZThemeManager::tm_colorWithID(QStringLiteral("kMain_one")).name(), ewodStyleHex(kConfirmDisabled)));

    m_inputView->observeTextFieldValueChangedBlock = [self](const QString &text) {
        if (self)
            self->inputDidChange(text);
    };
    connect(m_discountButton, &QPushButton::clicked, this, [this] { selectMode(0, true); });
    connect(m_reduceButton, &QPushButton::clicked, this, [this] { selectMode(1, true); });
    connect(m_confirmButton, &QPushButton::clicked, this, &ECEditWholeOrderDiscountViewController::onTapConfirm);
    connect(m_authorizedButton, &QPushButton::clicked, this, &ECEditWholeOrderDiscountViewController::onTapAuthorize);
    // The confirm button stays above the decimal pad; the home-indicator strip lies under the
    // keyboard already. The connections end with the page.
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this, [this](double height, double duration) {
        followKeyboardTo(qMax(0.0, height - (PZIphoneAdaptation::isIPhoneX() ? 34 : 0)), duration);
    });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this,
            [this](double duration) { followKeyboardTo(0, duration); });
    configureInitialData();
    layoutViews();
}

void ECEditWholeOrderDiscountViewController::configureInitialData()
{
    m_discountButton->setChecked(false);
    m_reduceButton->setChecked(false);
    m_modeSelected = false;
    const qint64 type = m_viewModel->authorizedType;
    m_authorizedButton->setVisible(type == 1 || type == 2);
    m_authorizedButton->setEnabled(type == 1);
    selectMode(m_viewModel->discountType == 0 ? 0 : 1, false);
}

QString ECEditWholeOrderDiscountViewController::maximumTipText() const
{
    return QNMarkup::plainText(m_maximumTipLabel->text(), QNMarkup::composedRules());
}

void ECEditWholeOrderDiscountViewController::selectMode(qint64 type, bool fromTap)
{
    using namespace ECSettlementDiscountStyle;
    if (fromTap && m_modeSelected && m_viewModel->discountType == type) {
        // The mode already chosen: the tap changes nothing (the button stays selected).
        (type == 0 ? m_discountButton : m_reduceButton)->setChecked(true);
        return;
    }
    m_modeSelected = true;
    m_viewModel->discountType = type;
    QPushButton *chosen = type == 0 ? m_discountButton : m_reduceButton;
    QPushButton *other = type == 0 ? m_reduceButton : m_discountButton;
    chosen->setChecked(true);
    other->setChecked(false);
    chosen->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid %1;border-radius:4px;color:white}")
                              .arg(ewodStyleHex(kModeSelected)));
    other->setStyleSheet(QStringLiteral("QPushButton{background:%1;border:1px solid %2;border-radius:4px}")
                             .arg(ewodStyleHex(kModeNormal), ewodStyleHex(kModeBorder)));
    const QString unit = type == 0 ? QStringLiteral("折") : ECCartSession::currencyNameOf(m_cartSession.get());
    const QString title = type == 0 ? QStringLiteral("折扣权限") : QStringLiteral("减价额度");
    m_maximumTipLabel->setText(QStringLiteral("最高%1：<span style=\"font-size:18px;font-weight:bold\">%2</span> %3")
                                   .arg(title.toHtmlEscaped(), m_viewModel->limitText().toHtmlEscaped(), unit.toHtmlEscaped()));
    m_inputView->setAccuracyValue(type == 0 ? 1 : 2);
    m_inputView->setUnit(unit);
    m_inputView->setPlaceholder(type == 0 ? QStringLiteral("请输入折扣额度") : QStringLiteral("请输入减价额度"));
    m_inputView->setValue(type == 0 ? m_viewModel->discountValue : m_viewModel->reduceValue);
    inputDidChange(m_inputView->value());
    // Give the keyboard up and take it again, so the pad follows the new mode.
    m_inputView->resignFirstResponder();
    m_inputView->becomeFirstResponder();
}

void ECEditWholeOrderDiscountViewController::inputDidChange(const QString &text)
{
    if (m_viewModel->discountType == 0)
        m_viewModel->discountValue = text;
    else
        m_viewModel->reduceValue = text;
    m_confirmButton->setEnabled(!text.isEmpty());
}

void ECEditWholeOrderDiscountViewController::onTapConfirm()
{
    QString message;
    if (!m_viewModel->checkInputValue(&message)) {
        QNSVP::showSVPWithType(1, message, 2, true, {});
        return;
    }
    m_viewModel->getResultData();
    sendResult(true);
    popSelf();
}

void ECEditWholeOrderDiscountViewController::onTapNoDiscount()
{
    sendResult(false);
    popSelf();
}

void ECEditWholeOrderDiscountViewController::sendResult(bool withDiscount)
{
    QVariantMap result{{QStringLiteral("type"), QStringLiteral("ECEditWholeOrderDiscountViewController")}};
    if (withDiscount)
        result.insert(QStringLiteral("discountInfo"), QVariant::fromValue(m_viewModel->availableDiscountInfo()));
    // Sent while this page is still on the stack, so the deduction module below is found.
    UIResponder_Callback::performOperationWithCallbackControllers(this, {QString::fromLatin1(ResultReceiver)}, result);
}

void ECEditWholeOrderDiscountViewController::popSelf()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void ECEditWholeOrderDiscountViewController::onTapAuthorize()
{
    if (m_viewModel->authorizedType != 1 || !m_viewModel->maximumDiscountInfo())
        return;
    const ECWholeOrderDiscountRoleInfo &manager = *m_viewModel->maximumDiscountInfo();
    QPointer<ECEditWholeOrderDiscountViewController> self(this);
    auto *sms = ECSendVerificationCodeViewController::codeInstanceWithConfirmOrderKey(
        m_viewModel->confirmOrderKey, m_viewModel->tradeTrackId, manager.phone, manager.zone, [self](bool success) {
            if (!self || !success)
                return;
            self->m_viewModel->authorizedSuccess();
            self->configureInitialData();
        });
    sms->showFromParentVc(this);
}

void ECEditWholeOrderDiscountViewController::followKeyboardTo(double bottom, double duration)
{
    const double from = m_keyboardBottom;
    const QNLatestRequest::Ticket generation = m_keyboardRequests.next();
    QPointer<ECEditWholeOrderDiscountViewController> self(this);
    PZViewAnimation::animate(this, duration, [self, from, bottom, generation](double t) {
        if (!self || !generation.isLatest())
            return;
        self->m_keyboardBottom = from + (bottom - from) * t;
        self->layoutViews();
    });
}

void ECEditWholeOrderDiscountViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

void ECEditWholeOrderDiscountViewController::layoutViews()
{
    if (!m_confirmButton)
        return;
    const int w = width();
    const int half = (w - 45) / 2;
    m_discountButton->setGeometry(15, 20, half, 36);
    m_reduceButton->setGeometry(30 + half, 20, half, 36);
    m_inputView->setGeometry(15, 76, w - 30, 50);
    m_maximumTipLabel->setGeometry(15, 136, w - 30, 26);
    m_authorizedButton->setGeometry(15, 172, 100, 30);
    m_confirmButton->setGeometry(15, height() - 60 - int(std::lround(m_keyboardBottom)), w - 30, 40);
}

#include "moc_ECEditWholeOrderDiscountViewController.cpp"
