/*
 * Lays out a titled block of read-only text with a copy button and a rule below, at fixed
 * positions for a given screen width. setTitle does the work: it fills the labels, measures the
 * text and derives the view's height, which the owner reads through viewHeight to stack sections.
 * Copying is left to the owner through copyBlock.
 */
#include "PZNetWorkLogDetailSubView.h"

#include "PZNetworkLogStyle.h"
#include "QNButton.h"
#include "UIButton_Block.h"

#include <QAbstractTextDocumentLayout>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>

namespace {
QFont pixelFont(int size)
{
    QFont font;
    font.setPixelSize(size);
    return font;
}
} // namespace

PZNetWorkLogDetailSubView::PZNetWorkLogDetailSubView(QWidget *parent) : QWidget(parent)
{
    m_titleLabel = new QLabel(this);
    m_titleLabel->setFont(pixelFont(15));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_detailTextView = new QTextEdit(this);
    m_detailTextView->setFont(pixelFont(13));
    m_detailTextView->setReadOnly(true);
    m_detailTextView->setAcceptRichText(false);
    m_detailTextView->setFrameShape(QFrame::NoFrame);
    // Both scroll bars stay off because setTitle gives the text view the full measured height.
    m_detailTextView->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailTextView->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_detailTextView->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_detailTextView->viewport()->setAutoFillBackground(false);
    // The measuring document in setTitle uses the same zero margin and 13-pixel font; change them
    // together, or the text is cut or leaves a gap.
    m_detailTextView->document()->setDocumentMargin(0);
    m_button = new QNButton(this);
    m_button->setTitle(QStringLiteral("复制"), QNControlState::Normal);
    m_button->setTitleFont(pixelFont(15));
    m_button->setTitleColor(Qt::black, QNControlState::Normal);
    m_button->setContentHorizontalAlignment(Qt::AlignRight);
    m_button->setObjectName(QStringLiteral("PZNetworkLogSectionCopy"));
    // The button is a child and goes with this view, so the lambda can hold a bare this.
    UIButton_Block::setActionBlock(m_button, [this](QAbstractButton *) { copyDetail(); });
    m_bottomLineView = new QWidget(this);
    m_bottomLineView->setAutoFillBackground(true);
    QPalette palette = m_bottomLineView->palette();
    palette.setColor(QPalette::Window, pz_colorWithHexString(QLatin1String(PZNetworkLogStyle::kSectionRule)));
    m_bottomLineView->setPalette(palette);
}

QString PZNetWorkLogDetailSubView::title() const { return m_titleLabel->text(); }

QString PZNetWorkLogDetailSubView::detail() const { return m_detailTextView->toPlainText(); }

// Must be called again when the screen width changes, since nothing here reacts to a resize. At
// width 375 the text is 345 wide and the button spans 260 to 360. A text 48 high ends at 88, the
// rule sits at 98 and the view height is 99.
void PZNetWorkLogDetailSubView::setTitle(const QString &title, const QString &detail, int screenWidth)
{
    m_titleLabel->setText(title);
    m_detailTextView->setPlainText(detail);
    m_logString = QStringLiteral("%1\n %2").arg(title, detail);
    const int textWidth = qMax(1, screenWidth - 30);
    int h = 0;
    // An empty document would still measure one line high, so empty text keeps height 0.
    if (!detail.isEmpty()) {
        QTextDocument measure;
        measure.setDefaultFont(pixelFont(13));
        measure.setDocumentMargin(0);
        measure.setPlainText(detail);
        measure.setTextWidth(textWidth);
        h = int(std::ceil(measure.size().height()));
    }
    m_titleLabel->setGeometry(15, 5, 100, 30);
    m_button->setGeometry(screenWidth - 115, 5, 100, 30);
    m_detailTextView->setGeometry(15, 40, textWidth, h);
    m_bottomLineView->setGeometry(15, 50 + h, textWidth, 1);
    m_viewHeight = 51 + h;
}

void PZNetWorkLogDetailSubView::copyDetail()
{
    if (copyBlock)
        copyBlock(m_detailTextView->toPlainText());
}

#include "moc_PZNetWorkLogDetailSubView.cpp"
