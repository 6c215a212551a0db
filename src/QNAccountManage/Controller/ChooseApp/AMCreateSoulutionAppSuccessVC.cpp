/*
 * Shows the result of a store creation from one account model: a picture, a title, a note, a main
 * button and the store's address with a copy button. viewDidLoad() builds the widgets once, and
 * layoutViews() places them again on every show and resize. canEnterNow() decides both how the
 * main button looks and what it does: enter the store through enterStore(), or go back one page.
 * Outcomes of copying and entering are told in toasts.
 */
#include "AMCreateSoulutionAppSuccessVC.h"

#include "AMChooseAppStyle.h"
#include "AMSelectAccountViewModel.h"
#include "PZButton.h"
#include "PZNetworkResponseModel.h"
#include "QNGlobalVariable.h"
#include "QNMarkup.h"
#include "QNMarkupLabel.h"
#include "QNNavigationBar.h"
#include "QNNavigationViewController.h"
#include "UIView_PZ.h"
#include "QNImageAsset.h"

#include <QClipboard>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QPointer>
#include <QtMath>

AMCreateSoulutionAppSuccessVC::AMCreateSoulutionAppSuccessVC(const AMSelAccountModel &accountModel, QWidget *parent)
    : QNBaseViewController(parent), m_accountModel(accountModel)
{
}

// A flag with no readable number counts as 0, so such a store cannot be entered yet; neither can
// one whose value is, say, 2.
bool AMCreateSoulutionAppSuccessVC::canEnterNow() const
{
    // The text's integer value, as the server's flags are read: "1.0" is 1.
    return PZNetworkResponseModel::leadingInteger(m_accountModel.appUsed).value_or(0) == 1;
}

void AMCreateSoulutionAppSuccessVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    setWindowTitle(QString());
    UIView_PZ::setBackgroundColor(this, QBrush(Qt::white));

    m_imageView = new QLabel(this);
    m_imageView->setObjectName(QStringLiteral("am_image_createdApp_success"));
    m_imageView->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("am_image_createdApp_success"))));
    // Stretches the picture to the label, whose size layoutViews() scales with the page.
    m_imageView->setScaledContents(true);

    m_titleLabel = new QLabel(QStringLiteral("创建店铺成功"), this);
    m_titleLabel->setFont(AMChooseAppStyle::brandFont(17, true));
    m_titleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(AMChooseAppStyle::kTitleHex)));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    // Drawn with its 4-point line spacing; a plain text, at most two lines.
    auto *info = new QNMarkupLabel(this);
    // layoutViews() adds the same 4 to each line when it works out the two-line limit, so the two
    // values must change together.
    info->setLineSpacing(4);
    // The label reads markup, so the text is escaped to have characters such as < shown literally.
    info->setText(QNMarkup::escaped(AMChooseAppStyle::kSetupInfoText));
    m_infoLabel = info;
    m_infoLabel->setFont(AMChooseAppStyle::brandFont(15));
    m_infoLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kSubtitleHex, "white"));
    m_infoLabel->setAlignment(Qt::AlignCenter);
    m_infoLabel->setWordWrap(true);

    const bool enterNow = canEnterNow();
    m_enterBtn = PZButton::facetButton(PZButtonHeight::height32, enterNow ? AMChooseAppStyle::kEnterStoreText : AMChooseAppStyle::kCloseText,
                                       enterNow ? PZButtonShowType::normal : PZButtonShowType::light);
    m_enterBtn->setParent(this);
    QPointer<AMCreateSoulutionAppSuccessVC> self(this);
    // The test is made again at the tap, by the same method that chose the caption, so caption and
    // action follow one rule.
    m_enterBtn->setActionBlock([self](PZButton *, int) {
        if (!self)
            return;
        if (self->canEnterNow()) {
            self->enterStore();
        } else if (auto *nav = QNNavigationViewController::navigationControllerOf(self)) {
            nav->popViewControllerAnimated(true);
        }
    });

    m_linkView = new QWidget(this);
    UIView_PZ::setBackgroundColor(m_linkView, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kLinkBackgroundHex)));
    UIView_PZ::setBorder(m_linkView, 0, std::nullopt, 4);
    // Label and copy button are children of the box, so their positions in layoutViews() count
    // from its corner and not from the page's.
    m_linkLabel = new QLabel(m_accountModel.homePageUrl, m_linkView);
    // The address is the server's text, copied as it is: never read as markup.
    m_linkLabel->setTextFormat(Qt::PlainText);
    m_linkLabel->setFont(AMChooseAppStyle::brandFont(14, true));
    m_linkLabel->setStyleSheet(AMChooseAppStyle::sheet(AMChooseAppStyle::kTitleHex, AMChooseAppStyle::kLinkBackgroundHex));
    m_copyBtn = PZButton::button(QStringLiteral("复制"), UIColor_PZ::brandColor(), AMChooseAppStyle::brandFont(14));
    m_copyBtn->setParent(m_linkView);
    UIView_PZ::setBackgroundColor(m_copyBtn, QBrush(UIColor_PZ::shex(AMChooseAppStyle::kLinkBackgroundHex)));
    m_copyBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->copyAddress();
    });
    // Built while the page may already be on screen: children made now start hidden.
    for (QWidget *view : {static_cast<QWidget *>(m_imageView), static_cast<QWidget *>(m_titleLabel),
                          static_cast<QWidget *>(m_infoLabel), static_cast<QWidget *>(m_enterBtn), m_linkView,
                          static_cast<QWidget *>(m_linkLabel), static_cast<QWidget *>(m_copyBtn)})
        view->show();
    layoutViews();
}

void AMCreateSoulutionAppSuccessVC::showEvent(QShowEvent *event)
{
    QNBaseViewController::showEvent(event);
    // The wizard's pages before this one paint their bar grey: this page sits on a white one.
    if (QNNavigationViewController *nav = QNNavigationViewController::navigationControllerOf(this))
        nav->navigationBar()->setBarColor(Qt::white);
    layoutViews();
}

void AMCreateSoulutionAppSuccessVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    layoutViews();
}

// Stacks the widgets downwards, each placed from the one above. QRect::bottom() is the last row
// inside the rectangle, hence the + 1. At a scale of 1 the picture covers 40 to 159, the title
// starts at 160 + 12 = 172 and is 20 high, and the note starts at 192 + 8 = 200.
void AMCreateSoulutionAppSuccessVC::layoutViews()
{
    // Resize events can come before viewDidLoad() has made the widgets.
    if (!m_imageView)
        return;
    const int w = width();
    auto W = [this](double v) { return qRound(AMChooseAppStyle::rateWidth(this, v)); };
    auto H = [this](double v) { return qRound(AMChooseAppStyle::rateHeight(this, v)); };
    m_imageView->setGeometry((w - W(139)) / 2, H(40), W(139), H(120));
    m_titleLabel->setGeometry(0, m_imageView->geometry().bottom() + 1 + H(12), w, 20);
    const int infoTop = m_titleLabel->geometry().bottom() + 1 + H(8);
    // At most two lines (each the font's line and the spacing below it).
    const int twoLines = qCeil(2 * (QFontMetricsF(m_infoLabel->font()).height() + 4));
    // Keeps the note between 40 and two lines. With a font height of 21 the limit is 2 * 25 = 50:
    // a text that wants 75 gets 50, and one that wants 25 gets 40.
    const int infoHeight = std::max(40, std::min(twoLines, m_infoLabel->heightForWidth(w)));
    m_infoLabel->setGeometry(0, infoTop, w, infoHeight);
    m_enterBtn->setGeometry((w - W(100)) / 2, infoTop + infoHeight + H(20), W(100), H(32));
    const int boxTop = m_enterBtn->geometry().bottom() + 1 + H(30);
    m_linkView->setGeometry(W(30), boxTop, std::max(0, w - 2 * W(30)), H(40));
    const int boxW = m_linkView->width();
    const int boxH = m_linkView->height();
    // Laid out from the right edge. In a box 300 wide the button starts at 300 - 18 - 30 = 252,
    // and the address runs from 18 for 252 - 14 - 18 = 220, ending 14 before the button. In a
    // narrow box its width stops at 0.
    m_copyBtn->setGeometry(boxW - 18 - 30, 0, 30, boxH);
    m_linkLabel->setGeometry(18, (boxH - 17) / 2, std::max(0, m_copyBtn->x() - 14 - 18), 17);
}

// QLabel::text() returns the full address even where the label is too narrow to show it all.
void AMCreateSoulutionAppSuccessVC::copyAddress()
{
    QGuiApplication::clipboard()->setText(m_linkLabel->text());
    makeToastWithMessage(AMChooseAppStyle::kCopiedText);
}

bool AMCreateSoulutionAppSuccessVC::isSelectLocalLife(const AMSelAccountModel &model)
{
    const QStringList signs = QNGlobalVariable::sharedQNGlobalVariable().bizSignArr();
    return signs.contains(model.bizSign);
}

// A store whose bizSign is not in the shared list stops here with a toast, before any selection is
// attempted.
void AMCreateSoulutionAppSuccessVC::enterStore()
{
    if (!isSelectLocalLife(m_accountModel)) {
        makeToastWithMessage(AMChooseAppStyle::kUnsupportedBizSignText);
        return;
    }
    // The reply may come after the page has closed; the toast is then dropped.
    QPointer<AMCreateSoulutionAppSuccessVC> self(this);
    AMSelectAccountViewModel::didSelectAccountMode(m_accountModel, [self](bool success, const QString &message) {
        // A choice entered but not saved is said too.
        if (self && !message.isEmpty())
            self->makeToastWithMessage(message);
    });
}

#include "moc_AMCreateSoulutionAppSuccessVC.cpp"
