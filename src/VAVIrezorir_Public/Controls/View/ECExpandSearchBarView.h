#pragma once
// A search bar that takes text: a rounded field box with the magnifier, a clear button that
// shows while the field is being edited and holds text, and in its place an optional expand
// button (such as a scan icon) whenever the clear button is hidden; a search button at the
// right. The search button and the return key hand the text to the page. With
// isInputLimitNumber, an insertion that is not all digits is refused as a whole.
// GUI thread; owned by its page.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;
class ECEditGateTextField;

class ECExpandSearchBarView : public QWidget
{
    Q_OBJECT
public:
    explicit ECExpandSearchBarView(QWidget *parent = nullptr);

    ECEditGateTextField *textField() const { return m_textField; }
    QPushButton *clearButton() const { return m_clearButton; }
    QPushButton *expandButton() const { return m_expandButton; }
    QPushButton *searchButton() const { return m_searchButton; }

    QImage expandButtonImage() const { return m_expandImage; }
    void setExpandButtonImage(const QImage &image);
    void setSearchButtonTitle(const QString &title);
    void setSearchButtonTextColor(const QColor &color);
    void setSearchButtonFont(const QFont &font);
    void setPlaceholderString(const QString &placeholder);
    // Qt's input hints stand for the keyboard kind.
    void setKeyboardType(Qt::InputMethodHints hints);
    bool isInputLimitNumber() const { return m_limitNumber; }
    void setIsInputLimitNumber(bool limit) { m_limitNumber = limit; }
    bool becomeFirstResponder();

    std::function<void(const QString &)> didClickSearchButtonBlock;
    std::function<void()> didClickExpandButtonBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The expand button always takes the opposite state of the clear button.
    void setClearHidden(bool hidden);
    bool shouldChange(qsizetype location, qsizetype length, const QString &replacement);
    void search();
    void applySearchButtonStyle();

    QWidget *m_box = nullptr;
    QLabel *m_searchIcon = nullptr;
    ECEditGateTextField *m_textField = nullptr;
    QPushButton *m_clearButton = nullptr;
    QPushButton *m_expandButton = nullptr;
    QPushButton *m_searchButton = nullptr;
    QImage m_expandImage;
    QColor m_searchColor;
    bool m_limitNumber = false;
};
