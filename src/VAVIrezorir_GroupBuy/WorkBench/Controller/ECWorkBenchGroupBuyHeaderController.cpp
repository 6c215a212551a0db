/*
 * Builds and feeds the workbench's group-buy header: three tappable figures, a payment tip bar and
 * a notice bar with a marquee, both bars taking up height only when needed. Two requests supply
 * it, the message count for the figures and the header information for the bars. After header
 * information arrives, reloadSelfHeight calls loadheaderHeight, which calls upHeaderUI; that
 * stores the bar heights and ends in layoutParts, which turns them into geometry. The bar heights
 * must therefore be set before the layout runs.
 */
#include "ECWorkBenchGroupBuyHeaderController.h"

#include "ECGroupBuyPageArgs.h"

#include "CTMediator_VAVIrezorir.h"
#include "CTMediator_VAVIrezorir_GroupBuy.h"
#include "ECStatisticsDesMonostratumController.h"
#include "ECWorkBenchGroupBuyHeaderViewModel.h"
#include "ECWorkBenchGroupBuyMarqueeView.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "QNPageOpen.h"
#include "QNSVP.h"
#include "VAVIrezorir_GroupBuyStyle.h"

#include <QFontMetrics>
#include <QLabel>
#include <QPointer>
#include <QPushButton>

namespace {
QLabel *gbHeaderLabel(QWidget *parent, double size, bool bold, const QColor &colour, const QString &text = QString())
{
    auto *label = new QLabel(text, parent);
    label->setFont(VAVIrezorir_GroupBuyStyle::font(size, bold));
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
    // Captions and figures lie over the tile buttons as siblings, so clicks have to pass through
    // them or much of a tile would not react.
    label->setAttribute(Qt::WA_TransparentForMouseEvents);
    return label;
}

// A figure keeps 22 points while it fits its tile with 8 points each side, else the largest
// size down to 12 that does: a large reward stays whole and clear of the screen's edge.
void gbHeaderFitFigure(QLabel *label, int width)
{
    // A label 110 wide leaves 94 for its text. The lower bound keeps the room positive for a label
    // that is still very narrow.
    const int room = std::max(1, width - 16);
    for (double size = 22; size >= 12; size -= 1) {
        const QFont font = VAVIrezorir_GroupBuyStyle::font(size, true);
        // At size 12 the font is set even if the text is still too wide, so the loop does not end
        // without choosing a font.
        if (QFontMetrics(font).horizontalAdvance(label->text()) <= room || size <= 12) {
            label->setFont(font);
            return;
        }
    }
}

QPushButton *gbHeaderFlatButton(QWidget *parent)
{
    auto *button = new QPushButton(parent);
    button->setFlat(true);
    button->setCursor(Qt::PointingHandCursor);
    button->setStyleSheet(QStringLiteral("QPushButton { background: transparent; border: none; }"));
    return button;
}
} // namespace

ECWorkBenchGroupBuyHeaderController::ECWorkBenchGroupBuyHeaderController(QWidget *parent)
    : ECWorkBenchBaseHeaderController(parent)
{
    buildViews();
}

ECWorkBenchGroupBuyHeaderController::~ECWorkBenchGroupBuyHeaderController()
{
    // The marquee is stopped while the header's own members still exist, since child widgets are
    // deleted only after this body. The pointer is null when no notice is on show.
    if (m_marqueeView)
        m_marqueeView->stop();
}

ECWorkBenchGroupBuyHeaderViewModel *ECWorkBenchGroupBuyHeaderController::viewModel()
{
    // Made on first use, so the member may be null and callers go through this getter.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECWorkBenchGroupBuyHeaderViewModel>(this);
    return m_viewModel.get();
}

ECWorkBenchGroupBuyMarqueeView *ECWorkBenchGroupBuyHeaderController::marqueeView() const
{
    return m_marqueeView;
}

ECStatisticsDesMonostratumController *ECWorkBenchGroupBuyHeaderController::desMonostratumController()
{
    // Made at the first request and kept for later ones, so a header whose help button is not
    // tapped does not create it.
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

void ECWorkBenchGroupBuyHeaderController::buildViews()
{
    using namespace VAVIrezorir_GroupBuyStyle;
    setObjectName(QStringLiteral("ecGroupBuyHeader"));
    paint(this, theme(kSpacerTheme));
    m_figuresView = new QWidget(this);
    paint(m_figuresView, theme("kMain_one"));
    const QStringList captions{QStringLiteral("累计奖励(元)"), QStringLiteral("待核销订单"), QStringLiteral("进行中接龙")};
    for (int i = 0; i < 3; ++i) {
        QPushButton *tile = gbHeaderFlatButton(m_figuresView);
        // The tiles carry 100, 101 and 102; typeAction takes 100 off again to get the index 0 to
        // 2.
        tile->setProperty("tag", 100 + i);
        connect(tile, &QPushButton::clicked, this, [this, tile] { typeAction(tile); });
        m_tiles << tile;
        QLabel *caption = gbHeaderLabel(m_figuresView, 13, false, VAVIrezorir_GroupBuyStyle::kHeaderCaptionColor, captions.at(i));
        caption->setAlignment(Qt::AlignCenter);
        m_captions << caption;
    }
    // Until the figures come the tiles read "-".
    m_rewardLabel = gbHeaderLabel(m_figuresView, 22, true, Qt::white, QStringLiteral("-"));
    m_verificationLabel = gbHeaderLabel(m_figuresView, 22, true, Qt::white, QStringLiteral("-"));
    m_solitaireLabel = gbHeaderLabel(m_figuresView, 22, true, Qt::white, QStringLiteral("-"));
    for (QLabel *figure : {m_rewardLabel, m_verificationLabel, m_solitaireLabel})
        figure->setAlignment(Qt::AlignCenter);
    m_desButton = gbHeaderFlatButton(m_figuresView);
    m_desButton->setIcon(QIcon(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_public_desc"), QSize(14, 14)))));
    m_desButton->setIconSize(QSize(14, 14));
    // The description is read at the click, not here, so the button shows what the view model
    // holds by then.
    connect(m_desButton, &QPushButton::clicked, this, [this] { desBtnAction(m_desButton, viewModel()->totalRewardDes); });

    m_tipButton = gbHeaderFlatButton(this);
    m_tipButton->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: none; }")
                                   .arg(VAVIrezorir_GroupBuyStyle::sheetColour(VAVIrezorir_GroupBuyStyle::kTipBackgroundColor)));
    connect(m_tipButton, &QPushButton::clicked, this, [this] { toWritePayAccountAction(); });
    m_contentLabel = gbHeaderLabel(m_tipButton, 13, false, hex(VAVIrezorir_GroupBuyStyle::kHeaderTipColor));
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_tipArrow = new QLabel(m_tipButton);
    m_tipArrow->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("qn_cell_arrow_right"), QSize(16, 16))));
    m_tipArrow->setAttribute(Qt::WA_TransparentForMouseEvents);

    m_noticeBGView = new QWidget(this);
    paint(m_noticeBGView, Qt::white);
    m_noticeButton = gbHeaderFlatButton(m_noticeBGView);
    connect(m_noticeButton, &QPushButton::clicked, this, [this] { noticeAction(); });
    m_noticeIcon = new QLabel(m_noticeBGView);
    m_noticeIcon->setPixmap(
        QPixmap::fromImage(QNImageAsset::imageNamed(QN_PICTURE("ec_groupbuy_header_notice"), QSize(18, 18))));
    m_noticeIcon->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Both bars stay hidden until upHeaderUI finds a tip status or a notice title for them.
    m_tipButton->hide();
    m_noticeBGView->hide();
    // Runs last because layoutParts uses the widgets made above without checking them. Only the
    // marquee, which is made later, is checked there.
    layoutParts();
}

void ECWorkBenchGroupBuyHeaderController::viewDidLoad()
{
    ECWorkBenchBaseHeaderController::viewDidLoad();
    setHeaderHeight(loadheaderHeight());
}

void ECWorkBenchGroupBuyHeaderController::resizeEvent(QResizeEvent *event)
{
    ECWorkBenchBaseHeaderController::resizeEvent(event);
    layoutParts();
}

void ECWorkBenchGroupBuyHeaderController::layoutParts()
{
    // A header without a width yet is laid out for the screen's width; resizeEvent lays it out
    // again once it has its own.
    const int w = width() > 0 ? width() : int(VAVIrezorir_GroupBuyStyle::screenWidth());
    m_figuresView->setGeometry(0, 0, w, int(kBaseHeight));
    const int third = w / 3;
    for (int i = 0; i < 3; ++i) {
        const int x = i * third;
        // The last tile takes what the division leaves over: a width of 400 gives tiles of 133,
        // 133 and 134.
        const int tileWidth = i == 2 ? w - x : third;
        m_tiles.at(i)->setGeometry(x, 0, tileWidth, int(kBaseHeight));
        m_captions.at(i)->setGeometry(x, 86, tileWidth, 20);
    }
    m_rewardLabel->setGeometry(0, 46, third, 32);
    m_verificationLabel->setGeometry(third, 46, third, 32);
    m_solitaireLabel->setGeometry(2 * third, 46, w - 2 * third, 32);
    for (QLabel *figure : {m_rewardLabel, m_verificationLabel, m_solitaireLabel})
        gbHeaderFitFigure(figure, figure->width());
    // The help button right of the reward caption, above its tile.
    const int captionWidth = m_captions.at(0)->fontMetrics().horizontalAdvance(m_captions.at(0)->text());
    // The caption is centred in its tile, so half of each width added up is the caption's right
    // end: a tile of 130 and a caption of 90 put the button at 65 + 45 = 110.
    m_desButton->setGeometry(third / 2 + captionWidth / 2, 83, 26, 26);
    m_desButton->raise();

    int y = int(kBaseHeight);
    m_tipButton->setGeometry(0, y, w, m_paymentAccountConHeight);
    m_contentLabel->setGeometry(15, 0, w - 15 - 36, m_paymentAccountConHeight);
    m_tipArrow->setGeometry(w - 31, (m_paymentAccountConHeight - 16) / 2, 16, 16);
    // A tip bar that is not shown has height 0, so the notice bar then sits directly under the
    // figures.
    y += m_paymentAccountConHeight;
    m_noticeBGView->setGeometry(0, y, w, m_noticeConHeight);
    m_noticeButton->setGeometry(0, 0, w, m_noticeConHeight);
    m_noticeIcon->setGeometry(12, (m_noticeConHeight - 18) / 2, 18, 18);
    if (m_marqueeView)
        m_marqueeView->move(37, (m_noticeConHeight - m_marqueeView->height()) / 2);
}

// Finds the nearest enclosing view controller. The search starts at the parent, so the header
// itself is not returned; null when no ancestor is one.
QWidget *ECWorkBenchGroupBuyHeaderController::parentPage() const
{
    for (QWidget *up = parentWidget(); up; up = up->parentWidget()) {
        if (qobject_cast<QNBaseViewController *>(up))
            return up;
    }
    return nullptr;
}

void ECWorkBenchGroupBuyHeaderController::initSwitchData()
{
    loadHeaderInfo(true);
}

void ECWorkBenchGroupBuyHeaderController::doingLoadMessage()
{
    loadMessageCount();
    // Until a first load has finished its own request is still under way.
    if (hasLoadHeaderInfo)
        loadHeaderInfo(false);
}

// A first load shows the page's loading state, then on success or failure hides it and sets
// hasLoadHeaderInfo, so a failed first load still lets doingLoadMessage refresh later. Other loads
// are silent: they leave the loading state alone, and their failure changes nothing on screen.
void ECWorkBenchGroupBuyHeaderController::loadHeaderInfo(bool firstLoad)
{
    if (firstLoad)
        if (auto *page = qobject_cast<QNBaseViewController *>(parentPage()))
            page->showLoading();
    QPointer<ECWorkBenchGroupBuyHeaderController> header(this);
    // Uses header without checking it, so it may be called only after a check, as both blocks
    // below do.
    auto finish = [header, firstLoad] {
        if (!firstLoad)
            return;
        if (auto *page = qobject_cast<QNBaseViewController *>(header->parentPage()))
            page->hideLoading();
        header->hasLoadHeaderInfo = true;
    };
    viewModel()->communityGrouponSuccessBlock(
        [header, finish](const QVariantMap &data) {
            if (!header)
                return;
            finish();
            const QVariant title = data.value(QStringLiteral("noticeTitle"));
            // An absent title counts as a change: the bar goes with it.
            if (!title.isValid() || title.toString() != header->m_noticeTitle) {
                // The old marquee is only removed here; reloadSelfHeight below makes the new one
                // from m_noticeTitle, so the title has to be stored first. An unchanged title
                // leaves the running marquee alone.
                header->m_noticeTitle = header->viewModel()->headerModel.noticeTitle;
                header->replaceMarquee();
            }
            header->reloadSelfHeight();
        },
        [header, finish](const QString &) {
            if (header)
                finish();
        });
}

void ECWorkBenchGroupBuyHeaderController::replaceMarquee()
{
    if (!m_marqueeView)
        return;
    m_marqueeView->stop();
    m_marqueeView->hide();
    // The deletion waits for the event loop, which is why the view is hidden first. Clearing the
    // pointer lets upHeaderUI make a successor at once.
    m_marqueeView->deleteLater();
    m_marqueeView = nullptr;
}

void ECWorkBenchGroupBuyHeaderController::loadMessageCount()
{
    QPointer<ECWorkBenchGroupBuyHeaderController> header(this);
    viewModel()->requestMessageCountSuccessBlock(
        [header](const QVariantMap &data) {
            if (header)
                header->fillData(data);
        },
        [header](const QString &message) {
            // A failure without a message passes silently. The figures keep their last values, or
            // "-" if none have come yet.
            if (header && !message.isEmpty())
                QNSVP::showSVPWithType(2, message, 2, true, {});
        });
}

// More than a getter: it brings the bars up to date before adding up the height. The tip counts by
// its status alone, even with empty text, and the notice by its title. These conditions must stay
// the same as in upHeaderUI, or the height would not match the bars shown.
float ECWorkBenchGroupBuyHeaderController::loadheaderHeight()
{
    upHeaderUI();
    double height = kBaseHeight;
    if (viewModel()->headerModel.tipsStatus != 0)
        height += kTipHeight;
    if (!m_noticeTitle.isEmpty())
        height += kNoticeHeight;
    return float(height);
}

void ECWorkBenchGroupBuyHeaderController::upHeaderUI()
{
    m_noticeConHeight = m_noticeTitle.isEmpty() ? 0 : int(kNoticeHeight);
    // An existing marquee is kept with the text it was made with, so a new title shows only after
    // replaceMarquee has dropped the old view.
    if (!m_noticeTitle.isEmpty() && !m_marqueeView) {
        const int w = int(VAVIrezorir_GroupBuyStyle::screenWidth());
        // 37 is the left offset that layoutParts gives the marquee, clear of the icon, and 15 the
        // right margin: a screen 375 wide leaves 323.
        m_marqueeView = new ECWorkBenchGroupBuyMarqueeView(QRect(0, 0, w - 37 - 15, 40), m_noticeTitle, m_noticeBGView);
        // Taps pass to the notice bar below it.
        m_marqueeView->setAttribute(Qt::WA_TransparentForMouseEvents);
        // A child added to a parent that is already visible stays hidden until it is shown.
        m_marqueeView->show();
    }
    m_noticeBGView->setVisible(m_noticeConHeight > 0);
    const auto &model = viewModel()->headerModel;
    if (model.tipsStatus != 0) {
        m_paymentAccountConHeight = int(kTipHeight);
        m_contentLabel->setText(model.tipsContent);
    } else {
        m_paymentAccountConHeight = 0;
    }
    m_tipButton->setVisible(m_paymentAccountConHeight > 0);
    // Needed even when the header's height stays the same, since the bar heights stored above take
    // effect only here.
    layoutParts();
}

void ECWorkBenchGroupBuyHeaderController::reloadSelfHeight()
{
    // Reports only a change; the same height still brings the bars up to date.
    updateHeaderHeight(loadheaderHeight());
}

// The answer passed in is not used; the figures come from the view model. Their fonts are fitted
// again because a new text may be wider or narrower than the last.
void ECWorkBenchGroupBuyHeaderController::fillData(const QVariantMap &)
{
    m_rewardLabel->setText(viewModel()->totalReward);
    m_verificationLabel->setText(viewModel()->waitCAVOrderNum);
    m_solitaireLabel->setText(viewModel()->doingDGNum);
    for (QLabel *figure : {m_rewardLabel, m_verificationLabel, m_solitaireLabel})
        gbHeaderFitFigure(figure, figure->width());
}

void ECWorkBenchGroupBuyHeaderController::typeAction(QPushButton *tile)
{
    headerBtnAction(quint64(tile->property("tag").toInt() - 100));
}

void ECWorkBenchGroupBuyHeaderController::headerBtnAction(quint64 index)
{
    // The view model decides which page belongs to a tile; a name that matches none of the three
    // opens nothing. A missing selectIndex reads as 0.
    const QVariantMap target = viewModel()->loadActionPushString(index);
    const QString page = target.value(QStringLiteral("PUSHVC_NAME")).toString();
    if (page == QLatin1String(ECWorkBenchGroupBuyHeaderViewModel::DataTabPage))
        CTMediator_VAVIrezorir_GroupBuy::goToGroupBugDataTabVC(this);
    else if (page == QLatin1String(ECWorkBenchGroupBuyHeaderViewModel::VerificationPage))
        CTMediator_VAVIrezorir::goToTransaction_verification(this);
    else if (page == QLatin1String(ECWorkBenchGroupBuyHeaderViewModel::SolitairePage))
        QNPageEntry<ECGroupBuyKlondikeHomeListArgs>::open(
            this, {viewModel()->store, target.value(QStringLiteral("Parameter")).toMap().value(QStringLiteral("selectIndex")).toInt()});
}

void ECWorkBenchGroupBuyHeaderController::desBtnAction(QPushButton *button, const QStringList &descriptionDes)
{
    if (descriptionDes.isEmpty() || !parentWidget())
        return;
    // Only the vertical position is handed on: the middle of the button, measured from the top of
    // the window. Without an enclosing page the window itself hosts the description.
    const QPoint point = button->mapTo(window(), button->rect().center());
    QWidget *page = parentPage();
    desMonostratumController()->showToController(page ? page : window(), descriptionDes, double(float(point.y())));
}

void ECWorkBenchGroupBuyHeaderController::toWritePayAccountAction()
{
    // The leader information editor, where the payment account is completed; state 2 asks for
    // the WeChat payment information again.
    QNPageEntry<ECGroupBuyEditInfoListArgs>::open(this, {viewModel()->store, viewModel()->headerModel.tipsStatus == 2});
}

// Reached from the whole bar: the button spans it, and the icon and marquee let taps through.
void ECWorkBenchGroupBuyHeaderController::noticeAction()
{
    QNPageEntry<ECGroupBuyAnnouncementListArgs>::open(this, {});
}

#include "moc_ECWorkBenchGroupBuyHeaderController.cpp"
