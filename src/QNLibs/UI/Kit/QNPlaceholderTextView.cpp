#include "QNPlaceholderTextView.h"

#include "QNHexColor.h"

#include <QTextBlock>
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

void QNPlaceholderTextView::onContentsChange(int, int, int)
{
    // The document reports changes per block, often wider than the edit itself, so the edit is
    // found by comparing the text before and after: what differs between the common prefix
    // and the common suffix is what was inserted, in place of what was removed.
    const QString now = toPlainText();
    const QString before = std::exchange(m_lastText, now);
    if (m_adjusting || !m_maxLength || now.size() <= *m_maxLength)
        return;
    const int limitPrefix = int(qMin(before.size(), now.size()));
    int prefix = 0;
    while (prefix < limitPrefix && before.at(prefix) == now.at(prefix))
        ++prefix;
    int suffix = 0;
    while (suffix < limitPrefix - prefix && before.at(before.size() - 1 - suffix) == now.at(now.size() - 1 - suffix))
        ++suffix;
    const int added = int(now.size()) - prefix - suffix;
    const int removed = int(before.size()) - prefix - suffix;
    if (added <= 0)
        return;
    const int kept = int(before.size()) - removed;  // text around the edit
    const int room = qMax(0, *m_maxLength - kept); // what the insertion may still add
    if (added <= room)
        return;
    int cutFrom = prefix + room;
    const int cutTo = prefix + added;
    // Never split a surrogate pair.
    if (cutFrom > prefix && now.at(cutFrom).isLowSurrogate())
        --cutFrom;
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
}
