#pragma once
// One labelled text field of the return-logistics entry's buyer section: the title on the left,
// the right-aligned field after it. With maxInputNum above 0 (UTF-16 units) an edit that does
// not fit keeps what fits of the inserted text at the caret (a replaced selection frees its
// room), never splitting a character of two units, and toasts "最多 %1 个字"; text still being
// composed by an input method is left alone until it is committed. When editing ends the
// delegate (an object implementing ECRightsLogisticsInputCellDelegate, held weakly) gets the
// field's text. Owned by its table; GUI thread.

#include "QNBaseTableViewCell.h"

#include <QPointer>

class ECEditGateTextField;
class QLabel;
class ECRightsLogisticsInputCell;

class ECRightsLogisticsInputCellDelegate
{
public:
    virtual ~ECRightsLogisticsInputCellDelegate() = default;
    virtual void rightLogisticsInputCell(ECRightsLogisticsInputCell *cell, const QString &inputText) = 0;
};

class ECRightsLogisticsInputCell : public QNBaseTableViewCell
{
    Q_OBJECT
public:
    explicit ECRightsLogisticsInputCell(CellStyle style = CellStyle::Default,
                                        const QString &reuseIdentifier = QStringLiteral("ECRightsLogisticsInputCell"),
                                        QWidget *parent = nullptr);

    QString titleStr() const;
    void setTitleStr(const QString &title);
    // Before any is set the field shows "请输入".
    QString placeholderStr() const;
    void setPlaceholderStr(const QString &placeholder);
    qint64 maxInputNum() const { return m_maxInputNum; }
    void setMaxInputNum(qint64 max) { m_maxInputNum = qMax<qint64>(0, max); }
    // Qt's input hints stand for the keyboard types: ASCII-capable is Latin-only input.
    void setTextFieldKeyboardType(Qt::InputMethodHints hints);
    // The field's text; setting it does not apply the limit (it is the text the case holds).
    QString inputStr() const;
    void setInputStr(const QString &text);
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    ECEditGateTextField *textField() const { return m_textField; }
    ECEditGateTextField *inputTextField() const { return m_textField; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *inputTitleLabel() const { return m_titleLabel; }

    // The edit a user makes at [location, location + length) with `replacement`: true lets it
    // happen; false when it does not fit, after putting in what fits.
    bool shouldChange(qsizetype location, qsizetype length, const QString &replacement);

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void sayLimit();
    void cutCommittedText();

    QLabel *m_titleLabel = nullptr;
    ECEditGateTextField *m_textField = nullptr;
    qint64 m_maxInputNum = 0;
    int m_tag = 0;
    bool m_composing = false;
    QPointer<QObject> m_delegate;
};
