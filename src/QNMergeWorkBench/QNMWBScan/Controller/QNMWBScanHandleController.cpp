/*
 * Runs the typed lookup of a code, from the field through the view model to the opened route.
 * Subviews are built once the page has loaded, so handlers that Qt may call earlier test for them
 * first. Each text change restyles the button, and the button and the return key both end in
 * searchAction. The loading sign goes up there and comes down in whichever callback finishes the
 * request.
 */
#include "QNMWBScanHandleController.h"
#include "QNPageOpen.h"

#include "PZAlertController.h"
#include "PZIphoneAdaptation.h"
#include "PZToastPresenter.h"
#include "QNImageAsset.h"
#include "QNMergeWorkBenchStyle.h"
#include "QNNavigationViewController.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include "QNHandOffMap.h"

namespace {
// The box starts 14 down and is 36 high, so it ends at 50 and leaves 4 of the band's 54 below it.
constexpr int kBandHeight = 54;
constexpr int kBoxInset = 14;
constexpr int kBoxHeight = 36;
constexpr int kIconSize = 14;
constexpr int kButtonHeight = 40;
constexpr int kButtonBottom = 10;
constexpr int kHomeIndicatorInset = 34;
} // namespace

QNMWBScanHandleController *QNMWBScanHandleController::open(QWidget *from, const Args &args, bool animated)
{
    return qnOpenPage<QNMWBScanHandleController>(from, args, animated);
}

// Null means not given and keeps the present value; an empty but non-null string is applied, so an
// empty title clears the window title.
void QNMWBScanHandleController::setArgs(const Args &args)
{
    // No scan type chosen: the page keeps its own.
    if (!args.entryKey.isNull())
        setEntryKey(args.entryKey);
    if (!args.title.isNull())
        setTitle(args.title);
}

QNMWBScanHandleController::QNMWBScanHandleController(QWidget *parent)
    : QNBaseViewController(parent)
{
}

QNMWBScanHandleController::~QNMWBScanHandleController() = default;

// Created on first use and owned by the page; callers must not delete the returned pointer.
QNMWBScanViewModel *QNMWBScanHandleController::viewModel()
{
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<QNMWBScanViewModel>(this);
    return m_viewModel.get();
}

void QNMWBScanHandleController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUp();
}

void QNMWBScanHandleController::setUp()
{
    using namespace QNMergeWorkBenchStyle;
    m_textFieldBGView = new QWidget(this);
    m_textFieldBGView->setObjectName(QStringLiteral("mwbScanFieldBand"));
    m_textFieldContainerView = new QWidget(m_textFieldBGView);
    m_textFieldContainerView->setObjectName(QStringLiteral("mwbScanFieldBox"));
    m_textFieldContainerView->setAttribute(Qt::WA_StyledBackground, true);
    // The id selector limits the fill and the rounded corners to the box; a bare rule would also
    // reach the icons and the field inside it.
    m_textFieldContainerView->setStyleSheet(
        QStringLiteral("#mwbScanFieldBox{background:%1;border-radius:6px;}").arg(css(kInputBackground)));

    m_searchImageView = new QLabel(m_textFieldContainerView);
    m_searchImageView->setScaledContents(true);
    m_searchImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_Scan_Search"))));
    m_scanImageView = new QLabel(m_textFieldContainerView);
    m_scanImageView->setObjectName(QStringLiteral("mwbScanBackToCamera"));
    m_scanImageView->setScaledContents(true);
    m_scanImageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("QNMWB_Scan_Code"))));
    // A QLabel has no click signal, so the page watches the icon's events and acts on the release
    // in eventFilter.
    m_scanImageView->installEventFilter(this);

    m_textField = new QLineEdit(m_textFieldContainerView);
    m_textField->setObjectName(QStringLiteral("mwbScanCodeField"));
    m_textField->setFont(QNMergeWorkBenchStyle::font(14));
    m_textField->setPlaceholderText(QStringLiteral("请输入码值"));
    m_textField->setFrame(false);
    m_textField->setStyleSheet(QStringLiteral("background:transparent;"));
    connect(m_textField, &QLineEdit::textChanged, this, &QNMWBScanHandleController::textFieldTextDidChange);
    connect(m_textField, &QLineEdit::returnPressed, this, [this] {
        // The return key does not pass through the button, so its disabled state gives no
        // protection here and the empty text is tested again.
        if (!m_textField->text().isEmpty())
            searchAction();
    });

    m_bottomButton = new QPushButton(QStringLiteral("查询"), this);
    m_bottomButton->setObjectName(QStringLiteral("mwbScanQueryButton"));
    m_bottomButton->setFont(QNMergeWorkBenchStyle::font(14, QFont::Medium));
    connect(m_bottomButton, &QPushButton::clicked, this, &QNMWBScanHandleController::searchAction);
    // The field starts empty and textChanged has not fired yet, so the first disabled look is set
    // by hand.
    styleBottomButton(false);
    placeSubviews();
}

void QNMWBScanHandleController::styleBottomButton(bool enabled)
{
    using namespace QNMergeWorkBenchStyle;
    m_bottomButton->setEnabled(enabled);
    m_bottomButton->setStyleSheet(QStringLiteral("QPushButton{color:%1;background:%2;border:none;border-radius:4px;}")
                                      .arg(css(kWhite), css(enabled ? kBrandBlue : kDisabledButton)));
}

void QNMWBScanHandleController::placeSubviews()
{
    // A resize can arrive before setUp has built the children. Nothing is placed then, and setUp
    // makes up for it with its last call.
    if (!m_textFieldBGView)
        return;
    const int w = width();
    m_textFieldBGView->setGeometry(0, 0, w, kBandHeight);
    m_textFieldContainerView->setGeometry(kBoxInset, kBoxInset, std::max(0, w - 2 * kBoxInset), kBoxHeight);
    const int boxWidth = m_textFieldContainerView->width();
    const int iconY = (kBoxHeight - kIconSize) / 2;
    m_searchImageView->setGeometry(kBoxInset, iconY, kIconSize, kIconSize);
    m_scanImageView->setGeometry(boxWidth - kBoxInset - kIconSize, iconY, kIconSize, kIconSize);
    const int fieldX = kBoxInset + kIconSize + 8;
    // The design's 17 points fit the text; the field keeps room for its cursor and margins.
    const int fieldHeight = std::max(17, m_textField->sizeHint().height());
    // For a page 375 wide the box is 347 and the scan icon sits at 319. The field starts at 36 and
    // is 275 wide, so it ends at 311, 8 before the icon.
    m_textField->setGeometry(fieldX, (kBoxHeight - fieldHeight) / 2,
                             std::max(0, boxWidth - kBoxInset - kIconSize - 8 - fieldX), fieldHeight);
    // No on-screen keyboard covers the page here, so the button keeps its place at the foot.
    const int bottom = kButtonBottom + (PZIphoneAdaptation::isIPhoneX() ? kHomeIndicatorInset : 0);
    // On a page 800 high the button's top is at 750, or at 716 when the home indicator's 34 is
    // added to the bottom gap.
    m_bottomButton->setGeometry(14, height() - bottom - kButtonHeight, std::max(0, w - 28), kButtonHeight);
}

void QNMWBScanHandleController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Runs at each show, so the field takes the focus again when the page comes back into view;
    // the test covers a show before the field exists.
    if (m_textField)
        m_textField->setFocus(Qt::OtherFocusReason);
}

void QNMWBScanHandleController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    placeSubviews();
}

void QNMWBScanHandleController::mousePressEvent(QMouseEvent *event)
{
    QNBaseViewController::mousePressEvent(event);
    clickBGViewAction();
}

bool QNMWBScanHandleController::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == m_scanImageView && event->type() == QEvent::MouseButtonRelease) {
        gotoScanAction();
        // Returning true ends the handling here, so the label itself does not get the release.
        return true;
    }
    return QNBaseViewController::eventFilter(watched, event);
}

void QNMWBScanHandleController::clickBGViewAction()
{
    if (m_textField && m_textField->hasFocus())
        m_textField->clearFocus();
}

void QNMWBScanHandleController::gotoScanAction()
{
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

void QNMWBScanHandleController::textFieldTextDidChange()
{
    // No trimming: spaces are a code the server may know.
    styleBottomButton(!m_textField->text().isEmpty());
}

// Starts the lookup, and on success opens the route. The loading sign stays up through both steps,
// since the success callback hides it only once the route opening reports back.
void QNMWBScanHandleController::searchAction()
{
    clickBGViewAction();
    showLoading();
    // The answer may come after the page is closed, so the callbacks hold a guarded pointer and
    // return when it is null.
    QPointer<QNMWBScanHandleController> self(this);
    // The false marks the code as typed by hand. A null entry key is left out of the request,
    // while an empty one is sent.
    viewModel()->requestCode(
        m_textField->text(), false, m_entryKey,
        [self](const QNMWBScanResponseModel *) {
            if (!self)
                return;
            QPointer<QNMWBScanHandleController> guard(self);
            // The view model stores the answer before it calls this block, and openResponseRoute
            // reads that stored copy, so the block's own argument is not needed. On a failed
            // opening the loading sign is hidden before the view model shows its toast.
            self->viewModel()->openResponseRoute([guard] {
                if (guard)
                    guard->hideLoading();
            });
        },
        [self](bool showAsAlert, const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            // The view model asks for an alert when the error code is a trailing part of one it
            // lists: "021007" matches "001460110021007". Other failures, an unreadable answer
            // among them, are shown as a toast.
            if (showAsAlert)
                PZAlertController::alertWithMessage(message, QString(), QStringLiteral("我知道了"), nullptr);
            else
                PZToastPresenter::makeToastWithMessage(message);
        });
}

QNMWBScanHandleController::Args QNMWBScanHandleController::fromVariantMap(const QVariantMap &params, QStringList *taken)
{
    Args args;
    QNHandOffMap map(params);
    map.take("entryKey", args.entryKey);
    map.take("title", args.title);
    if (taken)
        *taken = map.taken();
    return args;
}

// Goes by the keys taken and not by null as setArgs does, so a taken key is applied even if its
// string is null. The returned list tells the caller which keys were used.
QStringList QNMWBScanHandleController::handOffParameters(const QVariantMap &params)
{
    QStringList taken;
    const Args args = fromVariantMap(params, &taken);
    if (taken.contains(QLatin1String("entryKey")))
        setEntryKey(args.entryKey);
    if (taken.contains(QLatin1String("title")))
        setTitle(args.title);
    return taken;
}

#include "moc_QNMWBScanHandleController.cpp"
