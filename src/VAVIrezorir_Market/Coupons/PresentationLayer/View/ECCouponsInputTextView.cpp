/*
 * Stacks a title, a text field and a counter in one column and keeps the field's text within the
 * limit. Edits made in the field are cut by the field itself, which reports through
 * maxLengthExceeded, while text set in code is cut by cutToLimit before it goes in. Text changes
 * come back through textChanged to the counter. The m_settingInCode flag keeps a cut during
 * setInputText from being reported as the user's.
 */
#include "ECCouponsInputTextView.h"

#include "ECCouponsPageStyle.h"
#include "ECPlaceholderTextView.h"
#include "QNCaret.h"

#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QTextBoundaryFinder>
#include <QVBoxLayout>

namespace {
namespace cpStyle = ECCouponsPageStyle;
constexpr int kCouponsInputRadius = 5;
} // namespace

ECCouponsInputTextView::ECCouponsInputTextView(QWidget *parent)
    : QWidget(parent)
{
    setObjectName(QStringLiteral("couponsInputBox"));
    setAttribute(Qt::WA_StyledBackground, false);
    auto *layout = new QVBoxLayout(this);
    // The margins keep the field's square, opaque background off the rounded corners that
    // paintEvent draws.
    layout->setContentsMargins(12, 10, 12, 10);
    layout->setSpacing(6);

    m_titleLabel = new QLabel(this);
    m_titleLabel->setObjectName(QStringLiteral("couponsInputTitle"));
    m_titleLabel->setTextFormat(Qt::PlainText);
    m_titleLabel->setFont(cpStyle::systemFont(15, true));
    cpStyle::setTextColor(m_titleLabel, cpStyle::hex(cpStyle::kBrightTextHex));
    layout->addWidget(m_titleLabel);

    m_textView = new ECPlaceholderTextView(this);
    m_textView->setObjectName(QStringLiteral("couponsInputField"));
    m_textView->setFrameShape(QFrame::NoFrame);
    m_textView->setFont(cpStyle::systemFont(16));
    QPalette pal = m_textView->palette();
    // Base and Window take the box's own colour, so the field shows no edge against the painted
    // box.
    pal.setColor(QPalette::Base, cpStyle::hex(cpStyle::kBoxBackgroundHex));
    pal.setColor(QPalette::Window, cpStyle::hex(cpStyle::kBoxBackgroundHex));
    pal.setColor(QPalette::Text, cpStyle::hex(cpStyle::kEditableTextHex));
    pal.setColor(QPalette::Highlight, cpStyle::hex(cpStyle::kCursorHex));
    m_textView->setPalette(pal);
    // The cursor's own colour (the palette's highlight colours only the selection).
    QNCaret::setColor(m_textView, cpStyle::hex(cpStyle::kCursorHex));
    layout->addWidget(m_textView, 1);

    m_tipsLabel = new QLabel(QStringLiteral("0/0"), this);
    m_tipsLabel->setObjectName(QStringLiteral("couponsInputCounter"));
    m_tipsLabel->setTextFormat(Qt::PlainText);
    m_tipsLabel->setFont(cpStyle::systemFont(12));
    m_tipsLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cpStyle::setTextColor(m_tipsLabel, cpStyle::hex(cpStyle::kCaptionHex));
    layout->addWidget(m_tipsLabel);

    connect(m_textView, &QNPlaceholderTextView::maxLengthExceeded, this, [this] {
        if (!m_settingInCode && hasLimit())
            emit inputCut(*m_maxLength);
    });
    connect(m_textView, &QPlainTextEdit::textChanged, this, [this] { updateCounter(); });
}

void ECCouponsInputTextView::setTitle(const QString &title)
{
    m_title = title;
    m_titleLabel->setText(title);
}

void ECCouponsInputTextView::setPlaceHolder(const QString &placeHolder)
{
    m_placeHolder = placeHolder;
    m_textView->setPlaceholderColor(cpStyle::hex(cpStyle::kPlaceholderHex));
    // The placeholder label takes the field's font when it is made: both read in 14 points.
    m_textView->setFont(cpStyle::systemFont(14));
    m_textView->setPlaceholder(placeHolder);
}

void ECCouponsInputTextView::setMaxLength(std::optional<int> maxLength)
{
    m_maxLength = maxLength;
    // A limit of 0 or below reaches the field as no limit at all.
    m_textView->setMaxLength(hasLimit() ? m_maxLength : std::nullopt);
    // A limit that comes after the text cuts what is already there.
    if (hasLimit() && inputText().size() > *m_maxLength)
        setInputText(inputText());
    updateCounter();
}

QString ECCouponsInputTextView::inputText() const { return m_textView->toPlainText(); }

void ECCouponsInputTextView::setInputText(const QString &text)
{
    // The flag is up only while setText runs, so a maxLengthExceeded sent during the call does not
    // become inputCut.
    m_settingInCode = true;
    m_textView->setText(hasLimit() ? cutToLimit(text, *m_maxLength) : text);
    m_settingInCode = false;
    // The caret goes to the end, also when setMaxLength comes through here to shorten the text.
    m_textView->moveCursor(QTextCursor::End);
    updateCounter();
}

QString ECCouponsInputTextView::cutToLimit(const QString &text, int limit)
{
    // A negative limit returns the text whole, as does a text that already fits.
    if (limit < 0 || text.size() <= limit)
        return text;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(limit);
    qsizetype end = limit;
    // With "ab" followed by a two-unit emoji and a limit of 3, position 3 falls inside the emoji,
    // the previous boundary is 2 and "ab" is left. An emoji alone with a limit of 1 leaves an
    // empty text.
    if (!finder.isAtBoundary()) {
        end = finder.toPreviousBoundary();
        if (end < 0)
            end = 0;
    }
    return text.left(end);
}

void ECCouponsInputTextView::updateCounter()
{
    if (!hasLimit())
        return;
    m_tipsLabel->setText(QStringLiteral("%1/%2").arg(inputText().size()).arg(*m_maxLength));
}

void ECCouponsInputTextView::paintEvent(QPaintEvent *)
{
    // The corners outside the rounded path are not filled, so what lies behind the box shows
    // there.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath path;
    path.addRoundedRect(QRectF(rect()), kCouponsInputRadius, kCouponsInputRadius);
    painter.fillPath(path, cpStyle::hex(cpStyle::kBoxBackgroundHex));
}

#include "moc_ECCouponsInputTextView.cpp"
