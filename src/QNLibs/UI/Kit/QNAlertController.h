#pragma once
// The alert and action-sheet dialog behind QNAlertView: a title, a message, optional text
// fields and buttons that each run their handler once and close the dialog. Deletes itself
// when closed. GUI thread.

#include <QDialog>
#include <QList>
#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;
class QVBoxLayout;
class QBoxLayout;

class QNAlertController : public QDialog
{
    Q_OBJECT
public:
    enum class Style { Alert, ActionSheet };
    // The numbers the sheet reports: 0 default, 1 cancel, 2 destructive.
    enum ActionStyle { ActionStyleDefault = 0, ActionStyleCancel = 1, ActionStyleDestructive = 2 };

    QNAlertController(const QString &title, const QString &message, Style style, QWidget *parent = nullptr);

    Style style() const { return m_style; }
    QString title() const { return m_title; }
    QString message() const { return m_message; }
    QLabel *messageLabel() const { return m_messageLabel; }

    void addAction(const QString &title, int actionStyle, std::function<void()> handler);
    QLineEdit *addTextField();
    QList<QLineEdit *> textFields() const { return m_fields; }
    // Buttons in the order their actions were added.
    QList<QPushButton *> buttons() const { return m_buttons; }
    QPushButton *buttonWithTitle(const QString &title) const;

private:
    Style m_style;
    QString m_title;
    QString m_message;
    QLabel *m_messageLabel = nullptr;
    QVBoxLayout *m_fieldLayout = nullptr;
    QBoxLayout *m_buttonLayout = nullptr;
    QList<QLineEdit *> m_fields;
    QList<QPushButton *> m_buttons;
    bool m_handled = false;
};
