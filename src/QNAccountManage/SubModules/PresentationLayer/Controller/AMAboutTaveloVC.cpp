/*
 * Builds the about page once in viewDidLoad() and places its parts by hand in layoutViews(), at
 * the end of loading and again on each later resize. The four rows come from itemViewWithTitle(),
 * which also records each row's value button and bottom line, so their list positions equal the
 * row numbers. Taps lead to the rating address, a phone call or an agreement's web page. The
 * callbacks that need the page hold it weakly and do nothing once it is gone.
 */
#include "AMAboutTaveloVC.h"

#include <QPainter>

#include "AMAccountCentreStyle.h"
#include "AMConfig.h"
#include "AMVersionModel.h"
#include "PZButton.h"
#include "PZImageView.h"
#include "PZLabel.h"
#include "QNBaseWebViewController.h"
#include "QNBuildSettings.h"
#include "QNCallManagerVC.h"
#include "QNClock.h"
#include "QNImageAsset.h"
#include "QNJumpVCViewModel.h"
#include "UIAlertController_PZ.h"
#include "UIColor_PZ.h"
#include "UIFont_PZ.h"
#include "UIScreen_PZ.h"
#include "UIView_PZ.h"
#include "UrlOpener.h"

#include <QCoreApplication>
#include <QDate>
#include <QPointer>

#include <algorithm>

namespace {
// Sizes both the row array and the white card's height, so it must change together with the list
// of rows in viewDidLoad().
constexpr int kAboutRowCount = 4;

// Paints the part of a line whose top lies `lineTop` points down the parent (a fraction of a
// pixel included) that falls inside its own frame.
class AMAboutRowLine : public QWidget
{
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing, true);
        // The property is in the row's coordinates, so the widget's own y is taken off. For a row
        // 54 high the widget sits at y 53 and lineTop is 53.5: the line starts at 0.5 and only
        // half a point of it falls inside. Antialiasing draws that half as a paler line. Without
        // the property the line starts at 0.
        const double top = property("lineTop").isValid() ? property("lineTop").toDouble() - y() : 0;
        painter.fillRect(QRectF(0, top, width(), 1), AMAccountCentreStyle::lineColor());
    }
};

QWidget *aboutLine(QWidget *parent)
{
    return new AMAboutRowLine(parent);
}
} // namespace

AMAboutTaveloVC::AMAboutTaveloVC(QWidget *parent) : QNBaseViewController(parent)
{
    setWindowTitle(QStringLiteral("关于"));
}

AMAboutTaveloVC::~AMAboutTaveloVC() = default;

QUrl AMAboutTaveloVC::scoreUrl()
{
    // With no version record, or one whose address is only spaces, the build's address is used.
    // The encoding below keeps "?" and "=" but not "#": "p?a=1#top" becomes "p?a=1%23top", so the
    // tail stays part of the query.
    const std::optional<AMVersionModel> version = AMVersionModel::versionModel();
    QString address = version ? version->scoreUrl : QString();
    if (address.trimmed().isEmpty())
        address = QString::fromUtf8(QNBuildSettings::AMDefaultScoreUrl);
    // Everything a URL query may not hold is percent-encoded: Chinese, spaces, and also "#",
    // "[", "]" and "%" (an address already encoded is encoded once more).
    const QUrl url = QUrl::fromEncoded(QUrl::toPercentEncoding(address, "!$&'()*+,;=:@/?~-._"));
    // An address without a scheme gives an empty text here, matches none of the four and is
    // refused like any other foreign scheme.
    const QString scheme = url.scheme().toLower();
    // A server's address opens only as a web page or the store's own page, never as a file or a command.
    if (scheme != QLatin1String("http") && scheme != QLatin1String("https") && scheme != QLatin1String("itms-apps")
        && scheme != QLatin1String("market"))
        return {};
    return url;
}

void AMAboutTaveloVC::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    UIView_PZ::setBackgroundColor(this, QBrush(AMAccountCentreStyle::pageColor()));

    m_topBgView = new QWidget(this);
    m_topBgView->setObjectName(QStringLiteral("topBgView"));
    UIView_PZ::setBackgroundColor(m_topBgView, QBrush(Qt::white));
    UIView_PZ::setCornerRadius(m_topBgView, AMAccountCentreStyle::kCardCornerRadius,
                               UIRectCorner(unsigned(UIRectCorner::bottomLeft) | unsigned(UIRectCorner::bottomRight)));
    auto *logo = new PZImageView(QNImageAsset::imageNamed(QStringLiteral("am_image_application_logo")), m_topBgView);
    logo->setObjectName(QStringLiteral("aboutLogo"));
    auto *name = PZLabel::label(QStringLiteral("泰珑店宝"), UIColor_PZ::shex(AMAccountCentreStyle::kSecondaryTextHex),
                                UIFont_PZ::barndFontWithFontType(12));
    name->setParent(m_topBgView);
    name->setObjectName(QStringLiteral("aboutName"));
    name->setAlignment(Qt::AlignCenter);
    name->setBackgroundColor(std::nullopt);

    m_middleView = new QWidget(this);
    m_middleView->setObjectName(QStringLiteral("middleView"));
    UIView_PZ::setBackgroundColor(m_middleView, QBrush(Qt::white));
    UIView_PZ::setCornerRadius(m_middleView, AMAccountCentreStyle::kCardCornerRadius, UIRectCorner::allCorners);
    const QColor brand = UIColor_PZ::brandColor(1);
    const QString report = QString::fromUtf8(QNBuildSettings::AMReportPhoneNumber);
    const QString service = QString::fromUtf8(QNBuildSettings::AMServicePhoneNumber);
    QPointer<AMAboutTaveloVC> self(this);
    // Makes one tap action per number. The number is copied into it, while the page is held weakly
    // because it is the call's host.
    const auto dial = [self](const QString &number) {
        return [self, number] {
            if (self)
                QNCallManagerVC::call(number, self, nullptr);
        };
    };
    // The list is evaluated from first to last, and each call appends to m_rowValues and
    // m_rowLines, so this order fixes the numbers used by rowValueButton() and rowBottomLine(). A
    // null action leaves the version's value without a tap; only the last row hides its line.
    QWidget *rows[kAboutRowCount] = {
        itemViewWithTitle(QStringLiteral("版本信息"), QStringLiteral("v%1").arg(QCoreApplication::applicationVersion()),
                          AMAccountCentreStyle::textColor(), QString(), false, nullptr),
        itemViewWithTitle(QStringLiteral("鼓励一下"), QStringLiteral("去评分"), AMAccountCentreStyle::textColor(),
                          QStringLiteral("am_icon_arrow_right_gary"), false,
                          [] {
                              const QUrl url = scoreUrl();
                              if (platform::UrlOpener::canOpen(url))
                                  platform::UrlOpener::open(url);
                          }),
        itemViewWithTitle(QStringLiteral("举报电话"), report, brand, QString(), false, dial(report)),
        itemViewWithTitle(QStringLiteral("联系我们"), service, brand, QString(), true, dial(service)),
    };
    // The rows are created without a parent. Giving them to the card in this order matters,
    // because layoutViews() stacks the card's direct children in the order it finds them; any
    // further direct child would be placed as a row too.
    for (QWidget *row : rows)
        row->setParent(m_middleView);

    m_serviceBtn = PZButton::button(QStringLiteral("《服务协议》"), brand, UIFont_PZ::barndFont(12));
    m_serviceBtn->setParent(this);
    m_serviceBtn->setObjectName(QStringLiteral("serviceBtn"));
    m_yuLabel = PZLabel::label(QStringLiteral("与"), UIColor_PZ::shex(AMAccountCentreStyle::kSecondaryTextHex), UIFont_PZ::barndFont(12));
    m_yuLabel->setParent(this);
    m_yuLabel->setAlignment(Qt::AlignCenter);
    m_yuLabel->setBackgroundColor(std::nullopt);
    m_privacyBtn = PZButton::button(QStringLiteral("《个人信息处理规则》"), brand, UIFont_PZ::barndFont(12));
    m_privacyBtn->setParent(this);
    m_privacyBtn->setObjectName(QStringLiteral("privacyBtn"));
    // Created after the other members that layoutViews() uses, which is why resizeEvent() can take
    // this pointer as the sign that all of them exist.
    m_infoLabel = PZLabel::label(QStringLiteral("Copyright © 2019-%1 泰珑 版权所有").arg(QNClock::now().date().year()),
                                 UIColor_PZ::shex(AMAccountCentreStyle::kCopyrightHex), UIFont_PZ::barndFontWithFontType(10));
    m_infoLabel->setParent(this);
    m_infoLabel->setObjectName(QStringLiteral("infoLabel"));
    m_infoLabel->setAlignment(Qt::AlignCenter);
    m_infoLabel->setBackgroundColor(std::nullopt);

    m_serviceBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->openAgreement(AMConfig::service_url());
    });
    m_privacyBtn->setActionBlock([self](PZButton *, int) {
        if (self)
            self->openAgreement(AMConfig::secret_url());
    });
    // Changing a widget's parent hides it, so the direct children are shown explicitly. Their own
    // children follow them, except the last row's line, which was hidden on purpose and stays so.
    for (QWidget *view : findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
        view->show();
    layoutViews();
}

QWidget *AMAboutTaveloVC::itemViewWithTitle(const QString &title, const QString &subTitle, const QColor &subTitleColor,
                                            const QString &image, bool hiddenBottomLine, std::function<void()> btnAction)
{
    // The row's width comes from the screen, not from the page, and is set once: layoutViews()
    // later moves the rows but does not resize them.
    const int w = int(UIScreen_PZ::width());
    const int h = int(UIScreen_PZ::rateWidth(54));
    auto *row = new QWidget();
    row->setGeometry(0, 0, w, h);
    auto *titleLabel = PZLabel::label(title, AMAccountCentreStyle::textColor(), UIFont_PZ::barndFontWithFontType(14));
    titleLabel->setParent(row);
    titleLabel->setBackgroundColor(std::nullopt);
    titleLabel->setGeometry(14, 0, 60, h);
    auto *value = PZButton::button(subTitle, subTitleColor, UIFont_PZ::barndFontWithFontType(14));
    value->setParent(row);
    // The wider margin makes room for the arrow. On a 375-point screen the value's area ends at
    // 357 without an image and at 345 with one, 2 points before the arrow, which runs from 347 to
    // 361.
    const int margin = image.isEmpty() ? 18 : 30;
    value->setFrame(QRectF(w - 200 - margin, 0, 200, h));
    // The value sits at the area's trailing edge: the button centres its title, the inset moves it over.
    const double titleWidth = value->titleLabel()->sizeHint().width();
    // The left inset takes up all the room the title does not need: a title 60 wide gets 140, so
    // centring it in the remaining 60 puts it at the right edge. A title wider than 200 would make
    // the inset negative, hence the floor at 0.
    value->setTitleEdgeInsets(PZEdgeInsets{0, std::max(0.0, 200 - titleWidth), 0, 0});
    if (btnAction)
        value->setActionBlock([btnAction](PZButton *, int) { btnAction(); });
    m_rowValues.append(value);
    if (!image.isEmpty()) {
        auto *arrow = new PZImageView(QNImageAsset::imageNamed(image), row);
        arrow->setGeometry(w - 28, (h - 14) / 2, 14, 14);
    }
    // A one-point line at y h − 0.5: its upper half shows in the row, its lower half is cut off
    // by the row's edge.
    QWidget *line = aboutLine(row);
    line->setGeometry(14, h - 1, w - 28, 1);
    line->setProperty("lineTop", h - 0.5);
    line->setHidden(hiddenBottomLine);
    // Recorded even when hidden, so that the list keeps one line per row.
    m_rowLines.append(line);
    return row;
}

void AMAboutTaveloVC::openAgreement(const QString &address)
{
    // The agreement opens over whatever page is on top at the moment of the tap; this page is the
    // fallback when none is found.
    QWidget *root = UIAlertController_PZ::rootViewControllerOf(UIAlertController_PZ::window());
    QWidget *top = UIAlertController_PZ::getCurrentVCFromVc(root);
    QNBaseWebViewController::open(top ? top : this, {address, std::nullopt});
}

void AMAboutTaveloVC::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    // A resize can come before viewDidLoad() has made the views; there is nothing to place yet.
    if (m_infoLabel)
        layoutViews();
}

void AMAboutTaveloVC::layoutViews()
{
    const int w = width();
    const int topHeight = int(UIScreen_PZ::rateHeight(202));
    const int side = int(UIScreen_PZ::rateHeight(120));
    m_topBgView->setGeometry(0, 0, w, topHeight);
    if (auto *logo = m_topBgView->findChild<QWidget *>(QStringLiteral("aboutLogo")))
        logo->setGeometry((w - side) / 2, 28, side, side);
    if (auto *name = m_topBgView->findChild<QWidget *>(QStringLiteral("aboutName")))
        name->setGeometry((w - 75) / 2, 28 + side + 16, 75, 16);
    // Must stay the same expression as in itemViewWithTitle(), since the rows keep the height they
    // got there. With 54 the card is 216 high and the rows start at 0, 54, 108 and 162.
    const int h = int(UIScreen_PZ::rateWidth(54));
    m_middleView->setGeometry(0, topHeight + 10, w, kAboutRowCount * h);
    const QList<QWidget *> rows = m_middleView->findChildren<QWidget *>(Qt::FindDirectChildrenOnly);
    for (int i = 0; i < rows.size(); ++i)
        rows.at(i)->move(0, i * h);
    // The notice and the agreements are placed from the bottom up. For a page 800 high with a
    // 34-point home indicator, infoBottom is 746, the notice starts at 731 and the agreements at
    // 705.
    const int infoBottom = height() - int(UIScreen_PZ::homeIndicatorHeight()) - 20;
    m_infoLabel->setGeometry(0, infoBottom - 15, w, 15);
    const int yuTop = m_infoLabel->y() - 10 - 16;
    // Only "与" is centred; the buttons hang on either side of it with gaps of 8. At a width of 375
    // it starts at 181, the service button runs from 98 to 173, and the privacy button starts at
    // 201.
    m_yuLabel->setGeometry((w - 12) / 2, yuTop, 12, 16);
    m_serviceBtn->setFrame(QRectF(m_yuLabel->x() - 8 - 75, yuTop, 75, 16));
    const int privacyWidth = m_privacyBtn->sizeHint().width();
    // QRect::right() is the last pixel inside the rectangle, so 1 is added to reach the true edge
    // before the gap.
    m_privacyBtn->setFrame(QRectF(m_yuLabel->geometry().right() + 1 + 8, yuTop, privacyWidth, 16));
}

#include "moc_AMAboutTaveloVC.cpp"
