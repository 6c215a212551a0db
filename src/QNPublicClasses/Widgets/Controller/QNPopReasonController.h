#pragma once
// Asks for a short free text (a reason): a card drops down from the top of the window with a
// title, a length-limited text area with a placeholder and the card's buttons ("取消" tag 0, the
// confirm button tag 1), the text area focused at once. A button hands its tag and the text to
// the caller and closes the card; a touch outside any control closes it without an answer. An
// overlay in the key window that deletes itself once closed. GUI thread.

#include <QString>
#include <QWidget>

#include <functional>

class QLabel;
class QNButton;
class QNPlaceholderTextView;
class QAbstractButton;
class QVariantAnimation;

class QNPopReasonController : public QWidget
{
    Q_OBJECT
public:
    using SelectedBlock = std::function<void(qint64 tag, const QString &text)>;
    using WillDisappearBlock = std::function<void()>;

    static constexpr qint64 kCancelTag = 0;
    static constexpr qint64 kConfirmTag = 1;

    explicit QNPopReasonController(QWidget *parent = nullptr);

    // A negative limit counts as 0.
    static QNPopReasonController *popControllerWithShowTitle(const QString &showTitle, const QString &placeHoder,
                                                             qint64 limt, const QString &confirmTitle,
                                                             SelectedBlock didSelectedBlock);

    QString showTitle() const { return m_showTitle; }
    QString placeHoder() const { return m_placeHoder; }
    qint64 limt() const { return m_limt; }
    QString confirmTitle() const { return m_confirmTitle; }
    void setPopWillDisappear(WillDisappearBlock block) { m_popWillDisappear = std::move(block); }
    bool prefersStatusBarHidden() const { return true; }

    QWidget *contentView() const { return m_contentView; }
    QWidget *popMessageView() const { return m_popMessageView; }
    QNPlaceholderTextView *textView() const { return m_textView; }
    QLabel *labShowTitle() const { return m_labShowTitle; }
    QNButton *btnConfirm() const { return m_btnConfirm; }
    QNButton *btnCancel() const { return m_btnCancel; }
    // Where the card comes to rest: 5 points below the status bar's height.
    static double restingTop();

    void show();
    void dismiss();
    void tapEvent(QAbstractButton *sender);

    static QList<QNPopReasonController *> shownControllers();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;

private:
    void viewDidLoad();
    void viewWillAppear();
    void viewWillDisappear();
    void placeCard(double top);

    QString m_showTitle;
    QString m_placeHoder;
    qint64 m_limt = 0;
    QString m_confirmTitle;
    SelectedBlock m_didSelectedBlock;
    WillDisappearBlock m_popWillDisappear;

    QWidget *m_contentView = nullptr;
    QWidget *m_popMessageView = nullptr;
    QNPlaceholderTextView *m_textView = nullptr;
    QLabel *m_labShowTitle = nullptr;
    QNButton *m_btnConfirm = nullptr;
    QNButton *m_btnCancel = nullptr;
    QVariantAnimation *m_animation = nullptr;
    double m_top = 0;
    bool m_loaded = false;
    bool m_dismissed = false;
};
