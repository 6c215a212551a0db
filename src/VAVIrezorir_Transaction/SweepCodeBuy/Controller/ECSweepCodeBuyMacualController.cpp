/*
 * Builds the page for typing a code by hand and runs its lookup. viewDidLoad creates the widgets,
 * and placeViews positions them at load and again on every resize. A user's edit goes through the
 * shouldChange hook to applyEdit, and the field's textChanged then refreshes the confirm button.
 * Button and return key both lead to searchEvent, which gives the view model the cleaned code and
 * continues in a success or a failure callback. The store is passed on to the verification or scan
 * page opened from here, so an opener has to set it before either can be reached.
 */
#include "ECSweepCodeBuyMacualController.h"

#include "QNPageOpen.h"

#include "ECEditGateTextField.h"
#include "ECPVerificationStyle.h"
#include "ECSweepCodeBuyScanController.h"
#include "ECSweepCodeBuyViewModel.h"
#include "ECSweepCodeVerificationController.h"
#include "ECVerificationCodeField.h"
#include "ECVerificationCodeFilter.h"
#include "QNAlertView.h"
#include "QNCommonCircularAffirmButton.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"

#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPointer>
#include <QPushButton>


ECSweepCodeBuyMacualController::Args ECSweepCodeBuyMacualController::fromVariantMap(const QVariantMap &, QStringList *taken)
{
    Args args;
    // Entered by name (the mediator, a route): the store of the moment.
    args.store = ECStoreContext::current();
    // Nothing from the map is used, so the list is emptied to report that no parameter was
    // consumed, whatever the caller had in it.
    if (taken)
        taken->clear();
    return args;
}

QStringList ECSweepCodeBuyMacualController::handOffParameters(const QVariantMap &params)
{
    return qnHandOffParameters(this, params);
}

void ECSweepCodeBuyMacualController::setArgs(const Args &args)
{
    // Arguments without a store leave the present one alone, so a store assigned directly by an
    // opener is not overwritten.
    if (args.store)
        store = *args.store;
}

ECSweepCodeBuyMacualController::ECSweepCodeBuyMacualController(QWidget *parent) : QNBaseViewController(parent)
{
    setObjectName(QStringLiteral("ECSweepCodeBuyMacualController"));
}

// Defined here rather than in the header because the unique_ptr needs the complete view model type
// to delete it, and the header only forward-declares that type.
ECSweepCodeBuyMacualController::~ECSweepCodeBuyMacualController() = default;

ECSweepCodeBuyViewModel *ECSweepCodeBuyMacualController::viewModel()
{
    // Created on first use and kept for the page's lifetime. The page owns it, so callers must not
    // delete the returned pointer.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECSweepCodeBuyViewModel>(this);
    return m_viewModel.get();
}

void ECSweepCodeBuyMacualController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    namespace S = ECPVerificationStyle;
    setWindowTitle(QStringLiteral("手动核销"));
    S::setBackground(this, S::theme(S::kAssistSexId));

    m_textField = new ECEditGateTextField(this);
    m_textField->setObjectName(QStringLiteral("sweepCodeField"));
    m_textField->setFrame(false);
    m_textField->setFont(S::systemFont(S::kSweepFieldFontSize, true));
    m_textField->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_textField->setPlaceholderText(QStringLiteral("请输入出店核销码"));
    // With this policy the field offers no edit menu of its own; the context menu event is left to
    // the parent widget.
    m_textField->setContextMenuPolicy(Qt::NoContextMenu);
    // The placeholder is smaller and lighter than the code; the code's own font is set on the
    // field, the placeholder's through the palette's placeholder colour.
    QPalette palette = m_textField->palette();
    palette.setColor(QPalette::PlaceholderText, S::theme(S::kMainFourId));
    palette.setColor(QPalette::Text, S::theme(S::kMainTwoId));
    palette.setColor(QPalette::Base, S::hex(S::kFieldGround));
    m_textField->setPalette(palette);
    m_textField->setStyleSheet(QStringLiteral("QLineEdit{background:%1;border:none;border-radius:%2px;}")
                                   .arg(S::hex(S::kFieldGround).name())
                                   .arg(S::kSweepFieldRadius));
    // The left inner margin and the scan button on the right, both always shown.
    m_textField->setTextMargins(S::kSweepFieldInsetWidth, 0, S::kSweepFieldScanSide, 0);
    // The button is a child of the field, so it lies over the right text margin and its geometry
    // is in the field's coordinates, not the page's.
    m_scanBtn = new QPushButton(m_textField);
    m_scanBtn->setObjectName(QStringLiteral("sweepCodeScan"));
    m_scanBtn->setFlat(true);
    // Without a cursor of its own the button would inherit the text cursor of the field around it.
    m_scanBtn->setCursor(Qt::ArrowCursor);
    m_scanBtn->setStyleSheet(QStringLiteral("QPushButton{border:none;background:transparent;}"));
    m_scanBtn->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("ec_verification_scan")))));
    m_scanBtn->setIconSize(QSize(S::kSweepFieldInsetHeight, S::kSweepFieldInsetHeight));
    connect(m_scanBtn, &QPushButton::clicked, this, [this] { scanEvent(); });
    m_textField->shouldChange = [this](qsizetype location, qsizetype length, const QString &replacement) {
        return textField(location, length, replacement);
    };
    // A deletion the field applied itself: the button follows what is left.
    connect(m_textField, &QLineEdit::textChanged, this, [this] { updateSearchButton(); });
    connect(m_textField, &QLineEdit::returnPressed, this, [this] { searchEvent(); });

    const QColor white = S::hex(S::kWhite);
    // The button takes a plain callback, not a signal connection that ends with its receiver, so
    // the page is held through a QPointer that turns null when the page is destroyed.
    QPointer<ECSweepCodeBuyMacualController> self(this);
    // This rectangle is provisional, as placeViews sets the final one below. The lower bound
    // matters when the page is still narrower than its two margins: with a margin of 20 and a
    // width of 30, 30 - 40 would give -10, and 0 is used.
    m_searchBtn = new QNCommonCircularAffirmButton(
        QRect(0, 0, qMax(0, width() - 2 * S::kSweepSide), S::kSweepButtonHeight), QStringLiteral("确定"),
        QStringLiteral("确定"), S::theme(S::kMainOneId), S::theme(S::kMainFourId), white, white,
        [self](QAbstractButton *) {
            if (self)
                self->searchEvent();
        },
        this);
    m_searchBtn->setObjectName(QStringLiteral("sweepCodeSearch"));
    // The field starts empty and textChanged has not fired yet, so the disabled state has to be
    // set by hand once.
    m_searchBtn->setEnabled(false);

    m_desTitle = new QLabel(viewModel()->desTitleStr(), this);
    m_desTitle->setObjectName(QStringLiteral("sweepCodeNotesTitle"));
    m_desTitle->setFont(S::systemFont(S::kSweepNotesFontSize, true));
    S::setTextColor(m_desTitle, S::hex(S::kNotesTitle));
    m_desContent = new QLabel(viewModel()->desContentStr(), this);
    m_desContent->setObjectName(QStringLiteral("sweepCodeNotes"));
    m_desContent->setWordWrap(true);
    m_desContent->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_desContent->setFont(S::systemFont(S::kSweepNotesFontSize));
    S::setTextColor(m_desContent, S::hex(S::kNotesText));
    // Comes last because placeViews uses the button and both labels without checking them.
    placeViews();
}

void ECSweepCodeBuyMacualController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // The keyboard is up on the field whenever the page shows, also coming back to it.
    if (m_textField)
        m_textField->setFocus(Qt::OtherFocusReason);
}

void ECSweepCodeBuyMacualController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeViews();
}

void ECSweepCodeBuyMacualController::placeViews()
{
    // A resize may arrive before viewDidLoad has run. The field stands for the whole set of
    // widgets here, so a widget added to the layout must be created in viewDidLoad too.
    if (!m_textField)
        return;
    namespace S = ECPVerificationStyle;
    const int w = qMax(0, width() - 2 * S::kSweepSide);
    m_textField->setGeometry(S::kSweepSide, S::kSweepFieldTop, w, S::kSweepFieldHeight);
    // Measured inside the field: with a field 300 wide and a button side of 44, the button runs
    // from 256 to 300, the strip that the right text margin keeps free of text.
    m_scanBtn->setGeometry(w - S::kSweepFieldScanSide, 0, S::kSweepFieldScanSide, S::kSweepFieldHeight);
    // From here down each top is the previous top plus its height plus a gap, so kSweepButtonTop
    // and the notes' Top constants are distances, while kSweepFieldTop counts from the page's
    // edge. A field at 20 with height 50 and a gap of 30 puts the button at 100.
    const int buttonTop = S::kSweepFieldTop + S::kSweepFieldHeight + S::kSweepButtonTop;
    m_searchBtn->setGeometry(S::kSweepSide, buttonTop, w, S::kSweepButtonHeight);
    const int titleTop = buttonTop + S::kSweepButtonHeight + S::kSweepNotesTitleTop;
    m_desTitle->setGeometry(S::kSweepSide, titleTop, w, S::kSweepNotesTitleHeight);
    const int textTop = titleTop + S::kSweepNotesTitleHeight + S::kSweepNotesTextTop;
    // The wrapped text gets the height it needs at this width, up to the maximum; anything longer
    // is cut off. The lower bound of 0 below covers the -1 that heightForWidth can return.
    const int textHeight = qMin(S::kSweepNotesTextMaxHeight, m_desContent->heightForWidth(w));
    m_desContent->setGeometry(S::kSweepSide, textTop, w, qMax(0, textHeight));
}

void ECSweepCodeBuyMacualController::updateSearchButton()
{
    // textChanged is connected before the button exists, hence the check on both pointers.
    if (m_searchBtn && m_textField)
        m_searchBtn->setEnabled(!m_textField->text().isEmpty());
}

bool ECSweepCodeBuyMacualController::textField(qsizetype location, qsizetype length, const QString &replacement)
{
    // The search button follows through the field's textChanged.
    return ECVerificationCodeField::applyEdit(m_textField, location, length, replacement);
}

void ECSweepCodeBuyMacualController::searchEvent()
{
    // The return key searches also an empty field: the server says what is wrong.
    m_textField->clearFocus();
    // The grouping spaces exist for display, so a field showing "1234 5678" is looked up as
    // "12345678".
    viewModel()->code = ECVerificationCodeFilter::codeOf(m_textField->text());
    showLoading();
    // The answer may come after the page has been popped and destroyed. Both callbacks therefore
    // test the pointer before they touch the page, and then take down the loading indicator first.
    QPointer<ECSweepCodeBuyMacualController> self(this);
    viewModel()->checkOrderSuccessBlock(
        [self](const ECOrderModelPtr &order) {
            if (!self)
                return;
            self->hideLoading();
            ECSweepCodeVerificationController::open(self, order, self->store);
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNAlertView::ask(
                [self](int) {
                    // Checked once more because the page can also go away while the alert is open.
                    if (self && self->m_textField)
                        self->m_textField->setFocus(Qt::OtherFocusReason);
                },
                QString(), message, QString(), {QStringLiteral("我知道了")});
        });
}

void ECSweepCodeBuyMacualController::scanEvent()
{
    // Always pushes a fresh scan page, even with one already below. The stack cannot keep growing
    // by switching back and forth, since that scan page's manual button pops back to this entry
    // instead of pushing another.
    auto *scan = new ECSweepCodeBuyScanController;
    scan->store = store;
    QNJumpVCViewModel::pushPage(this, scan, true,
                                QStringLiteral("ECSweepCodeBuyScanController"));
}

#include "moc_ECSweepCodeBuyMacualController.cpp"
