#pragma once
// A text view that styles a text, marks link texts in it and tells its delegate which link a
// tap hit, with the address that belongs to it. For editable use it also carries input rules
// (no emoji, no blanks, no line feeds, a length limit in UTF-16 units). The agreement lines
// use it read-only. GUI thread; owned by its parent widget. The delegate is not owned and must
// outlive the view or be reset.

#include "QNString.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QMap>
#include <QPair>
#include <QPointer>
#include <QRectF>
#include <QString>
#include <QTextEdit>

#include <optional>

class QLabel;
class AMConfiGurableTextView;

// One link of the shown text: its text, its range (UTF-16 units) and the line pieces it covers
// in the view's coordinates.
struct AMConfiGurableLinkVO
{
    QString text;
    QNString::Range range;
    QList<QRectF> rectsArray;
};

// Text attributes: character look and paragraph style. Absent values leave the platform's.
struct AMTextAttributes
{
    std::optional<QFont> font;
    std::optional<QColor> foregroundColor;
    double lineSpacing = 0;
    double headIndent = 0;
    double firstLineHeadIndent = 0;
    double tailIndent = 0;
    Qt::Alignment alignment = Qt::AlignLeft;
};

// What the view asks and tells its delegate. Every operation is optional: a "nullopt" answer
// means "not implemented" and the view uses its default.
class AMConfiGurableTextViewDelegate
{
public:
    virtual ~AMConfiGurableTextViewDelegate() = default;
    virtual void titleDidClickedString(const QString &text, const QString &urlString) { Q_UNUSED(text) Q_UNUSED(urlString) }
    virtual std::optional<bool> textViewShouldReturn(AMConfiGurableTextView *) { return std::nullopt; }
    virtual std::optional<bool> textViewShouldBeginEditing(AMConfiGurableTextView *) { return std::nullopt; }
    virtual std::optional<bool> textViewShouldEndEditing(AMConfiGurableTextView *) { return std::nullopt; }
    virtual void textViewDidBeginEditing(AMConfiGurableTextView *) {}
    virtual void textViewDidEndEditing(AMConfiGurableTextView *) {}
    virtual void textViewDidChangeSelection(AMConfiGurableTextView *) {}
    virtual void textViewDidChange(AMConfiGurableTextView *) {}
    virtual std::optional<bool> textView(AMConfiGurableTextView *, const QNString::Range &, const QString &)
    {
        return std::nullopt;
    }
};

class AMConfiGurableTextView : public QTextEdit
{
    Q_OBJECT
public:
    // Link text -> address, in the order the links are marked.
    using LinkMap = QList<QPair<QString, QString>>;

    explicit AMConfiGurableTextView(const QRectF &frame = QRectF(), QWidget *parent = nullptr);
    // With supportAttributed a tap looks up the link under it (textViewDidTouched).
    AMConfiGurableTextView(const QRectF &frame, bool supportAttributed, QWidget *parent = nullptr);

    AMConfiGurableTextViewDelegate *confiDelegate() const { return m_delegate; }
    void setConfiDelegate(AMConfiGurableTextViewDelegate *delegate) { m_delegate = delegate; }

    std::optional<AMTextAttributes> attributeDic() const { return m_attributeDic; }
    void setAttributeDic(const std::optional<AMTextAttributes> &attributes) { m_attributeDic = attributes; }
    std::optional<AMTextAttributes> selectedAttributeDic() const { return m_selectedAttributeDic; }
    void setSelectedAttributeDic(const std::optional<AMTextAttributes> &attributes) { m_selectedAttributeDic = attributes; }
    LinkMap selectedStrUrlDic() const { return m_selectedStrUrlDic; }
    void setSelectedStrUrlDic(const LinkMap &links) { m_selectedStrUrlDic = links; }

    // Styles and shows `text`, marking every link of selectedStrUrlDic (set the attributes and
    // links first). A link the text lacks is appended at the end.
    void setAttributedString(const QString &text);
    // The text last shown by setAttributedString, links appended included.
    QString attributedString() const { return m_attributedString; }
    // Link text -> range, kept across texts ("{location, length}" form on the platform).
    QMap<QString, QNString::Range> selectedStrRangeDic() const { return m_selectedStrRangeDic; }

    // Built from the current layout on first use after a text was set.
    const QList<AMConfiGurableLinkVO> &linksArray();
    // The last link with a line piece containing `point` (view coordinates).
    std::optional<AMConfiGurableLinkVO> touchingLinkWithPoint(const QPointF &point);
    // A tap at `point`: the delegate hears of the link hit, if any.
    void textViewDidTouched(const QPointF &point);

    QLabel *placeholderLabel();
    qint64 maxLength() const { return m_maxLength; }
    void setMaxLength(qint64 maxLength) { m_maxLength = maxLength; }
    bool banEmoji() const { return m_banEmoji; }
    void setBanEmoji(bool ban) { m_banEmoji = ban; }
    bool banBlank() const { return m_banBlank; }
    void setBanBlank(bool ban) { m_banBlank = ban; }
    bool banLineFeed() const { return m_banLineFeed; }
    void setBanLineFeed(bool ban) { m_banLineFeed = ban; }
    bool dynamicHeight() const { return m_dynamicHeight; }
    void setDynamicHeight(bool dynamic) { m_dynamicHeight = dynamic; }
    bool returnShouldResignFirstResponder() const { return m_returnShouldResign; }
    void setReturnShouldResignFirstResponder(bool resign) { m_returnShouldResign = resign; }
    double minHeight() const { return m_minHeight; }
    void setMinHeight(double height) { m_minHeight = height; }

    // Editable use: typing, deleting and pasting go through the input rules.
    void setEditable(bool editable);
    bool isEditable() const { return !isReadOnly(); }

    // The input rules for replacing `range` of the text with `text`: whether the edit goes
    // ahead as typed. A refused edit may still have changed the text (a length-limited edit is
    // applied here, its insertion cut to what fits).
    bool textView(AMConfiGurableTextView *textView, const QNString::Range &range, const QString &text);
    // After every change of the text: length limit, height, placeholder, delegate.
    void textViewDidChange(AMConfiGurableTextView *textView);

    // Whether the text holds an emoji, judged per composed character sequence.
    static bool stringContainsEmoji(const QString &text);

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void insertFromMimeData(const QMimeData *source) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    // While editing, a press anywhere outside the view ends editing.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp(const QRectF &frame);
    // Replaces `range` with `text` in the document and puts the cursor after it.
    void replaceRange(const QNString::Range &range, const QString &text);
    QList<QRectF> rectsForRange(const QNString::Range &range) const;

    AMConfiGurableTextViewDelegate *m_delegate = nullptr;
    std::optional<AMTextAttributes> m_attributeDic;
    std::optional<AMTextAttributes> m_selectedAttributeDic;
    LinkMap m_selectedStrUrlDic;
    QString m_attributedString;
    QMap<QString, QNString::Range> m_selectedStrRangeDic;
    std::optional<QList<AMConfiGurableLinkVO>> m_linksArray;
    QPointer<QLabel> m_placeholderLabel;
    qint64 m_maxLength = -1;
    bool m_banEmoji = false;
    bool m_banBlank = false;
    bool m_banLineFeed = false;
    bool m_dynamicHeight = false;
    bool m_returnShouldResign = false;
    bool m_supportAttributed = false;
    bool m_composing = false;
    bool m_applyingRules = false;
    double m_minHeight = 0;
    QPointF m_pressPoint;
};
