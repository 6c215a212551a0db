#pragma once
// A one-line label that draws an attributed text (runs of their own colour and size) as plain
// text: no markup is ever interpreted, so a server value inside the text shows as written.
// GUI thread; owned by its parent.

#include "QNString.h"

#include <QWidget>

class ECCustomerDetailAttributedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ECCustomerDetailAttributedLabel(QWidget *parent = nullptr);

    QNString::AttributedString attributedText() const { return m_text; }
    void setAttributedText(const QNString::AttributedString &text);
    QString text() const { return m_text.string; }
    void setText(const QString &text);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Run
    {
        QString text;
        QColor color;
        QFont font;
    };
    QList<Run> runs() const;

    QNString::AttributedString m_text;
};
