#pragma once
// A text input row of the settlement account form: title on the left, a right-aligned field. In
// the bank-card style (cellShowStyle 2) the field takes any characters, typed or pasted, at the
// caret, at most 20 besides the spaces, shown in groups of four; it hands back the text as
// shown, spaces included.
// inputBlock runs when editing ends. GUI thread.

#include "ECGuideRewardStyle.h"
#include "QNBaseTableViewCell.h"

#include <functional>

class QLabel;
class QLineEdit;

class ECComInputTableViewCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    static constexpr int kCardDigits = 20;

    Q_INVOKABLE explicit ECComInputTableViewCell(CellStyle style = CellStyle::Default,
                                                 const QString &reuseIdentifier = QString(), QWidget *parent = nullptr);

    void setTitleStr(const QString &title);
    void setPlaceholder(const QString &placeholder);
    void setContentStr(const QString &content);
    void setCellShowStyle(int style) { m_showStyle = style; }
    int cellShowStyle() const { return m_showStyle; }
    void showLine(bool show);

    // Groups digits in fours: "6222 0202 0011".
    static QString grouped(const QString &digits);
    // A card field's edit: the text the field would hold and the caret in it, from the text
    // proposed and its caret; spaces regrouped, the inserted characters cut where 20 are held.
    struct CardEdit
    {
        QString text;
        int caret = 0;
    };
    static CardEdit cardEdit(const QString &previousText, const QString &proposedText, int proposedCaret);

    std::function<void(const QString &)> inputBlock;

    QLabel *keyLabel() const { return m_keyLabel; }
    QLineEdit *valueTF() const { return m_valueTF; }
    ECGuideRewardStyle::HalfLine *line() const { return m_line; }
    // The text inputBlock is handed: the field's text as shown.
    QString handedText() const;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void textEdited(const QString &text);

    int m_showStyle = 0;
    QString m_placeholder = QStringLiteral("请输入");
    QString m_shown;
    QLabel *m_keyLabel = nullptr;
    QLineEdit *m_valueTF = nullptr;
    ECGuideRewardStyle::HalfLine *m_line = nullptr;

};
