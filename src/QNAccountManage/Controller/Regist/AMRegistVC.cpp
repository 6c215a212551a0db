/*
 * Collects phone, SMS code and region, registers the account and hands over to the password page.
 * viewDidLoad() builds, wires and lays out the widgets, then starts a location lookup that may
 * fill in the region later. The code row and the next button are passed to the base class by
 * connectForm(), and the work behind them sits in the overrides sendCode() and submit(). The
 * region lives in the label, in the view model and, once chosen by hand, in m_chosenAreas, which
 * outranks the lookup. m_registering covers one registration from tap to answer, and
 * refreshNextButton() has to follow each change of it.
 */
#include "AMRegistVC.h"

#include "AMAgreeOptionView.h"
#include "AMChooseCountryAreaView.h"
#include "AMDeadtimeTimer.h"
#include "AMLoginRegisterViewModel.h"
#include "AMLoginStyle.h"
#include "AMOneKeyLoginVC.h"
#include "AMPasswordView.h"
#include "AMPhoneNumberView.h"
#include "AMRegistSetPasswordVC.h"
#include "AMStatisticsPoint.h"
#include "PZButton.h"
#include "PZLabel.h"
#include "PZSearchBar.h"
#include "QNAreaModel.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPointer>

namespace {
using AMLoginStyle::kPageSide;
using AMLoginStyle::kRowHeight;
const QString kRegistPageName = QStringLiteral("RegusterPage");
const QString kAreaPlaceholder = QStringLiteral("请选择");
using AMLoginStyle::kSendCodeTitle;

// The text exactly as it stands in the field, with any spaces it contains.
QString phoneTextOf(AMPhoneNumberView *row) { return row->phoneTextFiled()->searchTextFiled()->text(); }
} // namespace

AMRegistVC::AMRegistVC(QWidget *parent)
    : AMRegistVC(false, parent)
{
}

AMRegistVC::AMRegistVC(bool fromOneKeyLogin, QWidget *parent)
    : AMCodeFormVC(parent)
    , m_fromOneKeyLogin(fromOneKeyLogin)
{
    setObjectName(QStringLiteral("AMRegistVC"));
    setWindowTitle(QStringLiteral("注册"));
    // Both settings take the flag's value, so a standalone page keeps its bar and its back swipe.
    // layoutViews() reads the same flag to leave room for the missing bar.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, fromOneKeyLogin);
    QNNavigationViewController::setInteractivePopDisabled(this, fromOneKeyLogin);
}

AMRegistVC::~AMRegistVC() = default;

// initUI() must come first, because the steps after it use the widgets without null checks.
// requestData() comes last, since its answer writes into the address label and the view model.
void AMRegistVC::viewDidLoad()
{
    AMCodeFormVC::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));
    initUI();
    actions();
    layoutViews();
    // The code row starts in SMS-code mode with its send button on, whatever the phone says:
    // a tap on it with no phone explains what is missing.
    m_codeView->setIsVerificationCodeLogin(true, QStringLiteral("请输入验证码"));
    m_codeView->setSendVerificationCodeBtnEnabled(true);
    requestData();
    // The page view has no operation of its own: the one-tap shape with "view" is exactly it.
    AMStatisticsPoint::oneKeyLoginElementid(QStringLiteral("pv"), kRegistPageName,
                                            {{QStringLiteral("eventtype"), QStringLiteral("view")}});
}

void AMRegistVC::initUI()
{
    m_titleLabel = PZLabel::label(QStringLiteral("欢迎注册泰珑"), UIColor_PZ::shex(AMLoginStyle::kTitleHex),
                                  UIFont_PZ::barndMediumFont(22));
    m_titleLabel->setParent(this);

    // The sizes given to the rows here are provisional; layoutViews() sets the real ones from the
    // page width.
    m_phoneNumberView = new AMPhoneNumberView(QRectF(0, 0, 315, kRowHeight), this);
    // A registration is for a new number: never offer the last signed-in one.
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->clear();
    m_phoneNumberView->phoneTextFiled()->setSearchTitle(QString());
    m_codeView = new AMPasswordView(QRectF(0, 0, 315, kRowHeight), QString(), true, this);

    m_chooseAddressView = new QWidget(this);
    m_chooseAddressView->setObjectName(QStringLiteral("chooseAddressView"));
    m_chooseAddressView->setCursor(Qt::PointingHandCursor);
    // The row is a plain widget without a click signal, so eventFilter() turns a mouse release on
    // it into opening the region chooser.
    m_chooseAddressView->installEventFilter(this);
    // Clear, so that the row's own background shows behind the text.
    m_addressLabel = PZLabel::label(kAreaPlaceholder, UIColor_PZ::shex(AMLoginStyle::kPlaceholderHex),
                                    UIFont_PZ::barndFont(15), std::nullopt);
    m_addressLabel->setParent(m_chooseAddressView);
    // Right-aligned only for the placeholder, next to the arrow; showRegion() switches to the left
    // once there is a region.
    m_addressLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    m_arrowImage = new QLabel(m_chooseAddressView);
    m_arrowImage->setScaledContents(true);
    m_arrowImage->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("am_icon_arrow_right_gary"))));
    // The row is one tap target: its parts do not take the click.
    m_addressLabel->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_arrowImage->setAttribute(Qt::WA_TransparentForMouseEvents);

    for (QWidget *row : {static_cast<QWidget *>(m_phoneNumberView), static_cast<QWidget *>(m_codeView),
                         m_chooseAddressView}) {
        UIView_PZ::setBackgroundColor(row, QBrush(UIColor_PZ::shex(AMLoginStyle::kRowBackgroundHex)));
        UIView_PZ::setBorder(row, 0, std::nullopt, 4);
    }

    m_nextBtn = PZButton::facetButton(PZButtonHeight::height48, QStringLiteral("下一步"), PZButtonShowType::normal);
    m_nextBtn->setParent(this);
    m_nextBtn->setObjectName(QStringLiteral("nextBtn"));
    m_nextBtn->update(QStringLiteral("下一步"), QColor(Qt::white), UIFont_PZ::barndMediumFont(16));
    // Off from the start to match the unticked agreement below; ticking it leads to
    // refreshNextButton(), which turns the button on.
    m_nextBtn->setUserInteractionEnabled(false);

    m_agreeOptionView = new AMAgreeOptionView(QRectF(), this);
    // The default mode: all three documents, the registration agreement among them.
    m_agreeOptionView->updateLoginType(false);
    m_agreeOptionView->agreeBtn()->setChecked(false);

    m_gologinBtn = PZButton::button(QStringLiteral("立即登录"), UIColor_PZ::brandColor(1), UIFont_PZ::barndFont(13));
    m_gologinBtn->setParent(this);
    m_gologinBtn->setObjectName(QStringLiteral("gologinBtn"));
    UIView_PZ::setBackgroundColor(m_gologinBtn, std::nullopt);
    m_gologinBtn->titleLabel()->setAlignment(Qt::AlignCenter);

    // Built while the page may already be on screen: children added then must be shown.
    for (QWidget *w : {static_cast<QWidget *>(m_titleLabel), static_cast<QWidget *>(m_phoneNumberView),
                       static_cast<QWidget *>(m_codeView), m_chooseAddressView,
                       static_cast<QWidget *>(m_nextBtn), static_cast<QWidget *>(m_agreeOptionView),
                       static_cast<QWidget *>(m_gologinBtn)})
        w->show();
}

// Needs the widgets of initUI(). The agreement handler passes no state on: refreshNextButton()
// reads the tick itself.
void AMRegistVC::actions()
{
    QPointer<AMRegistVC> self(this);
    m_agreeOptionView->agreeBtn()->setActionBlock([self](PZButton *, int) {
        if (self)
            self->refreshNextButton();
    });
    // Only typing and clearing are acted on, because the send button depends on whether the field
    // holds a number.
    m_phoneNumberView->phoneTextFiled()->setSearchActionBlock([self](const QString &, PZSearchBarOption option) {
        if (self && (option == PZSearchBarOption::change || option == PZSearchBarOption::clear))
            self->refreshSendButton();
    });
    connectForm(m_codeView, m_nextBtn, false);
    m_gologinBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->goLogin();
    });
}

// The first entry gives its country name, the later ones their own name, and empty names leave no
// stray slash: country "中国" followed by "广东省", "" and "深圳市" gives "中国/广东省/深圳市". An empty list
// gives an empty text.
QString AMRegistVC::addressText(const QList<QNAreaModel> &areas)
{
    if (areas.isEmpty())
        return QString();
    QString text = areas.first().countryName;
    for (qsizetype i = 1; i < areas.size(); ++i) {
        if (!areas.at(i).name.isEmpty())
            text += QLatin1Char('/') + areas.at(i).name;
    }
    return text;
}

// Always three slashes, whatever is missing: country "中国" with "广东省" and "深圳市" gives
// "中国/广东省/深圳市/". Entries after the fourth are dropped. All four values go into one arg() call, so
// a name that contained "%2" would not be replaced in turn.
QString AMRegistVC::locatedText(const QList<QNAreaModel> &areas)
{
    auto nameAt = [&areas](int index) { return index < areas.size() ? areas.at(index).name : QString(); };
    return QStringLiteral("%1/%2/%3/%4")
        .arg(areas.isEmpty() ? QString() : areas.first().countryName, nameAt(1), nameAt(2), nameAt(3));
}

// Changes the label only; storing the region in the view model is up to the caller.
void AMRegistVC::showRegion(const QString &text)
{
    m_addressLabel->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_addressLabel->update(text, UIColor_PZ::shex(AMLoginStyle::kTitleHex), UIFont_PZ::barndFont(15),
                           std::nullopt);
}

// Starts the lookup and returns at once; the user can already be typing or choosing a region when
// the answer comes. An ordinary failure is silent and leaves the placeholder standing.
void AMRegistVC::requestData()
{
    QPointer<AMRegistVC> self(this);
    viewModel()->ipTransferBySwitchFinish([self](bool success, const QString &message) {
        if (!self)
            return;
        // A failed lookup leaves the region to the user, as before; one that could not be read says so.
        if (!success && message == AMLoginRegisterViewModel::locationUnreadableText())
            self->makeToastWithMessage(message);
        if (!success)
            return;
        // The lookup fills the view model's region itself; a region chosen meanwhile stays.
        if (self->m_chosenAreas) {
            // By now the lookup has put its own result into the view model, so the user's choice
            // must be written back, not merely left alone.
            self->viewModel()->setAreaArray(*self->m_chosenAreas);
            return;
        }
        const QList<QNAreaModel> &areas = self->viewModel()->areaArray();
        // A successful answer without a country is no use as a region; the placeholder stays.
        if (areas.isEmpty() || areas.first().countryName.isEmpty())
            return;
        // Shown and stored texts differ when a level is missing: the label keeps the empty place,
        // as in "中国/广东省/深圳市/", while the view model gets "中国/广东省/深圳市".
        self->showRegion(locatedText(areas));
        self->viewModel()->setAddress(addressText(areas));
    });
}

// The sheet answers later, perhaps after this page is gone, hence the QPointer. The result is
// checked in applyArea(), not here.
void AMRegistVC::chooseRegion()
{
    QPointer<AMRegistVC> self(this);
    AMChooseCountryAreaView::sheetChooseCountryAreaViewChooseType(0, [self](const QList<QNAreaModel> &areas) {
        if (self)
            self->applyArea(areas);
    });
}

// The check comes before any change, so a rejected result leaves label, view model and earlier
// choice as they were. Setting m_chosenAreas is what makes a late lookup answer give way in
// requestData(); a later choice simply replaces it.
void AMRegistVC::applyArea(const QList<QNAreaModel> &areas)
{
    if (areas.isEmpty() || areas.first().countryName.isEmpty())
        return;
    const QString text = addressText(areas);
    showRegion(text);
    viewModel()->setAddress(text);
    viewModel()->setAreaArray(areas);
    m_chosenAreas = areas;
}

// The button works only with the agreement ticked and no registration running. It reads both
// states afresh, so call it after changing m_registering, not before.
void AMRegistVC::refreshNextButton()
{
    m_nextBtn->setUserInteractionEnabled(m_agreeOptionView->agreeBtn()->isChecked() && !m_registering);
}

// Spaces do not count as a number: "   " turns the button off, "138 0000" turns it on. While the
// countdown runs the button is left alone, because it has to stay tappable for a new code even if
// the phone field is emptied.
void AMRegistVC::refreshSendButton()
{
    if (timer()->timerIsRuning())
        return;
    m_codeView->setSendVerificationCodeBtnEnabled(
        !phoneTextOf(m_phoneNumberView).remove(QLatin1Char(' ')).isEmpty());
}

// `seconds` matters only while running. At the end the plain title returns and the button is
// turned on whatever the phone field holds, the same state the page starts in.
void AMRegistVC::applyCountdown(bool running, qint64 seconds)
{
    // The button stays tappable while it counts: a tap asks for a new code and restarts it.
    if (running) {
        m_codeView->showCountdown(seconds, kSendCodeTitle);
    } else {
        m_codeView->setSendVerificationCodeBtnEnabled(true);
        m_codeView->showCountdown(std::nullopt, kSendCodeTitle);
    }
}

// The remaining time is turned into plain seconds for the button: 1 minute 5 seconds becomes 60 +
// 5 = 65. An empty value means that the countdown is over.
void AMRegistVC::sendCode()
{
    QPointer<AMRegistVC> self(this);
    requestCode(phoneTextOf(m_phoneNumberView), m_phoneNumberView->zone(), kCodeType,
                [self](std::optional<AMTimeLeft> left) {
                    self->applyCountdown(left.has_value(),
                                         left ? left->hour * 3600 + left->minute * 60 + left->second : 0);
                });
}

// Repeats the button's own conditions, since submit() leads here and a call need not come from an
// enabled button.
void AMRegistVC::next()
{
    if (m_registering || !m_agreeOptionView->agreeBtn()->isChecked())
        return;
    m_phoneNumberView->phoneTextFiled()->searchTextFiled()->clearFocus();
    m_codeView->passwordTextFiled()->searchTextFiled()->clearFocus();
    // Read once and captured, so the password page gets the very phone and code that were
    // registered, even if the fields are edited during the wait.
    const QString phone = phoneTextOf(m_phoneNumberView);
    const QString code = m_codeView->passwordTextFiled()->searchTextFiled()->text();
    AMStatisticsPoint::registWithElementid(QStringLiteral("reguster"), QStringLiteral("1"));
    AMStatisticsPoint::registWithElementid(QStringLiteral("reguster"), phone);
    // The flag goes first because refreshNextButton() reads it; the answer undoes both in the same
    // order.
    m_registering = true;
    refreshNextButton();
    showLoading();
    QPointer<AMRegistVC> self(this);
    viewModel()->registerAccountPhone(phone, code, [self, phone, code](bool success, const QString &message) {
        if (!self)
            return;
        self->m_registering = false;
        self->hideLoading();
        self->refreshNextButton();
        // A refused registration keeps the page and its fields, and the button is already on again
        // for another try.
        if (!success) {
            self->makeToastWithMessage(message);
            return;
        }
        // The password page reuses this code together with the view model's message id. It is
        // created without a parent, so if there is no navigation controller to take it, it has to
        // be deleted here.
        auto *page = new AMRegistSetPasswordVC(phone, self->viewModel()->msgId(), code);
        if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(self))
            nav->pushViewController(page, true);
        else
            delete page;
    });
}

// The controller is looked up first, so no login page is created when there is nowhere to put it.
// Replacing the stack takes this page off it and may destroy it: add nothing after that call that
// touches members.
void AMRegistVC::goLogin()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    auto *login = new AMOneKeyLoginVC(true);
    nav->pushViewController(login, false);
    // Back from the login page must not lead to this page (or anything before it).
    nav->setViewControllers({login}, false);
}

// `y` runs down the page as the rows are placed. Standalone, the title is at 22 and the phone row
// at 22 + 45 + 36 = 103; as content of the one-tap page, everything down to the agreement line
// moves by the status bar's and navigation bar's height.
void AMRegistVC::layoutViews()
{
    // A layout can be asked for before initUI() has run; the title is the first widget it creates.
    if (!m_titleLabel)
        return;
    const double w = width() - 2 * kPageSide;
    double y = 22 + (m_fromOneKeyLogin ? UIScreen_PZ::statusBarFrameHeight() + UIScreen_PZ::kNavigationBarHeight : 0);
    m_titleLabel->setFrame(QRectF(kPageSide, y, 200, 45));
    y += 45 + 36;
    m_phoneNumberView->setGeometry(QRectF(kPageSide, y, w, kRowHeight).toRect());
    y += kRowHeight + 16;
    m_codeView->setGeometry(QRectF(kPageSide, y, w, kRowHeight).toRect());
    y += kRowHeight + 16;
    m_chooseAddressView->setGeometry(QRectF(kPageSide, y, w, kRowHeight).toRect());
    // The text ends 40 before the row's right edge and the arrow starts 18 + 14 = 32 before it,
    // which leaves a gap of 8 for long region names.
    m_addressLabel->setFrame(QRectF(18, (kRowHeight - 19) / 2, w - 18 - 40, 19));
    m_arrowImage->setGeometry(QRectF(w - 18 - 14, (kRowHeight - 14) / 2, 14, 14).toRect());
    y += kRowHeight + 50;
    m_nextBtn->setFrame(QRectF(kPageSide, y, w, kRowHeight));
    y += kRowHeight + 20;
    m_agreeOptionView->setGeometry(QRectF(kPageSide, y, w, 30).toRect());
    // Tied to the bottom edge instead of `y`: with height 800 and an indicator of 34 it is placed
    // at 800 - 34 - 20 - 17 = 729.
    m_gologinBtn->setFrame(QRectF((width() - 80) / 2.0, height() - UIScreen_PZ::homeIndicatorHeight() - 20 - 17, 80, 17));
}

// A press on the free area of the page ends text entry. The phone row stands for both rows, as
// initUI() creates them together.
void AMRegistVC::mousePressEvent(QMouseEvent *event)
{
    if (m_phoneNumberView) {
        m_phoneNumberView->phoneTextFiled()->searchTextFiled()->clearFocus();
        m_codeView->passwordTextFiled()->searchTextFiled()->clearFocus();
    }
    AMCodeFormVC::mousePressEvent(event);
}

// Behaves like a button click: Qt sends the release to the widget that was pressed, even when the
// pointer has left it, so the position is tested and dragging off the row cancels. A handled
// release stops here; everything else must still reach the base class.
bool AMRegistVC::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_chooseAddressView && event->type() == QEvent::MouseButtonRelease) {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && m_chooseAddressView->rect().contains(mouse->position().toPoint())) {
            chooseRegion();
            return true;
        }
    }
    return AMCodeFormVC::eventFilter(watched, event);
}

#include "moc_AMRegistVC.cpp"
