#pragma once
// A multi-line text field with a grey placeholder and an optional length limit (goods titles,
// cancellation and refusal reasons, delivery and order notes).
//
// The limit works on the edit itself: whatever is inserted lands at the edited range (the
// range's own characters count as removed), and only the inserted text is cut to what still
// fits, cut between whole characters (an emoji, a flag or a letter with its accent stays
// whole). An edit never empties the field and never moves text to the end. Text set in code
// obeys the same rule. GUI thread.

#include <QPlainTextEdit>
#include <optional>

class QNPlaceholderTextView : public QPlainTextEdit
{
    Q_OBJECT
public:
    explicit QNPlaceholderTextView(QWidget *parent = nullptr);

    // Absent: no limit. Counted in UTF-16 units, as the platform does.
    void setMaxLength(std::optional<int> maxLength);
    std::optional<int> maxLength() const { return m_maxLength; }

    // Installs the placeholder once; a second call keeps the first text.
    void addPlaceHolder(const QString &placeHolder);
    bool hasPlaceHolder() const { return m_hasPlaceHolder; }
    // True while the placeholder is drawn (the text is empty).
    bool isPlaceHolderVisible() const;

Q_SIGNALS:
    // An edit was cut to the limit (after the cut is applied), so the owner can tell the user.
    void maxLengthExceeded();

private:
    void onContentsChange(int position, int charsRemoved, int charsAdded);

    std::optional<int> m_maxLength;
    bool m_hasPlaceHolder = false;
    bool m_adjusting = false;
    QString m_lastText;
};
