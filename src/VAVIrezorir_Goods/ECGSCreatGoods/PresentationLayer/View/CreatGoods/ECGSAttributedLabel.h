#pragma once
// Draws one line of styled text (runs of colour and size from QNString::AttributedString) on a
// shared baseline, left-aligned and vertically centred: the create page's price line. Plain text
// only, never markup. GUI thread.

#include "QNString.h"

#include <QWidget>

class ECGSAttributedLabel : public QWidget
{
    Q_OBJECT
public:
    explicit ECGSAttributedLabel(QWidget *parent = nullptr);

    void setAttributedText(const QNString::AttributedString &text);
    const QNString::AttributedString &attributedText() const { return m_text; }
    QString text() const { return m_text.string; }
    void clear();

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QNString::AttributedString m_text;
};
