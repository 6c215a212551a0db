#pragma once
// The coupon pages' multi-line text field with a placeholder label: the label (tag 999) is made
// at the first draw that has a placeholder, shown while the text is empty and hidden once
// there is text. The placeholder's colour is read when the label is made; a new placeholder
// text shows at the next draw. The field itself sets no length limit (its owner does, through
// the base's limit, which cuts an edit at its range between whole characters). GUI thread.

#include "QNPlaceholderTextView.h"

#include <QColor>
#include <QPointer>
#include <QString>

class QLabel;

class ECPlaceholderTextView : public QNPlaceholderTextView
{
    Q_OBJECT
public:
    static constexpr int kPlaceholderLabelTag = 999;

    explicit ECPlaceholderTextView(QWidget *parent = nullptr);

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder);
    QColor placeholderColor() const { return m_placeholderColor; }
    void setPlaceholderColor(const QColor &color) { m_placeholderColor = color; }
    // Null until the first draw with a placeholder.
    QLabel *placeholderLabel() const { return m_placeholderLabel; }

    // The whole text; the placeholder follows at once.
    void setText(const QString &text);
    QString text() const { return toPlainText(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void textChanged();
    void layoutPlaceholderLabel();

    QString m_placeholder;
    QColor m_placeholderColor;
    QPointer<QLabel> m_placeholderLabel;
};
