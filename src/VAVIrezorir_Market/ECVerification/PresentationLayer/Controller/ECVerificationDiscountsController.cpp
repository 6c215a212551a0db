/*
 * Takes a typed code, has the view model check it and passes the accepted rows to the confirmation
 * page. Setters may run before or after the view is built: they store their value, and viewDidLoad
 * applies the stored type and title once the widgets exist. User edits go through shouldChange to
 * ECVerificationCodeField, and the textChanged that results decides whether the search button is
 * enabled. Resting positions come from placeViews, which reads the page size and
 * m_searchBtnBottomConstraint. Keyboard signals change that constraint and slide the button to its
 * new place.
 */
#include "ECVerificationDiscountsController.h"

#include "ECCouponVerificationController.h"
#include "ECEditGateTextField.h"
#include "ECVerificationCodeField.h"
#include "ECVerificationCodeFilter.h"
#include "ECVerificationHomeViewModel.h"
#include "ECVerificationScanController.h"
#include "ECVerificationStyle.h"
#include "PZAnimationClock.h"
#include "PZIphoneAdaptation.h"
#include "QNAlertView.h"
#include "ECVerificationListController.h"
#include "QNNavigationViewController.h"
#include "SoftKeyboard.h"

#include <QPropertyAnimation>
#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

namespace {
// Gap under the search button while no keyboard is up; on iPhone X type screens the home
// indicator's height is added so the button stays clear of it.
double discountsRestingGap()
{
    return ECVerificationStyle::kSearchGap + (PZIphoneAdaptation::isIPhoneX() ? ECVerificationStyle::kHomeIndicator : 0);
}
} // namespace

ECVerificationDiscountsController::ECVerificationDiscountsController(QWidget *parent) : QNBaseViewController(parent)
{
    // Set before any layout, since the header's default of 0 would put the button flush with the
    // page's bottom edge.
    m_searchBtnBottomConstraint = discountsRestingGap();
}

ECVerificationDiscountsController::~ECVerificationDiscountsController() = default;

ECVerificationHomeViewModel *ECVerificationDiscountsController::viewModel()
{
    // Made on first use and then kept, so the code set in searchEvent and the sections read in its
    // callback belong to one object.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECVerificationHomeViewModel>(this);
    return m_viewModel.get();
}

void ECVerificationDiscountsController::setVerificationType(qint64 type)
{
    // Stored first: before viewDidLoad applyType returns at once, and viewDidLoad calls it again
    // for the stored value.
    m_verificationType = type;
    applyType();
}

void ECVerificationDiscountsController::setTitle(const QString &title)
{
    m_title = title;
    // An empty title is stored but leaves the window title as it was.
    if (!title.isEmpty())
        setWindowTitle(title);
}

void ECVerificationDiscountsController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECVerificationStyle;
    S::setBackground(this, S::hex(S::kWhite));
    if (!m_title.isEmpty())
        setWindowTitle(m_title);

    m_fieldBox = new QWidget(this);
    m_fieldBox->setObjectName(QStringLiteral("verificationFieldBox"));
    S::setBackground(m_fieldBox, S::hex(S::kWhite));
    m_textField = new ECEditGateTextField(m_fieldBox);
    m_textField->setObjectName(QStringLiteral("verificationCodeField"));
    m_textField->setFrame(false);
    m_textField->setFont(S::systemFont(18, true));
    m_textField->setContextMenuPolicy(Qt::NoContextMenu);
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return textField(location, length, replacement);
    };
    // A deletion the field applied itself: the button follows what is left.
    connect(m_textField, &QLineEdit::textChanged, this, [this] { updateSearchButton(); });

    m_scanBtn = new QPushButton(QStringLiteral("扫码"), m_fieldBox);
    m_scanBtn->setObjectName(QStringLiteral("verificationScan"));
    m_scanBtn->setFlat(true);
    m_scanBtn->setFont(S::systemFont(15));
    S::setTextColor(m_scanBtn, S::theme(S::kMainOneId));
    connect(m_scanBtn, &QPushButton::clicked, this, [this] { scanEvent(); });

    m_recordBtn = new QPushButton(QStringLiteral("核销记录"), this);
    m_recordBtn->setObjectName(QStringLiteral("verificationRecord"));
    m_recordBtn->setFlat(true);
    m_recordBtn->setFont(S::systemFont(14));
    S::setTextColor(m_recordBtn, S::theme(S::kMainFourId));
    connect(m_recordBtn, &QPushButton::clicked, this, [this] { recordEvent(); });

    m_searchBtn = new QPushButton(QStringLiteral("查询"), this);
    m_searchBtn->setObjectName(QStringLiteral("verificationSearch"));
    m_searchBtn->setFont(S::systemFont(17));
    // The three-string arg fills %1 to %3 in one pass, which leaves %4 as the lowest marker for
    // the radius, so the two calls can't be swapped. The disabled rule gives the look while the
    // field is empty.
    m_searchBtn->setStyleSheet(
        QStringLiteral("QPushButton{background:%1;color:%3;border:none;border-radius:%4px;}"
                       "QPushButton:disabled{background:%2;}")
            .arg(S::theme(S::kMainOneId).name(), S::theme(S::kMainFourId).name(), S::hex(S::kWhite).name())
            .arg(S::kSearchRadius));
    connect(m_searchBtn, &QPushButton::clicked, this, [this] { searchEvent(); });

    // The keyboard object is shared, so the page is given as context and Qt drops both connections
    // when the page is destroyed. The hide signal carries no height; the 0 passed for it selects
    // the resting gap.
    platform::SoftKeyboard *keyboard = platform::SoftKeyboard::shared();
    connect(keyboard, &platform::SoftKeyboard::keyboardWillShow, this,
            [this](double height, double duration) { keyboardHeightChanged(height, duration); });
    connect(keyboard, &platform::SoftKeyboard::keyboardWillHide, this,
            [this](double duration) { keyboardHeightChanged(0, duration); });

    applyType();
    updateSearchButton();
    placeViews();
}

// Types other than 0 and 1 keep the placeholder already there, and just type 1 hides the scan
// button. The layout has to follow, because the field's width depends on whether that button is
// shown.
void ECVerificationDiscountsController::applyType()
{
    if (!m_textField)
        return;
    if (m_verificationType == 0)
        m_textField->setPlaceholderText(QStringLiteral("请输入优惠券的券值"));
    else if (m_verificationType == 1)
        m_textField->setPlaceholderText(QStringLiteral("请输入优惠码的码值"));
    m_scanBtn->setVisible(m_verificationType != 1);
    placeViews();
}

void ECVerificationDiscountsController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Every appearance opens the keyboard on the field, also coming back with the last code.
    if (m_textField)
        m_textField->setFocus(Qt::OtherFocusReason);
}

void ECVerificationDiscountsController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECVerificationDiscountsController::placeViews()
{
    // A resize can come before viewDidLoad. The field stands for all the widgets placed here, as
    // viewDidLoad creates them together before its first layout.
    if (!m_textField)
        return;
    namespace S = ECVerificationStyle;
    const int w = width();
    m_fieldBox->setGeometry(0, S::kFieldTop, w, S::kFieldHeight);
    // isVisibleTo asks whether the button would show if its box did. Plain isVisible would be
    // false while the page itself is still hidden, and the field would then be laid out over the
    // scan button's place.
    const bool scan = m_scanBtn->isVisibleTo(m_fieldBox);
    // Taking a width of 375, a side margin of 15 and a scan width of 60 as an example, the field
    // ends at 300 and is 285 wide; with the scan button hidden it ends at 360 and is 345 wide.
    const int fieldRight = scan ? w - S::kSide - S::kScanWidth : w - S::kSide;
    m_textField->setGeometry(S::kSide, 0, qMax(0, fieldRight - S::kSide), S::kFieldHeight);
    m_scanBtn->setGeometry(w - S::kSide - S::kScanWidth, 0, S::kScanWidth, S::kFieldHeight);
    m_recordBtn->setGeometry((w - S::kRecordWidth) / 2, S::kFieldTop + S::kFieldHeight + S::kRecordTop, S::kRecordWidth,
                             S::kRecordHeight);
    // Measured up from the page's bottom, so a larger constraint lifts the button. qMax keeps the
    // width from going negative on a page narrower than its two margins.
    m_searchBtn->setGeometry(S::kSide, height() - int(m_searchBtnBottomConstraint) - S::kSearchHeight,
                             qMax(0, w - 2 * S::kSide), S::kSearchHeight);
}

// Looks at the raw text only; searchEvent still checks that a code remains after filtering.
void ECVerificationDiscountsController::updateSearchButton()
{
    if (m_searchBtn && m_textField)
        m_searchBtn->setEnabled(!m_textField->text().isEmpty());
}

bool ECVerificationDiscountsController::textField(qsizetype location, qsizetype length, const QString &replacement)
{
    // The search button follows through the field's textChanged.
    return ECVerificationCodeField::applyEdit(m_textField, location, length, replacement);
}

void ECVerificationDiscountsController::keyboardHeightChanged(double height, double duration)
{
    if (height <= 0) {
        m_searchBtnBottomConstraint = discountsRestingGap();
    } else {
        // The part of the keyboard over this page: the window's bottom may lie below the page's.
        const QWidget *top = window();
        // The page's bottom edge in window coordinates, as the keyboard's height is counted from
        // the window's bottom.
        const int pageBottom = mapTo(top, QPoint(0, this->height())).y();
        // With a keyboard of 300, a window 800 high and the page's bottom at 750, the lowest 50
        // lie below the page and 250 are covered. A keyboard of 40 would give -10, which is
        // clamped to 0.
        const double covered = qMax(0.0, height - (top->height() - pageBottom));
        // Counted from the keyboard's top edge, so the home indicator's share of the resting gap
        // is not added.
        m_searchBtnBottomConstraint = covered + ECVerificationStyle::kSearchGap;
    }
    // The button moves with the keyboard, from where it stands now.
    const int ms = PZAnimationClock::milliseconds(duration);
    // With no time to fill or no button on screen there is nothing to animate, and the button
    // takes its new place at once.
    if (ms <= 0 || !m_searchBtn || !m_searchBtn->isVisible()) {
        placeViews();
        return;
    }
    // placeViews is run to learn the target, then the button is put back, so it doesn't jump to
    // the end before the slide starts. The start must be read before placeViews overwrites it.
    const QRect from = m_searchBtn->geometry();
    placeViews();
    const QRect to = m_searchBtn->geometry();
    m_searchBtn->setGeometry(from);
    // The button owns the animation, so it can't outlive its target, and DeleteWhenStopped frees
    // it after a normal end. Starting it also stops a slide still running on the same property.
    auto *slide = new QPropertyAnimation(m_searchBtn, "geometry", m_searchBtn);
    slide->setDuration(ms);
    slide->setStartValue(from);
    slide->setEndValue(to);
    slide->setEasingCurve(QEasingCurve::OutCubic);
    slide->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECVerificationDiscountsController::searchEvent()
{
    // The field shows the code in groups, so the filter is asked for the code itself. Text that
    // leaves no code ends here, before any loading display or request.
    const QString code = ECVerificationCodeFilter::codeOf(m_textField->text());
    if (code.isEmpty())
        return;
    showLoading();
    // The check takes no code argument, so the view model must hold the code before the call.
    viewModel()->code = code;
    // The reply may come after the page is gone; both callbacks test this pointer before touching
    // it. The code is captured by value, so the confirmation gets the one that was checked even if
    // the field has changed since.
    QPointer<ECVerificationDiscountsController> self(this);
    viewModel()->checkConsumeCouponSuccessBlock(
        [self, code](const QVariant &) {
            if (!self)
                return;
            self->hideLoading();
            ECCouponVerificationController::open(self, {self->viewModel()->dataSections(), code});
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNAlertView::ask(nullptr, QString(), message, QString(), {QStringLiteral("我知道了")});
        });
}

void ECVerificationDiscountsController::scanEvent()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    if (!nav)
        return;
    // Created only once a navigation stack is known, so the early return above leaves no page
    // without an owner.
    auto *scan = new ECVerificationScanController;
    if (m_aggregation) {
        // The scan page takes this page's place: going back from it skips the manual entry.
        QList<QWidget *> pages = nav->viewControllers();
        const qsizetype index = pages.indexOf(this);
        if (index >= 0) {
            // A stack of home and this page becomes home and scan page, with the same depth.
            pages.replace(index, scan);
            nav->setViewControllers(pages, true);
            return;
        }
    }
    // Also reached in aggregation mode when this page is not itself an entry of the stack, as when
    // it is embedded in another page.
    nav->pushViewController(scan, true);
}

void ECVerificationDiscountsController::recordEvent()
{
    ECVerificationListController::open(this, {m_verificationType});
}

ECVerificationDiscountsController::Args ECVerificationDiscountsController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("verificationType", args.verificationType);
    map.take("aggregation", args.aggregation);
    map.take("title", args.title);
    // The caller may pass null when it doesn't need to know which keys were used.
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECVerificationDiscountsController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Only fields that hold a value are applied, so a missing key leaves what was set earlier. The
// setters cope with a page that is not loaded yet.
void ECVerificationDiscountsController::setArgs(const Args &args)
{
    if (args.aggregation)
        setAggregation(*args.aggregation);
    if (args.title)
        setTitle(*args.title);
    if (args.verificationType)
        setVerificationType(*args.verificationType);
}

#include "moc_ECVerificationDiscountsController.cpp"
