#pragma once
// A label whose text can be copied: a long press offers the window's edit menu with the single
// item "复制", its arrow pointing up at the press; choosing it puts the text on the clipboard and
// shows "复制成功". GUI thread; owned by its parent.

#include <QLabel>
#include <QTimer>

class ECCopyLabel : public QLabel
{
    Q_OBJECT
public:
    explicit ECCopyLabel(QWidget *parent = nullptr);
    explicit ECCopyLabel(const QString &text, QWidget *parent = nullptr);

    // Takes touches and listens for the long press.
    void defaultSettings();
    // Focuses the label and opens the copy menu at `pos` (label coordinates); answers the menu.
    QWidget *longPress(const QPoint &pos);
    // With a text: onto the clipboard, and the toast. Without one: nothing.
    void copyText();
    bool canBecomeFirstResponder() const { return true; }
    // Only the copy action is offered.
    static bool canPerformAction(const QString &action) { return action == QLatin1String("copyText:"); }

    // The menu while it is open (tests).
    QWidget *copyMenu() const;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    QTimer m_pressTimer;
    QPoint m_pressAt;
};
