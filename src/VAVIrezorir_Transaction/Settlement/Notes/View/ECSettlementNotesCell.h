#pragma once
// The order note as one view: title, a multi-line input that grows with its text, and the
// hint shown while it is empty. The text is limited in UTF-16 code units: an edit that goes
// past the limit loses only what it inserted beyond it, never half of a surrogate pair and never
// anything while an input-method composition is under way. When the text needs another height
// the view tells its module {"type": "changeHeight", "text", "height"}; when editing ends,
// {"type": "textViewDidEndEditing", "text"}. GUI thread; owned by its module.

#include "QNBaseTableViewCell.h"

#include <utility>

class QLabel;
class QTextEdit;

class ECSettlementNotesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr double kHeightPadding = 20;

    Q_INVOKABLE explicit ECSettlementNotesCell(CellStyle style = CellStyle::Default,
                                               const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QTextEdit *inputView() const { return m_inputView; }
    QLabel *placeholderLabel() const { return m_placeholderLabel; }
    int maxLength() const { return m_maxLength; }
    bool isComposing() const { return m_composing; }

    // The limit applied to `text` after an edit that inserted `added` units at `position`: the
    // inserted part is shortened from its end, at a code-point boundary. Returns the kept text.
    static QString limitedText(const QString &text, qsizetype position, qsizetype added, int maxLength);
    // The range [first, first + second) that limitedText() removes; empty when within the limit.
    static std::pair<qsizetype, qsizetype> excessRange(const QString &text, qsizetype position, qsizetype added,
                                                       int maxLength);

    void handleInputText(const QString &text);

protected:
    void dataFill(const QNBaseModelPtr &model) override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void textDidChange();
    void layoutViews();
    double fittedHeight() const;

    QLabel *m_titleLabel = nullptr;
    QTextEdit *m_inputView = nullptr;
    QLabel *m_placeholderLabel = nullptr;
    int m_maxLength = 50;
    bool m_composing = false;
    bool m_filling = false;
    qsizetype m_editPosition = 0;
    qsizetype m_editAdded = 0;
};
