#pragma once
// The library's alert presenter, in its bottom-sheet form: a half-transparent backdrop over the
// window of the top-most page and, at the bottom, a panel with a title row (cancel button,
// title, sure button) above the caller's content view.
//
// Every way of closing (the buttons, a tap on the backdrop, Escape, closing the window) first
// takes the sheet off screen and then calls the action block once: index -1 for the sure
// button, -2 for the cancel button and for every other way. The sheet deletes itself after the
// block has run, with the content view unless the block (or anyone before) gave the content
// view another parent: a caller that wants to show the same view again re-parents it.
// GUI thread.

#include "PZSheetItem.h"

#include <QPointer>
#include <QWidget>

#include <functional>

class PZButton;
class QLabel;

class PZAlertController : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(QWidget *button, int index)>;
    static constexpr int kSureIndex = -1;
    static constexpr int kCancelIndex = -2;
    static constexpr int kTitleRowHeight = 50;

    // Presents the sheet from the top-most page and returns it (already on screen).
    static PZAlertController *sheetWithTitleItem(const PZSheetItem &titleItem, QWidget *contentView,
                                                 const QString &cancel, const QString &sure, ActionBlock actionBlock);

    // The page on screen when the sheet was presented.
    Q_INVOKABLE QWidget *presentingViewController() const { return m_presenting; }

    QWidget *contentView() const { return m_content; }
    QWidget *panel() const { return m_panel; }
    QLabel *titleLabel() const { return m_titleLabel; }
    PZButton *cancelButton() const { return m_cancelButton; }
    PZButton *sureButton() const { return m_sureButton; }
    bool isClosing() const { return m_closing; }

    // Closes the sheet and then reports `index` for `button` (at most once per sheet).
    void dismissWithButton(QWidget *button, int index);

    // The sheets on screen, oldest first (tests and the page walk).
    static QList<PZAlertController *> presentedSheets();

Q_SIGNALS:
    void dismissed(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    PZAlertController(QWidget *host, QWidget *presenting, const PZSheetItem &titleItem, QWidget *contentView,
                      const QString &cancel, const QString &sure, ActionBlock actionBlock);
    void layoutPanel();

    QPointer<QWidget> m_host;
    QPointer<QWidget> m_presenting;
    QPointer<QWidget> m_content;
    QWidget *m_panel = nullptr;
    QLabel *m_titleLabel = nullptr;
    PZButton *m_cancelButton = nullptr;
    PZButton *m_sureButton = nullptr;
    ActionBlock m_actionBlock;
    bool m_closing = false;
};
