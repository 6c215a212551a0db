/*
 * Builds, shows and takes down the version-update card. popWithContentDesc stores the texts,
 * measures the notes and builds the widgets, in that order, and returns the card still hidden;
 * show then lays it over the root page and makes it the current card. Each button goes through
 * tapped to dismiss, which fades the card out, hides it, runs the caller's block and closes it.
 * The measured width and height are shared state: viewDidLoad sizes the label with them and
 * layoutCard places everything below the notes by them.
 */
#include "QNPublicVersionUpdatePopController.h"

#include "PZButton.h"
#include "QNAlertSortManager.h"
#include "QNBaseStyle.h"
#include "QNCommonTool.h"
#include "QNHexColor.h"
#include "QNMarkupLabel.h"
#include "QNScreen.h"
#include "QNStyleKit.h"
#include "PZViewAnimation.h"
#include "UIView_PZ.h"
#include "QNShellStyle.h"

#include <QLabel>
#include <QPointer>
#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <cmath>

namespace {
// Both sides together make the 95 that calcContentHeight and layoutCard subtract from the screen
// width.
constexpr double kSideMargin = 47.5;
constexpr int kButtonAreaHeight = 56;
constexpr int kMaxNotesHeight = 250;

// A QPointer turns null by itself when the card is deleted, so current() does not return a
// dangling pointer.
QPointer<QNPublicVersionUpdatePopController> &currentCard()
{
    static QPointer<QNPublicVersionUpdatePopController> card;
    return card;
}

QFont systemFont(int pixelSize)
{
    QFont font;
    font.setPixelSize(pixelSize);
    return font;
}

// The design's "PingFangSC-Medium", by that name (falling back where it is missing).
QFont mediumFont(int pixelSize)
{
    return QNStyleKit::named(QStringLiteral("PingFangSC-Medium"), pixelSize, QFont::Medium);
}

// The notes' height as drawn: wrapped at `width`, line spacing 4, system font 15.
double notesHeight(const QString &text, double width)
{
    if (text.isEmpty() || width <= 0)
        return 0;
    QTextDocument document;
    document.setDocumentMargin(0);
    document.setDefaultFont(systemFont(15));
    document.setPlainText(text);
    document.setTextWidth(width);
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        QTextCursor cursor(block);
        QTextBlockFormat format = block.blockFormat();
        // The distance is added between lines and must match the label's setLineSpacing(4), or the
        // measured height would not fit the drawn text.
        format.setLineHeight(4, QTextBlockFormat::LineDistanceHeight);
        cursor.setBlockFormat(format);
    }
    // Rounded up, so that the later conversion to int does not cut into the last line.
    return std::ceil(document.size().height());
}
} // namespace

QNPublicVersionUpdatePopController::QNPublicVersionUpdatePopController()
{
    setObjectName(QStringLiteral("QNPublicVersionUpdatePopController"));
    // This is what makes close() at the end of dismiss delete the card.
    setAttribute(Qt::WA_DeleteOnClose);
}

QNPublicVersionUpdatePopController *QNPublicVersionUpdatePopController::current() { return currentCard(); }

QNPublicVersionUpdatePopController *QNPublicVersionUpdatePopController::popWithContentDesc(
    const QString &contentDesc, const QMargins &edges, const QString &confirmTitle, const QString &cancelTitle,
    ButtonClickBlock buttonClickBlock)
{
    auto *card = new QNPublicVersionUpdatePopController;
    card->setContentDesc(contentDesc);
    card->m_edges = edges;
    card->m_confirmTitle = confirmTitle;
    card->m_cancelTitle = cancelTitle;
    card->m_buttonClickBlock = std::move(buttonClickBlock);
    // Needs the text and the insets set above, and must precede viewDidLoad, which fixes the
    // label's size from the result.
    card->calcContentHeight();
    card->viewDidLoad();
    return card;
}

void QNPublicVersionUpdatePopController::setContentDesc(const QString &contentDesc)
{
    m_contentDesc = contentDesc;
    // Until viewDidLoad has made the label, the text is only stored. Escaping makes characters
    // such as < show as themselves instead of being read as markup.
    if (m_contentLabel)
        m_contentLabel->setText(QNMarkup::escaped(contentDesc));
}

void QNPublicVersionUpdatePopController::calcContentHeight()
{
    // On a screen 375 wide with left and right insets of 28 and 12, the notes wrap at 375 - 95 -
    // 28 - 12 = 240.
    m_calcWidth = QNScreen::mainScreenWidth() - 95 - m_edges.left() - m_edges.right();
    m_contentHeight = notesHeight(m_contentDesc, m_calcWidth);
}

void QNPublicVersionUpdatePopController::viewDidLoad()
{
    setAutoFillBackground(true);
    QPalette dim = palette();
    dim.setColor(QPalette::Window, QNHexColor::colorWithHexString(QNShellStyle::kVersionDimColor, 0.8));
    setPalette(dim);

    m_popContainer = new QWidget(this);
    m_popContainer->setObjectName(QStringLiteral("popContainer"));
    // The id selector keeps the white fill and the rounded corners off the child widgets.
    m_popContainer->setStyleSheet(QStringLiteral("#popContainer { background: white; border-radius: 8px; }"));

    m_titleLabel = new QLabel(QStringLiteral("更新提示"), m_popContainer);
    m_titleLabel->setFont(mediumFont(17));
    m_titleLabel->setAlignment(Qt::AlignCenter);

    m_subTitleLabel = new QLabel(QStringLiteral("尊敬客户，本次更新包含以下内容："), m_popContainer);
    m_subTitleLabel->setFont(systemFont(15));
    m_subTitleLabel->setWordWrap(true);
    m_subTitleLabel->setStyleSheet(QStringLiteral("color: #%1;").arg(QLatin1String(QNBaseStyle::kPopTitleHex)));

    m_contentScrollView = new QScrollArea(m_popContainer);
    m_contentScrollView->setFrameShape(QFrame::NoFrame);
    m_contentScrollView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_contentScrollView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The label keeps the fixed size given below rather than being stretched to the viewport, so
    // taller notes overflow and can scroll.
    m_contentScrollView->setWidgetResizable(false);

    // Drawn with the line spacing it is measured with; the server's notes show as plain text.
    auto *notes = new QNMarkupLabel;
    notes->setLineSpacing(4);
    notes->setText(QNMarkup::escaped(m_contentDesc));
    m_contentLabel = notes;
    m_contentLabel->setWordWrap(true);
    m_contentLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_contentLabel->setFont(systemFont(15));
    m_contentLabel->setStyleSheet(QStringLiteral("color: #%1; background: transparent;").arg(QLatin1String(QNBaseStyle::kPopBodyHex)));
    m_contentLabel->setFixedSize(int(m_calcWidth), int(m_contentHeight));
    m_contentScrollView->setWidget(m_contentLabel);
    // The notes' area is clear, the white card shows through it: the scroll area's viewport
    // would fill it with the window's grey.
    m_contentScrollView->viewport()->setAutoFillBackground(false);
    // Notes taller than the area scroll (by wheel or drag); shorter ones sit still.
    m_contentScrollView->verticalScrollBar()->setEnabled(m_contentHeight > kMaxNotesHeight);

    m_buttonView = new QWidget(m_popContainer);
    const QFont buttonFont = mediumFont(13);
    const QColor brand = QNHexColor::colorWithHexString(QNShellStyle::kVersionBrandColor).value_or(QNShellStyle::kVersionBrandFallback);
    m_confirm = PZButton::button(m_confirmTitle, QColor(Qt::white), buttonFont);
    m_confirm->setParent(m_buttonView);
    // The component button paints no style-sheet background: fill it through its palette.
    UIView_PZ::setBackgroundColor(m_confirm, QBrush(brand));
    m_confirm->setActionBlock([this](PZButton *, int) { tapped(1); });
    // An empty title means no cancel button: m_cancel stays null and layoutCard gives confirm the
    // full width.
    if (!m_cancelTitle.isEmpty()) {
        m_cancel = PZButton::button(m_cancelTitle, brand, buttonFont);
        m_cancel->setParent(m_buttonView);
        UIView_PZ::setBackgroundColor(m_cancel, QBrush(QNShellStyle::kVersionCancelFillColor));
        m_cancel->setActionBlock([this](PZButton *, int) { tapped(2); });
    }
    layoutCard();
}

void QNPublicVersionUpdatePopController::layoutCard()
{
    // A resize event may come before viewDidLoad has built the widgets.
    if (!m_popContainer)
        return;
    // Before the overlay has a width, the screen's width stands in for it.
    const int cardWidth = int(std::lround(width() > 0 ? width() - 2 * kSideMargin : QNScreen::mainScreenWidth() - 95));
    const int innerWidth = cardWidth - 28 - 12;
    m_titleLabel->setGeometry(28, 32, cardWidth - 56, 20);
    const int subHeight = m_subTitleLabel->heightForWidth(innerWidth);
    m_subTitleLabel->setGeometry(28, 32 + 20 + 8, innerWidth, subHeight);
    const int notesTop = 32 + 20 + 8 + subHeight + m_edges.top();
    // Only the visible area is capped at 250; the label inside keeps its full height.
    const int notesHeight = int(std::min<double>(m_contentHeight, kMaxNotesHeight));
    m_contentScrollView->setGeometry(m_edges.left(), notesTop, cardWidth - m_edges.left() - m_edges.right(),
                                     notesHeight);
    const int buttonsTop = notesTop + notesHeight + m_edges.bottom();
    m_buttonView->setGeometry(0, buttonsTop, cardWidth, kButtonAreaHeight);
    if (m_cancel) {
        // For a card 280 wide: (280 - 24 - 8 - 24) / 2 = 112 each, with confirm starting at 144
        // and ending at 256, 24 short of the edge.
        const int buttonWidth = (cardWidth - 24 - 8 - 24) / 2;
        m_cancel->setGeometry(24, 0, buttonWidth, 32);
        m_confirm->setGeometry(24 + buttonWidth + 8, 0, buttonWidth, 32);
    } else {
        m_confirm->setGeometry(24, 0, cardWidth - 48, 32);
    }
    for (QWidget *button : {static_cast<QWidget *>(m_confirm), static_cast<QWidget *>(m_cancel)}) {
        if (button)
            UIView_PZ::setCornerRadius(button, 4, UIRectCorner::allCorners);
    }
    const int cardHeight = buttonsTop + kButtonAreaHeight;
    m_popContainer->setGeometry(int(kSideMargin), (height() - cardHeight) / 2, cardWidth, cardHeight);
}

void QNPublicVersionUpdatePopController::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutCard();
}

// Hides QWidget::show, which is not virtual: a call through a QWidget pointer would skip the host,
// the current card and the pop-up flag.
void QNPublicVersionUpdatePopController::show()
{
    // Presented over the current context: an overlay covering the key window's root page.
    QWidget *host = QNCommonTool::rootViewController();
    if (host) {
        // setParent hides a widget, so it has to come before QWidget::show. Resizing to the host's
        // rectangle then brings a new layout through resizeEvent.
        setParent(host);
        setGeometry(host->rect());
    } else {
        resize(int(QNScreen::mainScreenWidth()), int(QNScreen::mainScreenHeight()));
    }
    currentCard() = this;
    QWidget::show();
    raise();
    // Presented with the cross-dissolve: the dimmed backdrop and the card fade in together.
    PZViewAnimation::fade(this, 0, 1);
    // The prompt is no longer waiting; from here on the update check finds it through current()
    // and its visibility.
    QNAlertSortManager::sharedManager().setNeedAlertVersionUpdate(false);
}

void QNPublicVersionUpdatePopController::dismiss(std::function<void()> completion)
{
    // A second tap during the fade is dropped, so the caller's block runs at most once.
    if (m_closing)
        return;
    m_closing = true;
    // Dismissed as it came, fading out; the completion runs once it has gone.
    PZViewAnimation::fade(this, PZViewAnimation::opacityOf(this), 0, PZViewAnimation::kCrossDissolveSeconds,
                          [this, completion] {
                              // Hidden before the completion, so code it triggers no longer sees a
                              // visible card; closed last, because closing deletes it.
                              hide();
                              if (completion)
                                  completion();
                              close();
                          });
}

void QNPublicVersionUpdatePopController::tapped(quint64 index)
{
    // The fade's completion holds its own copy of the block and does not read the member again.
    auto block = m_buttonClickBlock;
    dismiss([block, index] {
        if (block)
            block(index);
    });
}

#include "moc_QNPublicVersionUpdatePopController.cpp"
