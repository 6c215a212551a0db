/*
 * Shows three reward figures as cards and two ledger entries as buttons at the bottom. viewDidLoad
 * builds the parts once and placeParts lays them out again on each resize. When the page is shown,
 * loadData asks the view model for the figures and upUI copies them into the labels. Cards and
 * buttons share typeAction, which picks the ledger list from the tag property set at creation. The
 * prompt button in the navigation bar opens the explanation texts held by the view model.
 */
#include "ECGroupBuyAwardController.h"

#include "ECGroupBuyDataStyle.h"
#include "ECGroupBuyPerformancePageController.h"
#include "CALayer_PZ.h"
#include "ECStatisticsDesMonostratumController.h"
#include "QNBarButtonItem.h"
#include "QNButton.h"
#include "QNNavigationViewController.h"
#include "QNSVP.h"
#include "QNScreen.h"
#include "UIBarButtonItem_Extension.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QShowEvent>

namespace {
// The tags link a control to its ledger list in typeAction, and the card tags also end up in
// object names, as in awardCard103.
constexpr int kAwardIncomeTag = 100;
constexpr int kAwardSettlementTag = 101;
constexpr int kAwardWaitingTag = 102;
constexpr int kAwardEstimatedTag = 103;
constexpr int kAwardPayedTag = 104;
} // namespace

ECGroupBuyAwardController::ECGroupBuyAwardController(QWidget *parent) : QNBaseViewController(parent) {}

ECGroupBuyAwardController::~ECGroupBuyAwardController() = default;

void ECGroupBuyAwardController::setArgs(const Args &args)
{
    // Without a store in the arguments the one already held stays.
    if (args.store)
        m_store = *args.store;
}

ECGroupBuyAwardViewModel *ECGroupBuyAwardController::viewModel()
{
    // Created on first use and kept, so the figures last read outlive a later load that fails.
    if (!m_viewModel)
        m_viewModel = QNBaseViewModel::viewModelWithVC<ECGroupBuyAwardViewModel>(this);
    return m_viewModel.get();
}

ECStatisticsDesMonostratumController *ECGroupBuyAwardController::desMonostratumController()
{
    if (!m_desMonostratumController)
        m_desMonostratumController = new ECStatisticsDesMonostratumController(this);
    return m_desMonostratumController;
}

int ECGroupBuyAwardController::bottomSpaceFor(int screenHeight)
{
    // Compares for equality, so a screen shorter than that one height still gets the bottom space.
    return screenHeight == ECGroupBuyDataStyle::kAwardShortScreen ? 0 : ECGroupBuyDataStyle::kAwardBottomSpace;
}

namespace {
// The ledger entries' look: a white pill with a border of the brand colour, drawn at the
// control's size (the controls keep the rounded frame when they grow with the screen).
QImage awardPillImage(const QSize &size)
{
    // Drawn at two pixels per point: a 165 by 44 control gets a 330 by 88 image, while the painter
    // goes on working in control units.
    const qreal ratio = 2;
    QImage image(size * ratio, QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    // A stroke is centred on its path, so half a unit of inset keeps the 1 unit border inside the
    // image. At height 44 the frame is 43 high and the ends get a radius of 21.5.
    const QRectF frame = QRectF(QPointF(0, 0), QSizeF(size)).adjusted(0.5, 0.5, -0.5, -0.5);
    QPainterPath path;
    path.addRoundedRect(frame, frame.height() / 2, frame.height() / 2);
    painter.fillPath(path, ECGroupBuyDataStyle::white());
    painter.setPen(QPen(ECGroupBuyDataStyle::theme("kMain_one"), 1));
    painter.drawPath(path);
    return image;
}
} // namespace

// Builds one card and hands its amount label back through figure, which must not be null. The tag
// has to be set here because typeAction reads it on a click.
QNButton *ECGroupBuyAwardController::figureCard(const QString &caption, QLabel **figure, int tag)
{
    auto *card = new QNButton(this);
    card->setObjectName(QStringLiteral("awardCard%1").arg(tag));
    card->setProperty("tag", tag);
    ECGroupBuyDataStyle::setBackground(card, ECGroupBuyDataStyle::ground());
    CALayer_PZ::setCornerRadius(card, 8);
    auto *title = new QLabel(caption, card);
    title->setObjectName(QStringLiteral("caption"));
    title->setFont(ECGroupBuyDataStyle::systemFont(13));
    ECGroupBuyDataStyle::setTextColor(title, ECGroupBuyDataStyle::detailText());
    // Lets clicks on the text through to the card, which is what opens the ledger; the amount
    // label needs the same.
    title->setAttribute(Qt::WA_TransparentForMouseEvents);
    // No amount before one is read: an answer that cannot be read leaves no figure of nothing.
    *figure = new QLabel(QStringLiteral("--"), card);
    (*figure)->setFont(ECGroupBuyDataStyle::systemFont(22, true));
    ECGroupBuyDataStyle::setTextColor(*figure, ECGroupBuyDataStyle::titleText());
    (*figure)->setAttribute(Qt::WA_TransparentForMouseEvents);
    connect(card, &QNButton::clicked, this, [this, card] { typeAction(card); });
    // The order in this list is the order from top to bottom in placeParts.
    m_cards.append(card);
    return card;
}

void ECGroupBuyAwardController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QStringLiteral("我的奖励结算进度"));
    ECGroupBuyDataStyle::setBackground(this, ECGroupBuyDataStyle::white());
    // placeParts uses this margin, so it is set before the layout at the end of this method.
    m_bottomCon = bottomSpaceFor(int(QNScreen::mainScreenHeight()));

    figureCard(QStringLiteral("预计奖励(元)"), &m_estimatedAward, kAwardEstimatedTag);
    figureCard(QStringLiteral("待打款奖励(元)"), &m_waitingAward, kAwardWaitingTag);
    figureCard(QStringLiteral("已打款奖励(元)"), &m_payedAward, kAwardPayedTag);
    m_estimatedAward->setObjectName(QStringLiteral("estimatedAward"));
    m_waitingAward->setObjectName(QStringLiteral("waitingAward"));
    m_payedAward->setObjectName(QStringLiteral("payedAward"));

    const QList<std::pair<QString, int>> entries{{QStringLiteral("收入明细"), kAwardIncomeTag},
                                                 {QStringLiteral("结算明细"), kAwardSettlementTag}};
    for (const auto &[title, tag] : entries) {
        auto *control = new QNButton(this);
        control->setProperty("tag", tag);
        control->setTitle(title);
        control->setTitleFont(ECGroupBuyDataStyle::systemFont(15));
        control->setTitleColor(ECGroupBuyDataStyle::theme("kMain_one"));
        connect(control, &QNButton::clicked, this, [this, control] { typeAction(control); });
        m_controls.append(control);
    }

    QPointer<ECGroupBuyAwardController> self(this);
    const QString prompt = QStringLiteral("ECPrompt_icon");
    QNBarButtonItem *item = UIBarButtonItem_Extension::itemWithImageName(prompt, prompt, [self](QAbstractButton *button) {
        // The bar item holds this callback, so it tests whether the page still exists. The texts
        // are read at the moment of the click and so include what a later load brought.
        if (self)
            self->desBtnAction(button, self->viewModel()->dataInfoDes);
    });
    m_promptButton = qobject_cast<QNButton *>(item->customView());
    item->customView()->setObjectName(QStringLiteral("awardPromptButton"));
    QNNavigationViewController::setRightBarButtonItem(this, item);
    placeParts();
}

void ECGroupBuyAwardController::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // Every return (tab switch, back from the ledger) reads the figures again.
    if (!event->spontaneous())
        loadData();
}

void ECGroupBuyAwardController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // Before the parts are built both lists are empty, so an early resize places nothing.
    placeParts();
}

// At a width of 375 the cards are 345 wide and start at 20, 125 and 230. The two buttons are (375
// - 45) / 2 = 165 wide at x 15 and 195, which leaves 15 on the right.
void ECGroupBuyAwardController::placeParts()
{
    const int w = width();
    int y = 20;
    for (QNButton *card : std::as_const(m_cards)) {
        card->setGeometry(15, y, w - 30, 90);
        if (auto *caption = card->findChild<QLabel *>(QStringLiteral("caption")))
            caption->setGeometry(15, 15, w - 60, 20);
        // The labels are told apart by their parent, so each card moves the one amount that sits
        // in it.
        for (QLabel *figure : {m_estimatedAward, m_waitingAward, m_payedAward}) {
            if (figure && figure->parent() == card)
                figure->setGeometry(15, 42, w - 60, 32);
        }
        y += 105;
    }
    const int controlWidth = (w - 45) / 2;
    for (int i = 0; i < m_controls.size(); ++i) {
        QNButton *control = m_controls.at(i);
        // A page narrower than 47 would give a width of zero or less, for which no pill could be
        // drawn.
        const QSize size(std::max(1, controlWidth), 44);
        // The pill is redrawn only when the size changes or none is set yet. The test reads the
        // control's old size, so it must stay ahead of setGeometry.
        if (control->size() != size || control->currentBackgroundImage().isNull())
            control->setBackgroundImage(awardPillImage(size));
        control->setGeometry(15 + i * (controlWidth + 15), height() - m_bottomCon - 44 - 20, size.width(), size.height());
    }
}

void ECGroupBuyAwardController::loadData()
{
    showLoading();
    QPointer<ECGroupBuyAwardController> self(this);
    // Both callbacks end the loading display unless the page is gone. The success value is ignored
    // because upUI reads the model from the view model; on failure the labels keep their former
    // text.
    viewModel()->requestMessageCountSuccessBlock(
        [self](const QJsonValue &) {
            if (!self)
                return;
            self->hideLoading();
            self->upUI();
        },
        [self](const QString &message) {
            if (!self)
                return;
            self->hideLoading();
            QNSVP::showSVPWithType(2, message, 2, true, {});
        });
}

void ECGroupBuyAwardController::upUI()
{
    // Without a model the labels stay as they are, at first the "--" placeholder.
    if (!m_viewModel || !m_viewModel->awardModel)
        return;
    const ECGroupBuyAwardModel &award = *m_viewModel->awardModel;
    m_estimatedAward->setText(ECGroupBuyAwardModel::amountText(award.expectReward));
    m_waitingAward->setText(ECGroupBuyAwardModel::amountText(award.waitRemitReward));
    m_payedAward->setText(ECGroupBuyAwardModel::amountText(award.alreadyRemitReward));
}

void ECGroupBuyAwardController::typeAction(QNButton *control)
{
    const int tag = control ? control->property("tag").toInt() : 0;
    // Tags 101 and 102 open the list at index 1. Other tags open index 0, as does a null control,
    // whose tag is taken as 0.
    const int index = (tag == kAwardSettlementTag || tag == kAwardWaitingTag) ? 1 : 0;
    ECGroupBuyPerformancePageController::open(this, {index, m_store});
}

void ECGroupBuyAwardController::desBtnAction(QWidget *button, const QStringList &descriptionDes)
{
    if (!button)
        return;
    // The button need not lie inside this page, so its centre goes through the window first: mapTo
    // requires an ancestor of the button, which the page may not be. The pop-up receives only the
    // height, in the page's own coordinates.
    const QPoint centre = button->mapTo(window(), button->rect().center());
    const QPoint inPage = mapFrom(window(), centre);
    desMonostratumController()->showToController(this, ECGroupBuyAwardViewModel::safeExplanations(descriptionDes),
                                                 float(inPage.y()));
}

#include "moc_ECGroupBuyAwardController.cpp"
