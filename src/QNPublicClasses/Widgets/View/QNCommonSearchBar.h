#pragma once
// The search bar pages reuse as it is: no background, the common magnifier, a "取消" cancel
// button in the brand colour (the app-wide search-bar look), and setters for the placeholder's
// colour and font and for the magnifier. Pages listen to its signals as the bar's delegate.
// GUI thread; a child of the page.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QWidget>

#include <optional>

class QAction;
class QNButton;

// The bar's text field. Draws the placeholder itself so it can carry its own colour and font.
class QNCommonSearchBarField : public QLineEdit
{
    Q_OBJECT
public:
    explicit QNCommonSearchBarField(QWidget *parent = nullptr) : QLineEdit(parent) {}

    QString placeholder() const { return m_placeholder; }
    void setPlaceholder(const QString &placeholder) { m_placeholder = placeholder; update(); }
    // The placeholder's attributes; none means the field's own.
    std::optional<QColor> placeholderColor() const { return m_placeholderColor; }
    std::optional<QFont> placeholderFont() const { return m_placeholderFont; }
    void setPlaceholderAttributes(const std::optional<QColor> &color, const std::optional<QFont> &font);
    bool isPlaceholderShown() const { return text().isEmpty() && !m_placeholder.isEmpty(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_placeholder;
    std::optional<QColor> m_placeholderColor;
    std::optional<QFont> m_placeholderFont;
};

class QNCommonSearchBar : public QWidget
{
    Q_OBJECT
public:
    explicit QNCommonSearchBar(QWidget *parent = nullptr);
    QNCommonSearchBar(const QRect &frame, QWidget *parent = nullptr);

    QNCommonSearchBarField *searchBarField() const { return m_field; }
    QString text() const;
    void setText(const QString &text);
    QString placeholder() const;
    // Shown as set; styled by the setters below when they run after it.
    void setPlaceholder(const QString &placeholder);

    std::optional<QColor> placeholder_textColor() const { return m_placeholderColor; }
    void setPlaceholder_textColor(const QColor &color);
    std::optional<QFont> placeholder_textFont() const { return m_placeholderFont; }
    void setPlaceholder_textFont(const QFont &font);

    QImage searchBarIcon() const { return m_searchBarIcon; }
    // A null image removes the magnifier.
    void setSearchBarIcon(const QImage &image);
    QAction *searchIconAction() const { return m_iconAction; }

    bool showsCancelButton() const { return m_showsCancelButton; }
    void setShowsCancelButton(bool shows);
    QNButton *cancelButton() const { return m_cancelButton; }

    QSize sizeHint() const override;

Q_SIGNALS:
    void textDidChange(const QString &text);
    void searchButtonClicked(const QString &text);
    void cancelButtonClicked();
    void textDidBeginEditing();
    void textDidEndEditing();

protected:
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void defaultSettings();
    void restylePlaceholder();
    void layoutBar();

    QNCommonSearchBarField *m_field = nullptr;
    QNButton *m_cancelButton = nullptr;
    QAction *m_iconAction = nullptr;
    QImage m_searchBarIcon;
    std::optional<QColor> m_placeholderColor;
    std::optional<QFont> m_placeholderFont;
    bool m_showsCancelButton = false;
};
