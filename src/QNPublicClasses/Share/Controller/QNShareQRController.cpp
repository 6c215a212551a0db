/*
 * Builds the page's header, content area and share grid as child widgets, styles them when the
 * view loads and places them by hand in layoutPage. A tab tap runs through actions and
 * selectedButton to changeNavTab, while the single-title form reaches the same hook from
 * showTitlelabel; shareNavTabType holds the choice for both. setUp hides the tabs, title and grid
 * and zeroes the grid height, so it has to run before any of them is shown, which is why the
 * showing methods call loadViewIfNeeded first. Filling the grid changes its height and lays the
 * page out again.
 */
#include "QNShareQRController.h"

#include "PZIphoneAdaptation.h"
#include "QNImageAsset.h"
#include "QNNavigationViewController.h"
#include "QNShareBgView.h"
#include "QNShareManager.h"
#include "QNShareStyle.h"
#include "UIScreen_PZ.h"

#include <QFont>
#include <QIcon>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
// Marks a tab button while its tap is handled, so a tap arriving meanwhile is ignored.
constexpr const char *kShareQRSelectingMark = "qnShareQRSelecting";

// A plain child widget does not paint its own background unless auto-fill is on. Changing a copy
// of the palette leaves the other colour roles as they were.
void shareQRFill(QWidget *view, const QColor &colour)
{
    view->setAutoFillBackground(true);
    QPalette palette = view->palette();
    palette.setColor(QPalette::Window, colour);
    view->setPalette(palette);
}

void shareQRTitleColour(QPushButton *button, const QColor &colour)
{
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, colour);
    button->setPalette(palette);
}
} // namespace

QNShareQRController::QNShareQRController(QWidget *parent) : QNBaseViewController(parent)
{
    // The header carries the back control: the stack's bar is hidden while this page is on top
    // only, so the pages pushed later on the same stack keep theirs.
    QNNavigationViewController::setPrefersNavigationBarHidden(this, true);
    // Every child exists before the page is shown.
    m_headerView = new QWidget(this);
    m_headerView->setObjectName(QStringLiteral("headerView"));
    m_backButton = new QPushButton(m_headerView);
    m_backButton->setObjectName(QStringLiteral("backButton"));
    m_backButton->setFlat(true);
    m_backButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("qn_navigtionbar_backBlack")))));
    // backAction is virtual, so a derived page's override also receives this tap.
    connect(m_backButton, &QPushButton::clicked, this, [this] { backAction(); });

    m_titleView = new QWidget(m_headerView);
    m_titleView->setObjectName(QStringLiteral("titleView"));
    m_titleLabel = new QLabel(m_titleView);
    m_titleLabel->setObjectName(QStringLiteral("titleLabel"));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_miniProgramsView = new QWidget(m_headerView);
    m_miniProgramsView->setObjectName(QStringLiteral("miniProgramsView"));
    m_miniProgramsButton = new QPushButton(QStringLiteral("小程序"), m_miniProgramsView);
    m_miniProgramsButton->setObjectName(QStringLiteral("miniProgramsButton"));
    m_miniProgramsLineView = new QWidget(m_miniProgramsView);

    m_officicalAccountView = new QWidget(m_headerView);
    m_officicalAccountView->setObjectName(QStringLiteral("officicalAccountView"));
    m_officicalAccountButton = new QPushButton(QStringLiteral("公众号"), m_officicalAccountView);
    m_officicalAccountButton->setObjectName(QStringLiteral("officicalAccountButton"));
    m_officicalAccountLineView = new QWidget(m_officicalAccountView);

    m_contentView = new QWidget(this);
    m_contentView->setObjectName(QStringLiteral("contentView"));
    m_shareBGView = new QNShareBgView(this);
    m_shareBGView->setObjectName(QStringLiteral("shareBGView"));

    connect(m_miniProgramsButton, &QPushButton::clicked, this, [this] { actions(m_miniProgramsButton); });
    connect(m_officicalAccountButton, &QPushButton::clicked, this, [this] { actions(m_officicalAccountButton); });
}

// The order matters: setUp works out the header height that layoutPage reads, so layout comes
// last.
void QNShareQRController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setUp();
    setUpButton();
    layoutPage();
}

void QNShareQRController::setUp()
{
    m_titleView->hide();
    m_miniProgramsView->hide();
    m_officicalAccountView->hide();
    m_shareBGView->hide();
    double statusBar = UIScreen_PZ::statusBarFrameHeight();
    // With no reported height a fixed one stands in, so the header becomes 44 + 44 = 88 on a
    // notched device and 44 + 20 = 64 on others.
    if (statusBar <= 0)
        statusBar = PZIphoneAdaptation::isIPhoneX() ? QNShareStyle::kStatusBarNotched : QNShareStyle::kStatusBarPlain;
    m_headerViewConstraint = QNShareStyle::kNavBarHeight + statusBar;
    shareQRFill(this, QNShareStyle::theme(QNShareStyle::kPageBackgroundId));
    // With no grid yet, the content area reaches the bottom of the page.
    m_shareBGViewHeighCon = 0;
}

void QNShareQRController::setUpButton()
{
    QFont font = m_miniProgramsButton->font();
    font.setPixelSize(QNShareStyle::kTabFontSize);
    font.setBold(true);
    // This colour lasts only until the first selection; from then on selectedButton gives the two
    // tabs the selected and other colours.
    for (QPushButton *button : {m_miniProgramsButton, m_officicalAccountButton}) {
        button->setFlat(true);
        button->setFont(font);
        shareQRTitleColour(button, QNShareStyle::hex(QNShareStyle::kTabNormalColor));
    }
    // Both underlines are filled alike, and selectedButton marks the current tab by showing one
    // and hiding the other.
    for (QWidget *line : {m_miniProgramsLineView, m_officicalAccountLineView})
        shareQRFill(line, QNShareStyle::theme(QNShareStyle::kTabSelectedColorId));
    QFont title = m_titleLabel->font();
    title.setPixelSize(QNShareStyle::kTabFontSize);
    title.setBold(true);
    m_titleLabel->setFont(title);
}

void QNShareQRController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
}

void QNShareQRController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutPage();
}

// Places everything from the page size, the header height and the grid height, so it must run
// again whenever one of them changes. On a 375 x 667 page with a 64 header and a 95 grid, the bar
// row starts at 20, the title is 375 - 88 = 287 wide, and the content starts at 64 and is 667 - 64
// - 95 = 508 high.
void QNShareQRController::layoutPage()
{
    const double w = width();
    const double header = m_headerViewConstraint;
    const double statusBar = header - QNShareStyle::kNavBarHeight;
    m_headerView->setGeometry(QRectF(0, 0, w, header).toRect());
    const double barTop = statusBar;
    const double bar = QNShareStyle::kNavBarHeight;
    m_backButton->setGeometry(QRectF(0, barTop, QNShareStyle::kBackSize, bar).toRect());
    // The same width is left free on the right as the back button takes on the left, which keeps
    // the title centred on the page.
    m_titleView->setGeometry(QRectF(QNShareStyle::kBackSize, barTop, w - 2 * QNShareStyle::kBackSize, bar).toRect());
    m_titleLabel->setGeometry(m_titleView->rect());
    const double tab = QNShareStyle::kTabWidth;
    // The two tabs meet at the middle of the page. They share the bar row with the title view.
    m_miniProgramsView->setGeometry(QRectF(w / 2 - tab, barTop, tab, bar).toRect());
    m_officicalAccountView->setGeometry(QRectF(w / 2, barTop, tab, bar).toRect());
    for (QWidget *view : {m_miniProgramsView, m_officicalAccountView}) {
        QPushButton *button = view == m_miniProgramsView ? m_miniProgramsButton : m_officicalAccountButton;
        QWidget *line = view == m_miniProgramsView ? m_miniProgramsLineView : m_officicalAccountLineView;
        // The button stops above the underline: 44 - 3 = 41 high, with the line at y 41 and x (80
        // - 20) / 2 = 30.
        button->setGeometry(QRectF(0, 0, tab, bar - QNShareStyle::kUnderlineHeight).toRect());
        line->setGeometry(QRectF((tab - QNShareStyle::kUnderlineWidth) / 2, bar - QNShareStyle::kUnderlineHeight,
                                 QNShareStyle::kUnderlineWidth, QNShareStyle::kUnderlineHeight)
                              .toRect());
    }
    const double grid = m_shareBGViewHeighCon;
    m_shareBGView->setGeometry(QRectF(0, height() - grid, w, grid).toRect());
    // The clamp keeps the height from going negative when the page is shorter than the header and
    // grid together.
    m_contentView->setGeometry(QRectF(0, header, w, std::max(0.0, height() - header - grid)).toRect());
}

// The layout is made on the first call and reused, so a second view is stacked below the first and
// does not replace it. The content area becomes the view's parent. A null view only sets the
// background.
void QNShareQRController::loadContentView(QWidget *view)
{
    loadViewIfNeeded();
    shareQRFill(m_contentView, QNShareStyle::theme(QNShareStyle::kPageBackgroundId));
    if (!view)
        return;
    auto *layout = qobject_cast<QVBoxLayout *>(m_contentView->layout());
    if (!layout) {
        layout = new QVBoxLayout(m_contentView);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    layout->addWidget(view);
    view->show();
}

void QNShareQRController::showTypeWithValidWACode(bool validWACode, bool validQrCode)
{
    loadViewIfNeeded();
    if (validWACode && validQrCode) {
        // A tab chosen earlier is kept; only 0 falls back to the mini program.
        if (shareNavTabType == 0)
            shareNavTabType = 1;
        showType(shareNavTabType);
        return;
    }
    // Without a mini-program code the type is 2, whatever validQrCode says.
    shareNavTabType = validWACode ? 1 : 2;
    showTitlelabel();
}

// Selecting through actions gives the same result as a tap, including the changeNavTab call, even
// when that tab is already current. Type 0 hides both tabs and leaves shareNavTabType alone.
void QNShareQRController::showType(int type)
{
    loadViewIfNeeded();
    m_miniProgramsView->setVisible(type != 0);
    m_officicalAccountView->setVisible(type != 0);
    m_titleView->hide();
    if (type == 1)
        actions(m_miniProgramsButton);
    else if (type == 2)
        actions(m_officicalAccountButton);
}

// The mark covers the whole of selectedButton, including a derived changeNavTab. If that runs a
// nested event loop, a second tap on the same button returns here. Each button has its own mark,
// so the other tab is not held back.
void QNShareQRController::actions(QPushButton *button)
{
    if (!button || button->property(kShareQRSelectingMark).toBool())
        return;
    button->setProperty(kShareQRSelectingMark, true);
    selectedButton(button, button == m_officicalAccountButton ? m_miniProgramsButton : m_officicalAccountButton);
    button->setProperty(kShareQRSelectingMark, false);
}

void QNShareQRController::selectedButton(QPushButton *selected, QPushButton *unSelected)
{
    shareQRTitleColour(selected, QNShareStyle::theme(QNShareStyle::kTabSelectedColorId));
    shareQRTitleColour(unSelected, QNShareStyle::hex(QNShareStyle::kTabOtherColor));
    int tab = 1;
    if (selected == m_officicalAccountButton) {
        m_officicalAccountLineView->show();
        m_miniProgramsLineView->hide();
        tab = 2;
    } else {
        m_officicalAccountLineView->hide();
        m_miniProgramsLineView->show();
    }
    // Stored before the hook runs, so an override that reads shareNavTabType sees the new tab.
    shareNavTabType = tab;
    changeNavTab(tab);
}

// Sets the text and loads the tab for types 1 and 2. With type 0 the title view appears but its
// text stays as it was and changeNavTab is not called.
void QNShareQRController::showTitlelabel()
{
    loadViewIfNeeded();
    m_titleView->show();
    if (shareNavTabType == 1) {
        m_titleLabel->setText(QStringLiteral("小程序"));
        changeNavTab(1);
    } else if (shareNavTabType == 2) {
        m_titleLabel->setText(QStringLiteral("公众号"));
        changeNavTab(2);
    }
}

void QNShareQRController::changeNavTab(int) {}

void QNShareQRController::backAction()
{
    // A page that is not on a navigation stack ignores the tap.
    if (QNNavigationViewController *navigation = QNNavigationViewController::navigationControllerOf(this))
        navigation->popViewControllerAnimated(true);
}

bool QNShareQRController::isWeixinInstalled() const
{
    return QNShareManager::sharedQNShareManager().isWeixinInstalled();
}

// Filtering and row counting both go to the panel, so the page height and the cells follow the
// same rule about which items are offered.
QList<QNShareItemModel> QNShareQRController::filterShareItemsList(const QList<QNShareItemModel> &items) const
{
    return QNShareBgView::availableItems(items);
}

int QNShareQRController::lineCount(const QList<QNShareItemModel> &items, int lineCount) const
{
    return QNShareBgView::rowCount(items, lineCount);
}

// The column count comes from the list before filtering: 3 items give 3 columns, 7 give 5, and an
// empty list gives 0, which leads to no rows.
void QNShareQRController::setShareItemViewUI(const QList<QNShareItemModel> &items)
{
    setShareItemViewUI(items, int(std::min<qsizetype>(items.size(), QNShareStyle::kDefaultLineCount)));
}

void QNShareQRController::setShareItemViewUI(const QList<QNShareItemModel> &items, int perRow)
{
    loadViewIfNeeded();
    m_shareBGView->show();
    shareQRFill(m_shareBGView, QColor(Qt::white));
    // lineCount filters the items itself, so the full list is passed here.
    const int rows = lineCount(items, perRow);
    double height = 0;
    if (rows > 0) {
        // Seven available items at 5 to a row make 2 rows: 2 * 85 + 10 = 180, or 214 on a notched
        // device. With no rows the height stays 0 and the grid takes no space.
        height = rows * QNShareStyle::kQRRowHeight + QNShareStyle::kQRGridExtra;
        if (PZIphoneAdaptation::isIPhoneX())
            height += QNShareStyle::kHomeIndicator;
    }
    shareHeight = float(height);
    m_shareBGViewHeighCon = shareHeight;
    layoutPage();
    // loadShareItems reads these fields while it builds the cells, so they must be set first.
    // Taking 16 off the screen width leaves 8 at each side, given the left margin of 8; a 375
    // screen at 5 to a row has columns of 359 / 5 = 71.8.
    m_shareBGView->shareViewFrame = QRectF(0, 0, UIScreen_PZ::width() - 16,
                                           rows * QNShareStyle::kQRRowHeight + QNShareStyle::kQRGridExtra);
    m_shareBGView->line_SidesSpace = QNShareStyle::kSheetSideSpace;
    m_shareBGView->line_topSpace = QNShareStyle::kQRTopSpace;
    m_shareBGView->itemImgSize = QNShareStyle::kQRIconSize;
    m_shareBGView->itemTitleHeight = QNShareStyle::kQRTitleHeight;
    m_shareBGView->itemTitleColor = QNShareStyle::hex(QNShareStyle::kQRTitleColor);
    // The panel makes a cell for every item it is given, so the list is filtered before it is
    // handed over.
    m_shareBGView->loadShareItems(filterShareItemsList(items), perRow);
}

#include "moc_QNShareQRController.cpp"
