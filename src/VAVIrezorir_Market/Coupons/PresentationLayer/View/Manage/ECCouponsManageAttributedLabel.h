#pragma once
// A one-line label for the cards' mixed texts (the price with its smaller sign, the remaining
// stock with its brighter number): plain text drawn run by run in each run's colour and font.
// Draws no markup. GUI thread; owned by its parent.

#include "QNString.h"

#include <QWidget>

class ECCouponsManageAttributedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ECCouponsManageAttributedLabel(QWidget *parent = nullptr);

    const QNString::AttributedString &attributedText() const { return m_text; }
    void setAttributedText(const QNString::AttributedString &text);
    QString text() const { return m_text.string; }
    // Left (the default) or centre.
    void setAlignment(Qt::Alignment alignment);

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Run
    {
        QString text;
        QFont font;
        QColor color;
    };
    QList<Run> runs() const;

    QNString::AttributedString m_text;
    Qt::Alignment m_alignment = Qt::AlignLeft;
};
