#pragma once
// The alert and action-sheet behind QNAlertView: a title, a message, optional text fields and
// buttons that each run their handler once and close the alert. It is an overlay inside the
// window it is shown in (the window of its parent, else the key window), never a window of
// its own: it covers that window with a dim backdrop that swallows taps and holds a white card,
// centred for an alert, at the bottom for a sheet. Escape closes it without an answer. Deletes
// itself when closed. GUI thread.

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QBoxLayout;

class QNAlertController : public QWidget
{
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };
    // The numbers the sheet reports: 0 default, 1 cancel, 2 destructive.
    enum ActionStyle { ActionStyleDefault = 0, ActionStyleCancel = 1, ActionStyleDestructive = 2 };

    QNAlertController(const QString &title, const QString &message, Style style, QWidget *parent = nullptr);

    // A passing notice: an alert without a title or buttons over `parent`'s window, put away
    // `closeAfterMs` later by `dismiss` (closing it when none is given), unless it went before.
    static QNAlertController *showPassing(const QString &message, QWidget *parent, int closeAfterMs,
                                          std::function<void(QNAlertController *)> dismiss = {});

    Style style() const { return m_style; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QLabel *messageLabel() const { return m_messageLabel; }
    // The white card over the backdrop.
    QWidget *card() const { return m_card; }

    void addAction(const QString &title, int actionStyle, std::function<void()> handler);
    QLineEdit *addTextField();
    QList<QLineEdit *> textFields() const { return m_fields; }
    // Buttons in the order their actions were added.
    QList<QPushButton *> buttons() const { return m_buttons; }
    QPushButton *buttonWithTitle(const QString &title) const;

    void setVisible(bool visible) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeCard();

    Style m_style;
    QString m_title;
    QString m_message;
    QWidget *m_card = nullptr;
    QLabel *m_messageLabel = nullptr;
    QVBoxLayout *m_fieldLayout = nullptr;
    QWidget *m_fieldParent = nullptr;
    QWidget *m_buttonArea = nullptr;
    QBoxLayout *m_buttonLayout = nullptr;
    QList<QLineEdit *> m_fields;
    QList<QPushButton *> m_buttons;
    bool m_handled = false;
};
