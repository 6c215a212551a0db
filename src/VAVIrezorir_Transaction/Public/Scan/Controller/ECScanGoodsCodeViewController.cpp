/*
 * Offers two ways to a goods code, a camera scan and a typed entry, which both end in a call to
 * the delegate followed by closing the page. The entry bar is built shortly after the view loads
 * and has two states: first one button that fills it, then a text field with a search button. The
 * member pointers tell which state holds, and placeSearchView lays out whichever widgets exist.
 * Scans go through scanResultWithCode, and typed text through checkEmptyCode to searchAction.
 */
#include "ECScanGoodsCodeViewController.h"

#include "ECTSKitStyle.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

namespace TxKit = ECTSKitStyle;

namespace {
constexpr double kScanBarSideInset = 37.5;
constexpr int kScanBarHeight = 40;
constexpr int kScanBarGapAboveFrame = 35;
constexpr int kScanBarFieldX = 10;
constexpr int kScanBarButtonRoom = 50;
constexpr int kScanBarButtonWidth = 40;

// Calls `method(code, type)` on the delegate when it has such a method.
void scanGoodsNotify(QObject *delegate, const char *method, const QString &code, qint64 type)
{
    // The delegate is held in a QPointer, so one that has been destroyed arrives here as null and
    // nothing is called.
    if (!delegate)
        return;
    // The lookup is by full signature, for example getScanCode(QString,qint64), so a method of the
    // same name with other parameters counts as absent. Checking first avoids the warning
    // invokeMethod prints for an unknown method.
    const QByteArray signature = QByteArray(method) + "(QString,qint64)";
    if (delegate->metaObject()->indexOfMethod(QMetaObject::normalizedSignature(signature.constData()).constData()) < 0)
        return;
    // A direct call: the delegate has finished with the code before the page starts to close.
    QMetaObject::invokeMethod(delegate, method, Qt::DirectConnection, Q_ARG(QString, code), Q_ARG(qint64, type));
}
} // namespace

ECScanGoodsCodeViewController::ECScanGoodsCodeViewController(QWidget *parent)
    : QNBaseScanController(parent)
{
    setObjectName(QStringLiteral("ECScanGoodsCodeViewController"));
}

void ECScanGoodsCodeViewController::viewDidLoad()
{
    QNBaseScanController::viewDidLoad();
    setTitle(tr("扫描商品码"));
    setScanHint(tr("扫描商品码"));
    // The scanning frame exists once the base has laid its view out; the bar is placed against
    // it on every layout, so it follows the frame on any screen size.
    QPointer<ECScanGoodsCodeViewController> guard(this);
    QTimer::singleShot(0, this, [guard] {
        // The check for an existing bar keeps a second one from being built over it.
        if (guard && !guard->m_searchView)
            guard->buildSearchView();
    });
}

void ECScanGoodsCodeViewController::buildSearchView()
{
    m_searchView = new QWidget(this);
    m_searchView->setObjectName(QStringLiteral("searchView"));
    m_searchView->setAttribute(Qt::WA_StyledBackground);
    const QColor bar = TxKit::hex(TxKit::kScanEntryBarHex);
    // The selector names the bar itself, so its colour and rounded corners are not inherited by
    // the button and the field inside it.
    m_searchView->setStyleSheet(QStringLiteral("QWidget#searchView{background-color:rgba(%1,%2,%3,%4);border-radius:4px;}")
                                    .arg(bar.red())
                                    .arg(bar.green())
                                    .arg(bar.blue())
                                    .arg(bar.alpha()));
    m_entryButton = new QPushButton(tr("请输入商品条码"), m_searchView);
    m_entryButton->setObjectName(QStringLiteral("entryButton"));
    m_entryButton->setFlat(true);
    m_entryButton->setFont(TxKit::systemFont(18));
    m_entryButton->setStyleSheet(QStringLiteral("border:none;background:transparent;color:white;"));
    connect(m_entryButton, &QPushButton::clicked, this, &ECScanGoodsCodeViewController::startTyping);
    placeSearchView();
    // Widgets added to a parent that is already visible stay hidden until they are shown
    // explicitly.
    m_searchView->show();
    m_entryButton->show();
}

void ECScanGoodsCodeViewController::placeSearchView()
{
    // Resize events can come before the bar is built. The children are tested one by one below,
    // because the entry button and the typing widgets belong to different states of the bar.
    if (!m_searchView)
        return;
    const QRect frame = scanFrameRect();
    const int x = qRound(kScanBarSideInset);
    // On a page 375 wide with the frame's top at 200, the bar starts at x = 38 (37.5 rounded), y =
    // 200 - 35 - 40 = 125, and is 300 wide. The search button then runs from 250 to 290 within the
    // bar, leaving 10 free at the right.
    m_searchView->setGeometry(x, frame.top() - kScanBarGapAboveFrame - kScanBarHeight,
                              qRound(width() - 2 * kScanBarSideInset), kScanBarHeight);
    const QRect bar = m_searchView->rect();
    if (m_entryButton)
        m_entryButton->setGeometry(bar);
    if (m_searchTextField)
        m_searchTextField->setGeometry(kScanBarFieldX, 0, bar.width() - kScanBarButtonRoom, bar.height());
    if (m_searchButton)
        m_searchButton->setGeometry(bar.width() - kScanBarButtonRoom, 0, kScanBarButtonWidth, bar.height());
    m_searchView->raise();
}

void ECScanGoodsCodeViewController::resizeEvent(QResizeEvent *event)
{
    QNBaseScanController::resizeEvent(event);
    placeSearchView();
}

void ECScanGoodsCodeViewController::startTyping()
{
    // The field's existence marks the typing state. A second call must stop here, as m_entryButton
    // is null by then.
    if (m_searchTextField)
        return;
    // The tap that started typing is still being delivered to the entry button.
    m_entryButton->hide();
    m_entryButton->deleteLater();
    // Cleared at once, so that placeSearchView does not touch a button waiting to be deleted.
    m_entryButton = nullptr;

    m_searchTextField = new QLineEdit(m_searchView);
    m_searchTextField->setObjectName(QStringLiteral("searchTextField"));
    m_searchTextField->setFrame(false);
    m_searchTextField->setStyleSheet(QStringLiteral("background:transparent;color:white;"));
    m_searchTextField->setFont(TxKit::systemFont(16));
    m_searchButton = new QPushButton(tr("搜索"), m_searchView);
    m_searchButton->setObjectName(QStringLiteral("searchButton"));
    m_searchButton->setFlat(true);
    m_searchButton->setFocusPolicy(Qt::NoFocus); // the keyboard stays with the field
    m_searchButton->setFont(TxKit::systemFont(18));
    m_searchButton->setStyleSheet(QStringLiteral("border:none;background:transparent;color:white;"));
    connect(m_searchButton, &QPushButton::clicked, this, &ECScanGoodsCodeViewController::checkEmptyCode);
    connect(m_searchTextField, &QLineEdit::returnPressed, this, &ECScanGoodsCodeViewController::checkEmptyCode);
    // Comes after both widgets are created, since a new widget has no useful geometry until the
    // bar is laid out again.
    placeSearchView();
    m_searchTextField->show();
    m_searchButton->show();
    m_searchTextField->setFocus(Qt::OtherFocusReason);
}

// The search button and the Return key both lead here. Empty text brings up a message and leaves
// the page open for another try; other text goes to the virtual searchAction, so a subclass gets
// this check for its own lookup too.
void ECScanGoodsCodeViewController::checkEmptyCode()
{
    if (!m_searchTextField)
        return;
    if (m_searchTextField->text().isEmpty()) {
        QNSVP::showSVPWithType(1, tr("商品条码不能为空！"), 2, true, {});
        return;
    }
    searchAction();
}

void ECScanGoodsCodeViewController::scanResultWithText(const QString &text)
{
    // The base's own hand-over (completion handler, pop) is replaced by this page's.
    scanResultWithCode(text);
}

void ECScanGoodsCodeViewController::scanResultWithCode(const QString &code)
{
    // The delegate is told first, while the page is still on its navigation stack.
    scanGoodsNotify(m_codeDelegate, "getScanCode", code, kScannedCode);
    popPage();
}

void ECScanGoodsCodeViewController::searchAction()
{
    // searchAction is public and may be called before typing has started; the delegate then gets
    // an empty text.
    scanGoodsNotify(m_codeDelegate, "getSearchKey", m_searchTextField ? m_searchTextField->text() : QString(), kTypedCode);
    popPage();
}

void ECScanGoodsCodeViewController::popPage()
{
    // A page that is in no navigation stack stays open, although the delegate has already been
    // told.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->popViewControllerAnimated(true);
}

#include "moc_ECScanGoodsCodeViewController.cpp"
