#pragma once
// One labelled text field of the return-logistics entry's buyer section. Typing past maxInputNum
// keeps what fits of the inserted text where it was typed and says "最多 %1 个字"; when editing
// ends the delegate (an object implementing ECRightsLogisticsInputCellDelegate, held weakly) gets
// the field's text. Owned by its table; GUI thread.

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
    qint64 maxInputNum() const { return m_maxInputNum; }
    void setMaxInputNum(qint64 max) { m_maxInputNum = max; }
    // Qt's input hints stand for the keyboard types: ASCII-capable is Latin-only input.
    void setTextFieldKeyboardType(Qt::InputMethodHints hints);
    QString inputStr() const;
    void setInputStr(const QString &text);
    void setDelegate(QObject *delegate) { m_delegate = delegate; }
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    ECEditGateTextField *textField() const { return m_textField; }
    QLabel *titleLabel() const { return m_titleLabel; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    bool shouldChange(qsizetype location, qsizetype length, const QString &replacement);

    QLabel *m_titleLabel = nullptr;
    ECEditGateTextField *m_textField = nullptr;
    qint64 m_maxInputNum = 0;
    int m_tag = 0;
    QPointer<QObject> m_delegate;
};
