#pragma once
// The recharge remark row: the title "备注" and a right-aligned text view that grows with its
// text, with the hint "请输入备注" while it is empty. The remark holds at most
// maximumTextLength UTF-16 units: an edit that goes past it loses only what it inserted beyond
// the limit (with the toast "最多输入 %ld 字"), never half of a surrogate pair, and nothing is
// counted or cut while an input-method composition is under way. When the text needs another
// height the enclosing table is asked to measure its rows again (its delegate answers
// cellHeight()); when editing ends the owner gets the whole text. GUI thread; owned by its
// table or page.

#include "QNBaseTableViewCell.h"

#include <QRect>

#include <functional>
#include <utility>

class QLabel;
class QTextEdit;

class ECNormalInputNotesCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECNormalInputNotesCell(CellStyle style = CellStyle::Default,
                                                const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);
    ~ECNormalInputNotesCell() override;

    // A reused remark cell of the table, else a new one (no superview margins, separator inset
    // 15 on both sides, zero layout margins).
    static ECNormalInputNotesCell *cellFromTableView(QNTableView *tableView);

    int maximumTextLength = 50;
    std::function<void(const QString &text)> inputViewDidEndEditingBlock;

    QLabel *leftTitleLabel() const { return m_leftTitleLabel; }
    QTextEdit *inputView() const { return m_inputView; }
    QLabel *placeholderLabel() const { return m_placeholderLabel; }
    QRect oldTextViewBounds() const { return m_oldTextViewBounds; }
    // The nearest table among the cell's ancestors; null outside a table.
    QNTableView *tableView() const;

    // The row's height for the table: the text view's fitted height (at least 30) and 10 above
    // and below it.
    double cellHeight() const;

    // The text view's delegate calls.
    void textViewDidChange();
    void textViewDidEndEditing();
    void handleInputText(const QString &text);

    // The range [first, first + second) to remove from `text` after an edit that inserted
    // `added` units at `position` so that at most `limit` units remain: the end of the inserted
    // part, widened to a whole code point; the text's own end when the edit is unknown or
    // inserted less than the excess. Empty when the text is within the limit.
    static std::pair<qsizetype, qsizetype> excessRange(const QString &text, qsizetype position, qsizetype added,
                                                       int limit);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void layoutViews();
    int fittedHeight() const;

    QLabel *m_leftTitleLabel = nullptr;
    QTextEdit *m_inputView = nullptr;
    QLabel *m_placeholderLabel = nullptr;
    QRect m_oldTextViewBounds;
    int m_textHeight = 30;
    bool m_composing = false;
    bool m_cutting = false;
    // The text as the last accepted edit left it.
    QString m_lastText;
};
