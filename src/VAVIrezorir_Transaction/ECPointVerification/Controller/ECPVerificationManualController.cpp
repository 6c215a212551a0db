/*
 * Lets a clerk type a pickup code or a phone number and searches the open orders for it. Both
 * search buttons end in startSearch, which puts the text into the view model, starts the query
 * and, in its callbacks, either opens the customer order page or shows an alert. The model holds
 * the outcome as well as the input, so the callbacks read the result back from it. The scan button
 * leads to the scan page with the same store. The child widgets exist from viewDidLoad on, and the
 * search methods must not be called earlier.
 */
#include "ECPVerificationManualController.h"

#include "ECVerificationOrderPageController.h"
#include "ECAlertController.h"
#include "ECEditGateTextField.h"
#include "ECPVerificationCheckViewModel.h"
#include "ECPVerificationScanController.h"
#include "ECPVerificationStyle.h"
#include "ECVerificationCodeField.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNNavigationViewController.h"
#include "QNString.h"

#include <QIcon>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>
#include "QNHandOffMap.h"
#include "QNPageOpen.h"

ECPVerificationManualController::ECPVerificationManualController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECPVerificationManualController"));
}

ECPVerificationManualController::~ECPVerificationManualController() = default;

// Created on first use and then kept for the life of the page, so the query callbacks read from
// the same object that startSearch filled.
ECPVerificationCheckViewModel *ECPVerificationManualController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = ECPVerificationCheckViewModel::viewModelWithVC(this);
    return m_viewModel.get();
}

void ECPVerificationManualController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECPVerificationStyle;
    setWindowTitle(QStringLiteral("手动核销"));
    S::setBackground(this, S::hex(S::kWhite));

    m_textField = new ECEditGateTextField(this);
    m_textField->setObjectName(QStringLiteral("pickupCodeField"));
    // The entry in bold 18, its placeholder in the regular 18: the field's font follows the text.
    m_textField->setFont(S::systemFont(S::kEntryFontSize, false));
    // textChanged, unlike textEdited, is also emitted when code sets the text, so the weight stays
    // right after an edit that the page applied itself.
    connect(m_textField, &QLineEdit::textChanged, m_textField, [field = m_textField](const QString &text) {
        QFont font = field->font();
        font.setBold(!text.isEmpty());
        field->setFont(font);
    });
    m_textField->setContextMenuPolicy(Qt::NoContextMenu);
    m_textField->setPlaceholderText(QStringLiteral("请输入提货码或提货人手机号"));
    QPalette palette = m_textField->palette();
    palette.setColor(QPalette::PlaceholderText, S::theme(S::kMainFourId));
    m_textField->setPalette(palette);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit{background:%1;border:none;border-radius:%2px;}")
                                   .arg(S::hex(S::kFieldGround).name())
                                   .arg(S::kSweepFieldRadius));
    // The right margin equals the width of the scan button lying on the field, so typed text does
    // not run under the button.
    m_textField->setTextMargins(S::kSweepFieldInsetWidth, 0, S::kEntryScanWidth, 0);
    // Capturing the bare page pointer is enough here, because the field is a child of the page and
    // is destroyed along with it.
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return textField(location, length, replacement);
    };

    // A child of the field, not of the page: it moves with the field, and its geometry is given in
    // the field's coordinates.
    m_scanButton = new QPushButton(m_textField);
    m_scanButton->setObjectName(QStringLiteral("pickupScan"));
    m_scanButton->setFlat(true);
    m_scanButton->setCursor(Qt::ArrowCursor);
    m_scanButton->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_scanButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_verification_scan")))));
    m_scanButton->setIconSize(QSize(S::kSweepFieldInsetHeight, S::kSweepFieldInsetHeight));
    connect(m_scanButton, &QPushButton::clicked, this, [this] { scanBtnAction(); });

    const auto makeButton = [this](const QString &title, const char *name, bool filled) {
        auto *button = new QPushButton(title, this);
        button->setObjectName(QLatin1String(name));
        button->setFont(S::systemFont(S::kEntryButtonFontSize));
        const QString main = S::theme(S::kMainOneId).name();
        const QString white = S::hex(S::kWhite).name();
        button->setStyleSheet(QStringLiteral("QPushButton{background:%1;color:%2;border:1px solid %3;border-radius:%4px;}")
                                  .arg(filled ? main : white, filled ? white : main, main)
                                  .arg(S::kEntryButtonRadius));
        return button;
    };
    m_codeButton = makeButton(QStringLiteral("提货码查询"), "pickupCodeSearch", true);
    m_phoneButton = makeButton(QStringLiteral("手机号查询"), "pickupPhoneSearch", false);
    connect(m_codeButton, &QPushButton::clicked, this, [this] { goodsCodePickup(); });
    connect(m_phoneButton, &QPushButton::clicked, this, [this] { phoneNumberPickup(); });
    // Resize events that came before this point found no views to place, so the first layout is
    // done here.
    placeViews();
}

void ECPVerificationManualController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // The keyboard is up on the field whenever the page shows; the text stays as it was.
    if (m_textField)
        m_textField->setFocus(Qt::OtherFocusReason);
}

void ECPVerificationManualController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECPVerificationManualController::placeViews()
{
    // A resize can arrive before viewDidLoad has made the views. The field stands for all four,
    // since they are created together before the first layout.
    if (!m_textField)
        return;
    namespace S = ECPVerificationStyle;
    const int w = qMax(0, width() - 2 * S::kEntrySide);
    m_textField->setGeometry(S::kEntrySide, S::kEntryFieldTop, w, S::kEntryFieldHeight);
    m_scanButton->setGeometry(w - S::kEntryScanWidth, 0, S::kEntryScanWidth, S::kEntryFieldHeight);
    const int top = S::kEntryFieldTop + S::kEntryFieldHeight + S::kEntryButtonTop;
    // Integer division may leave a pixel free at the right: with w at 331 and a gap of 10, each
    // button is 160 wide and the pair covers 330. The clamp to 0 keeps a very narrow page from
    // giving negative widths.
    const int half = qMax(0, (w - S::kEntryButtonGap) / 2);
    m_codeButton->setGeometry(S::kEntrySide, top, half, S::kEntryButtonHeight);
    m_phoneButton->setGeometry(S::kEntrySide + half + S::kEntryButtonGap, top, half, S::kEntryButtonHeight);
}

bool ECPVerificationManualController::textField(qsizetype location, qsizetype length, const QString &replacement)
{
    return ECVerificationCodeField::applyEdit(m_textField, location, length, replacement);
}

void ECPVerificationManualController::goodsCodePickup()
{
    startSearch(m_textField->text(), false);
}

void ECPVerificationManualController::phoneNumberPickup()
{
    startSearch(m_textField->text(), true);
}

void ECPVerificationManualController::startSearch(const QString &, bool isPhone)
{
    // A second click while a query is running is dropped, so one search cannot open two order
    // pages.
    if (m_searching)
        return;
    m_textField->clearFocus();
    // The field itself is read: what it shows is what is searched, without the group spaces.
    const QString code = QNString::trimAllSpace(m_textField->text());
    ECPVerificationCheckViewModel *model = viewModel();
    // The model has to know both the text and its kind before the query starts, as the query call
    // itself carries neither. A field showing "1234 5678" is searched as "12345678".
    model->setCode(code);
    model->setSearchPhone(isPhone);
    // Checked before the searching flag and the loading sign are set, so this early return has
    // nothing to undo.
    if (isPhone && !QNString::validateMobileNumber(code)) {
        showAlertControllerWithMsg(QStringLiteral("提货手机号输入错误"));
        return;
    }
    // Both callbacks must clear this flag and hide the loading sign before anything else; a path
    // that left it set would block every later search on this page.
    m_searching = true;
    showLoading();
    QPointer<ECPVerificationManualController> self(this);
    // The query may outlive the page, so each callback first tests the guarded pointer. The list
    // passed on success is ignored in favour of the model's own state.
    model->querySelfPickupOrderListSuccessBlock(
        [self, code, isPhone](const QList<QNBaseModelPtr> &) {
            if (!self)
                return;
            self->m_searching = false;
            self->hideLoading();
            // An answer without orders still counts as a success of the query, so it is caught
            // here, and the alert names the kind of entry that was searched.
            if (!self->viewModel()->checkHasVerificationDateList()) {
                self->showAlertControllerWithMsg(QStringLiteral("未查询到订单信息，请确认%1是否正确")
                                                     .arg(isPhone ? QStringLiteral("提货手机号") : QStringLiteral("提货码")));
                return;
            }
            ECVerificationOrderPageController::open(self, {code, self->viewModel()->selfPickupMobile(), isPhone, self->store});
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->m_searching = false;
            self->hideLoading();
            // A message that is empty or only blanks is replaced, so that the alert always has
            // something to say.
            self->showAlertControllerWithMsg(message.trimmed().isEmpty() ? QStringLiteral("查询失败，请稍后重试") : message);
        });
}

void ECPVerificationManualController::scanBtnAction()
{
    QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this);
    // Tested before the scan page is created, so no page without an owner is left behind.
    if (!nav)
        return;
    auto *scan = new ECPVerificationScanController;
    scan->store = store;
    if (m_aggregation) {
        // The scan page takes this page's place: going back from it skips the manual entry.
        QList<QWidget *> pages = nav->viewControllers();
        const qsizetype index = pages.indexOf(this);
        if (index >= 0) {
            // A stack of list, manual entry becomes list, scan, so one step back lands on the
            // list. If this page is not itself an entry of the stack, the index is -1 and the scan
            // page is pushed as usual.
            pages.replace(index, scan);
            nav->setViewControllers(pages, true);
            return;
        }
    }
    QNJumpVCViewModel::pushPage(this, scan, true, QStringLiteral("ECPVerificationScanController"));
}

void ECPVerificationManualController::showAlertControllerWithMsg(const QString &message)
{
    ECAlertController *alert =
        ECAlertController::alertControllerWithTitle(QString(), message, QStringLiteral("我知道了"), 2, nullptr);
    alert->showFromParentVC(this);
}

ECPVerificationManualController::Args ECPVerificationManualController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("aggregation", args.aggregation);
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    if (taken)
        *taken = map.taken();
    return args;
}

QStringList ECPVerificationManualController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

// Fields without a value leave the page as it was: an opener that gives only a store keeps the
// aggregation flag unchanged.
void ECPVerificationManualController::setArgs(const Args &args)
{
    if (args.store)
        store = *args.store;
    if (args.aggregation)
        setAggregation(*args.aggregation);
}

#include "moc_ECPVerificationManualController.cpp"
