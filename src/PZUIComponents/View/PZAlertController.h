#pragma once
// The modal host of the library's alerts and sheets. One controller carries one content view:
// a centred alert card, a sheet that rises to the bottom edge, or a panel that slides in from
// the right (the "left" sheet, resting at a given x) or from the left (the "right" sheet). It
// is an overlay covering the window of the top-most page: presented transparent, it darkens to
// black at 0.6 while its content comes in, and on dismissal it animates the content out, leaves
// the screen and only then reports the choice once to its action block. The button passed to
// the block is always null.
//
// Indexes: -1 sure, -2 cancel (also a tap outside a sheet and any close that set nothing else),
// 0..n-1 the rows of an action sheet. Escape or the back key closes a sheet like a tap outside,
// and an alert with a cancel button or with no button at all with -2 (an alert without
// buttons has no other way out for the user); an alert offering only "sure" keeps waiting for it.
//
// The class builders make the content, present a new controller over the top-most page 0.2 s
// later (`timeAfter`) and return it at once; every animation lasts `duration` (both follow
// PZAnimationClock, which tests switch to instant). The controller deletes itself after the
// block has run, with its content unless the block gave the content another parent.
// GUI thread.

#include "PZButton.h"
#include "PZSheetItem.h"

#include <QColor>
#include <QList>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>

class QLabel;
class QTextEdit;

class PZAlertController : public QWidget
{
    Q_OBJECT
public:
    using ActionBlock = std::function<void(PZButton *button, int index)>;

    static constexpr double timeAfter = 0.2;
    static constexpr double duration = 0.15;
    static constexpr int cancelActionIndex = -2;
    static constexpr int sureActionIndex = -1;
    static constexpr int kSureIndex = sureActionIndex;
    static constexpr int kCancelIndex = cancelActionIndex;
    static constexpr int sheetTopViewTag = 200991;
    static constexpr int sheetTopViewtapBtnTag = 200992;

    explicit PZAlertController(QWidget *parent = nullptr);
    ~PZAlertController() override;

    // Alert size limits, in points.
    static double alertContainerMaxWidth();
    static double alertContainerMaxHeight();
    static double alertContent_left_right_bottom_space();
    static double alertContentMaxWidth();
    static double alertContentMaxHeight();

    // Bottom sheet sizes: screen width, 0.7 of the screen height (fixed at first use).
    static double sheetContainerMaxWidth();
    static double sheetContainerMaxHeight();
    static double sheetContentMaxWidth();
    static constexpr double sheetActionItemHeight = 54;
    static constexpr double sheetTitleSubTitleHeight = 72;

    QWidget *alertView() const { return m_alertView; }
    void setAlertView(QWidget *view) { m_alertView = view; }
    QWidget *sheetView() const { return m_sheetView; }
    void setSheetView(QWidget *view) { m_sheetView = view; }
    bool isShowIng() const { return m_isShowIng; }
    void setIsShowIng(bool showing) { m_isShowIng = showing; }
    int actionIndex() const { return m_actionIndex; }
    void setActionIndex(int index) { m_actionIndex = index; }
    ActionBlock actionBlock() const { return m_actionBlock; }
    void setActionBlock(ActionBlock block) { m_actionBlock = std::move(block); }

    // Show and dismiss steps; each runs its work on a later loop turn.
    Q_INVOKABLE virtual void showAlertView(QWidget *alertView);
    Q_INVOKABLE virtual void dismissAlertView();
    Q_INVOKABLE virtual void showSheetView(QWidget *sheetView);
    Q_INVOKABLE virtual void dismissSheetView();
    virtual void showSheetLeftView(QWidget *sheetLeftView, double left);
    Q_INVOKABLE virtual void dismissSheetLeftView();
    virtual void showSheetRightView(QWidget *sheetRightView);
    Q_INVOKABLE virtual void dismissSheetRightView();

    // Alert builders. A null text is absent: no title, no message view, no such button; an
    // empty text still makes its element.
    static PZAlertController *alertWithTitle(const QString &title, const QString &cancel, const QString &sure,
                                             ActionBlock actionBlock);
    static PZAlertController *alertWithMessage(const QString &message, const QString &cancel, const QString &sure,
                                               ActionBlock actionBlock);
    static PZAlertController *alertWithTitle(const QString &title, const QString &message, const QString &cancel,
                                             const QString &sure, ActionBlock actionBlock);
    static PZAlertController *alertWithTitle(const QString &title, QWidget *contentView, const QString &cancel,
                                             const QString &sure, ActionBlock actionBlock);
    // Presents a finished card; null when no card is given.
    static PZAlertController *alertWithAlertView(QWidget *alertView, ActionBlock actionBlock);

    // Bottom sheet builders. With cancel and sure absent the header has a close icon; cancel
    // alone gives a bottom cancel bar; sure shows in the header's right, cancel then at its left.
    static PZAlertController *sheetWithTitle(const QString &title, const QStringList &actions,
                                             ActionBlock actionBlock);
    static PZAlertController *sheetWithTitle(const QString &title, const QString &message, const QStringList &actions,
                                             ActionBlock actionBlock);
    static PZAlertController *sheetWithActions(const QStringList &actions, const QString &cancel,
                                               ActionBlock actionBlock);
    static PZAlertController *sheetWithActions(const QStringList &actions, const QString &cancel, const QString &sure,
                                               ActionBlock actionBlock);
    static PZAlertController *sheetWithTitle(const QString &title, const QString &message, const QStringList &actions,
                                             const QString &cancel, const QString &sure, ActionBlock actionBlock);
    static PZAlertController *sheetWithTitleItem(const std::optional<PZSheetItem> &titleItem,
                                                 const QList<PZSheetItem> &actions, const QString &cancel,
                                                 const QString &sure, ActionBlock actionBlock);
    static PZAlertController *sheetWithTitleItem(const std::optional<PZSheetItem> &titleItem, QWidget *contentView,
                                                 const QString &cancel, const QString &sure, ActionBlock actionBlock);
    static PZAlertController *sheetWithContainerView(QWidget *containerView, ActionBlock actionBlock);

    // Side sheets: the panel slides in from the right to rest at x = `toLeft`, or from the left
    // to rest at x = 0. Null when no panel is given.
    static PZAlertController *sheetLeftViewWithContainerView(QWidget *containerView, double toLeft,
                                                             ActionBlock actionBlock);
    static PZAlertController *sheetRightViewWithContainerView(QWidget *containerView, ActionBlock actionBlock);
    // Top sheet: the panel drops from above the top edge into the top-most page, over a dimming
    // backdrop whose tap closes it. It has no controller; the block is not called.
    static void sheetTopViewWithContainerView(QWidget *containerView, ActionBlock actionBlock);
    static void dismissSheetTopView();

    // The page this controller was presented from (null before the presentation).
    Q_INVOKABLE QWidget *presentingViewController() const { return m_presenting; }
    // True from the first dismiss call on: later calls do nothing, so the block runs once.
    bool isDismissing() const { return m_dismissing; }

    // What the builders made (null where a form has none); tests and callers that adopt views.
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    // The read-only text view of a message alert.
    QTextEdit *messageView() const;
    PZButton *cancelButton() const { return m_cancelButton; }
    PZButton *sureButton() const { return m_sureButton; }
    PZButton *closeButton() const { return m_closeButton; }
    QList<PZButton *> actionButtons() const { return m_actionButtons; }
    QWidget *contentView() const { return m_contentView; }
    // The area whose tap closes a sheet (null for an alert).
    QWidget *tapArea() const { return m_tapArea; }
    // The current black alpha of the backdrop (0 transparent, 0.6 dimmed).
    double backgroundAlpha() const { return m_backgroundAlpha; }

    // The controllers on screen, oldest first.
    static QList<PZAlertController *> presentedSheets();

Q_SIGNALS:
    void dismissed(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    enum class Mode { None, Alert, Bottom, Left, Right };

    void presentLater(std::function<void(PZAlertController *)> show);
    void presentFrom(QWidget *presenting);
    QWidget *makeTapArea(const QRect &frame, void (PZAlertController::*action)());
    void slideIn(QWidget *sheet, const QRect &start, const QRect &target);
    void slideOut(const std::function<QPoint()> &end, int reportedIndex, bool useActionIndex);
    void animateOut(QWidget *view, const QRect &target, int reportedIndex, bool useActionIndex);
    void finishDismissal(int index);
    void setBackgroundAlpha(double alpha);

    QPointer<QWidget> m_alertView;
    QPointer<QWidget> m_sheetView;
    bool m_isShowIng = false;
    int m_actionIndex = cancelActionIndex;
    ActionBlock m_actionBlock;

    Mode m_mode = Mode::None;
    QPointer<QWidget> m_presenting;
    QPointer<QWidget> m_host;
    QPointer<QWidget> m_tapArea;
    double m_backgroundAlpha = 0;
    bool m_dismissing = false;
    bool m_gone = false;

    QPointer<QLabel> m_titleLabel;
    QPointer<QLabel> m_subTitleLabel;
    QPointer<QWidget> m_messageView;
    QPointer<PZButton> m_cancelButton;
    QPointer<PZButton> m_sureButton;
    QPointer<PZButton> m_closeButton;
    QList<PZButton *> m_actionButtons;
    QPointer<QWidget> m_contentView;
};
