/*
 * Shows a block of plain rules text in a white panel fixed to the bottom of the window. The
 * constructor loads the view, so setContentStr can be called at once; it stores the text and has
 * layoutPanel measure it. layoutPanel is the one place that sizes things: it runs after loading,
 * on each new text and on each resize, and chooses between a panel that fits the text, a smallest
 * panel and a tallest one in which the text scrolls.
 */
#include "ECActivityRuleViewController.h"

#include "ECRankingEntryStyle.h"
#include "QNButton.h"
#include "QNImageAsset.h"
#include "UIAlertController_PZ.h"

#include <QFontMetrics>
#include <QLabel>
#include <QScrollArea>

#include <climits>

namespace ERS = ECRankingEntryStyle;

namespace {
// The sheet measures against the window it covers; before it is presented, the key window.
QSize rkRuleScreen(const QWidget *sheet)
{
    if (sheet->width() > 0 && sheet->height() > 0)
        return sheet->size();
    if (const QWidget *window = UIAlertController_PZ::window(); window && window->width() > 0)
        return window->size();
    return QSize(375, 812);
}
} // namespace

ECActivityRuleViewController::ECActivityRuleViewController(QWidget *parent)
    : ECModalPresentationViewController(parent)
{
    loadViewIfNeeded();
}

void ECActivityRuleViewController::viewDidLoad()
{
    ECModalPresentationViewController::viewDidLoad();
    m_bgView = new QWidget(this);
    m_bgView->setObjectName(QStringLiteral("bgView"));
    ERS::paint(m_bgView, Qt::white);
    // Needs m_bgView as its parent, so it comes after the panel is made. layoutPanel then relies
    // on the header, label and scroll area all being there.
    headerView();
    m_contentScrollView = new QScrollArea(m_bgView);
    m_contentScrollView->setObjectName(QStringLiteral("contentScrollView"));
    m_contentScrollView->setFrameShape(QFrame::NoFrame);
    m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label keeps the size layoutPanel gives it; a resizable widget would be stretched to the
    // viewport instead.
    m_contentScrollView->setWidgetResizable(false);
    ERS::paint(m_contentScrollView->viewport(), Qt::white);
    // Made without a parent because setWidget below hands it to the scroll area, which then owns
    // it.
    m_contentLabel = new QLabel();
    m_contentLabel->setObjectName(QStringLiteral("contentLabel"));
    m_contentLabel->setTextFormat(Qt::PlainText);
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setFont(ERS::font(ERS::kRuleFontSize));
    ERS::textColour(m_contentLabel, ERS::hex(ERS::kRuleTextColor));
    // Clear: the label does not fill its background, the white viewport shows through.
    m_contentScrollView->setWidget(m_contentLabel);
    layoutPanel();
}

QWidget *ECActivityRuleViewController::headerView()
{
    if (m_headerView)
        return m_headerView;
    m_headerView = new QWidget(m_bgView);
    ERS::paint(m_headerView, Qt::white);
    m_titleLabel = new QLabel(QStringLiteral("活动规则"), m_headerView);
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setAlignment(Qt::AlignCenter);
    m_titleLabel->setFont(ERS::font(ERS::kRuleFontSize));
    ERS::textColour(m_titleLabel, ERS::hex(ERS::kRuleTitleColor));
    m_closeButton = new QNButton(m_headerView);
    m_closeButton->setObjectName(QStringLiteral("closeBtn"));
    m_closeButton->setImage(QNImageAsset::imageNamed(QStringLiteral("ECNRGoods_Fitter_close")));
    connect(m_closeButton, &QAbstractButton::clicked, this, &ECActivityRuleViewController::closeBtnAction);
    return m_headerView;
}

void ECActivityRuleViewController::setContentStr(const QString &contentStr)
{
    // Stored first, since layoutPanel measures m_contentStr and not the label's text.
    m_contentStr = contentStr;
    m_contentLabel->setText(contentStr);
    layoutPanel();
}

void ECActivityRuleViewController::closeBtnAction() { dismiss(); }

void ECActivityRuleViewController::resizeEvent(QResizeEvent *event)
{
    ECModalPresentationViewController::resizeEvent(event);
    layoutPanel();
}

void ECActivityRuleViewController::layoutPanel()
{
    // A resize can arrive before the view has loaded.
    if (!m_bgView)
        return;
    const QSize screen = rkRuleScreen(this);
    const double w = screen.width();
    const double h = screen.height();
    const double inset = ERS::bottomInset();
    const int textWidth = int(w - 2 * ERS::kRuleTextInset);

    QSize text(0, 0);
    if (!m_contentStr.isEmpty()) {
        // Wraps the text at the panel's text width with practically no height limit, so the whole
        // text is measured. Half of INT_MAX leaves room for the rectangle arithmetic.
        const QRect box = QFontMetrics(m_contentLabel->font())
                              .boundingRect(QRect(0, 0, textWidth, INT_MAX / 2), Qt::TextWordWrap, m_contentStr);
        text = box.size();
    }
    double bottomMargin = 25 + inset;
    double topMargin = 10;
    // Header, text, the 10 above it and the margin below. On 375 x 812 with no bottom inset, a
    // text 200 high gives 50 + 200 + 10 + 25 = 285, provided the smallest height is not larger.
    double panel = ERS::kRuleHeaderHeight + text.height() + 10 + bottomMargin;
    const double limit = h / 10 * 7;
    // With a text 600 high the sum is 685, over the limit of 568.4, so the panel becomes 568.
    // Dropping both margins leaves the scroll area everything below the header, 518.
    if (panel > limit) {
        // The text scrolls in the tallest panel.
        panel = limit;
        bottomMargin = 0;
        topMargin = 0;
    } else if (panel < ERS::kRuleMinHeight + inset) {
        panel = ERS::kRuleMinHeight + inset;
    }
    const int panelHeight = qRound(panel);
    m_bgView->setGeometry(0, int(h) - panelHeight, int(w), panelHeight);
    m_headerView->setGeometry(0, 0, int(w), int(ERS::kRuleHeaderHeight));
    m_titleLabel->setGeometry(int(w / 4), int((ERS::kRuleHeaderHeight - 20) / 2), int(w / 2), 20);
    m_closeButton->setGeometry(int(w - 10 - 20), int((ERS::kRuleHeaderHeight - 20) / 2), 20, 20);
    m_contentLabel->resize(text);
    const int scrollTop = int(ERS::kRuleHeaderHeight + topMargin);
    const int scrollBottom = panelHeight - int(bottomMargin);
    // In a panel that fits, this comes to exactly the text's height (285 - 25 - 60 = 200), so
    // there is nothing to scroll. The max keeps the height from going negative in a very low
    // window.
    m_contentScrollView->setGeometry(int(ERS::kRuleTextInset), scrollTop, textWidth, std::max(0, scrollBottom - scrollTop));
}

#include "moc_ECActivityRuleViewController.cpp"
