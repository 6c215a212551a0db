#pragma once
// The coupon text input box: a title, a dark multi-line field with a placeholder and, with a
// limit, a counter "length/limit". The box keeps its text within the limit: an edit beyond it is
// cut at its own range (a paste in the middle loses its tail, not the text's end), between whole
// characters (an emoji or a letter with its accent is never split), and text set in code or a
// limit set later is cut the same way. Lengths count UTF-16 units. A limit of 0 or none means no
// limit. GUI thread; owned by its page.

#include <QPointer>
#include <QString>
#include <QWidget>

#include <optional>

class ECPlaceholderTextView;
class QLabel;

class ECCouponsInputTextView : public QWidget
{
    Q_OBJECT
public:
    explicit ECCouponsInputTextView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    ECPlaceholderTextView *textView() const { return m_textView; }
    QLabel *tipsLabel() const { return m_tipsLabel; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString placeHolder() const { return m_placeHolder; }
    void setPlaceHolder(const QString &placeHolder);
    std::optional<int> maxLength() const { return m_maxLength; }
    void setMaxLength(std::optional<int> maxLength);
    QString inputText() const;
    void setInputText(const QString &text);

    // The longest start of `text` of at most `limit` UTF-16 units that ends between two whole
    // characters.
    static QString cutToLimit(const QString &text, int limit);

Q_SIGNALS:
    // A typed or pasted edit was cut to the limit (not sent for text set in code).
    void inputCut(int limit);

protected:
    // The box: its background clipped to rounded corners.
    void paintEvent(QPaintEvent *event) override;

private:
    bool hasLimit() const { return m_maxLength && *m_maxLength > 0; }
    void updateCounter();

    QPointer<QLabel> m_titleLabel;
    QPointer<ECPlaceholderTextView> m_textView;
    QPointer<QLabel> m_tipsLabel;
    QString m_title;
    QString m_placeHolder;
    std::optional<int> m_maxLength;
    bool m_settingInCode = false;
};
