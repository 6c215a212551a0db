#include "QNPlaceholderTextView.h"

#include "QNHexColor.h"

#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>

QNPlaceholderTextView::QNPlaceholderTextView(QWidget *parent)
    : QPlainTextEdit(parent)
{
    connect(document(), &QTextDocument::contentsChange, this, &QNPlaceholderTextView::onContentsChange);
}

void QNPlaceholderTextView::setMaxLength(std::optional<int> maxLength)
{
    m_maxLength = maxLength && *maxLength >= 0 ? maxLength : std::nullopt;
}

void QNPlaceholderTextView::addPlaceHolder(const QString &placeHolder)
{
    if (m_hasPlaceHolder)
        return;
    m_hasPlaceHolder = true;
    QPalette pal = palette();
    pal.setColor(QPalette::PlaceholderText, QNHexColor::colorWithHexString(QStringLiteral("8A8A8F"), 1.0));
    setPalette(pal);
    // Qt's own placeholder is drawn exactly while the document is empty, also for text set in code.
    setPlaceholderText(placeHolder);
}

bool QNPlaceholderTextView::isPlaceHolderVisible() const { return m_hasPlaceHolder && document()->isEmpty(); }

namespace {
bool placeholderIsGraphemeBoundary(const QString &text, qsizetype position)
{
    if (position <= 0 || position >= text.size())
        return true;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    return finder.isAtBoundary();
}

// The last grapheme boundary of `text` at or before `position`.
qsizetype placeholderBoundaryAtOrBefore(const QString &text, qsizetype position)
{
    if (position <= 0)
        return 0;
    if (position >= text.size())
        return text.size();
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    finder.setPosition(position);
    if (finder.isAtBoundary())
        return position;
    const qsizetype previous = finder.toPreviousBoundary();
    return previous < 0 ? 0 : previous;
}
} // namespace

void QNPlaceholderTextView::onContentsChange(int, int, int)
{
    // The document reports changes per block, often wider than the edit itself, so the edit is
    // found by comparing the text before and after: what differs between the common prefix
    // and the common suffix is what was inserted, in place of what was removed. Both ends are
    // moved to character (grapheme) boundaries, so an emoji or a letter with its accent is
    // never taken apart, even when the old and the new character share their first units.
    const QString now = toPlainText();
    const QString before = std::exchange(m_lastText, now);
    if (m_adjusting || !m_maxLength || now.size() <= *m_maxLength)
        return;
    const qsizetype common = qMin(before.size(), now.size());
    qsizetype prefix = 0;
    while (prefix < common && before.at(prefix) == now.at(prefix))
        ++prefix;
    while (prefix > 0 && !(placeholderIsGraphemeBoundary(before, prefix) && placeholderIsGraphemeBoundary(now, prefix)))
        --prefix;
    qsizetype suffix = 0;
    while (suffix < common - prefix && before.at(before.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
        ++suffix;
    while (suffix > 0 && !(placeholderIsGraphemeBoundary(before, before.size() - suffix)
                           && placeholderIsGraphemeBoundary(now, now.size() - suffix)))
        --suffix;
    const qsizetype added = now.size() - prefix - suffix;
    const qsizetype removed = before.size() - prefix - suffix;
    if (added <= 0)
        return;
    const qsizetype kept = before.size() - removed;  // text around the edit
    const qsizetype room = qMax<qsizetype>(0, *m_maxLength - kept); // what the insertion may still add
    if (added <= room)
        return;
    // Only whole characters of the inserted text are kept.
    const qsizetype keptInserted = placeholderBoundaryAtOrBefore(now.mid(prefix, added), room);
    const int cutFrom = int(prefix + keptInserted);
    const int cutTo = int(prefix + added);
    m_adjusting = true;
    QTextCursor cursor(document());
    cursor.setPosition(cutFrom);
    cursor.setPosition(cutTo, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    m_adjusting = false;
    m_lastText = toPlainText();
    QTextCursor caret = textCursor();
    caret.setPosition(cutFrom);
    setTextCursor(caret);
    Q_EMIT maxLengthExceeded();
}

#include "moc_QNPlaceholderTextView.cpp"
