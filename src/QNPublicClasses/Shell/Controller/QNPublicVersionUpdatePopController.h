#pragma once
// The version-update card: a dimmed full-size overlay with a white card holding the title, a
// lead-in line, the release notes (scrolling beyond 250 points) and one or two buttons. Shown
// over the key window's root page; a tap dismisses it and then reports 1 (confirm) or 2
// (cancel). GUI thread; deletes itself once dismissed.

#include <QMargins>
#include <QString>
#include <QWidget>
#include <functional>

class QLabel;
class QScrollArea;
class PZButton;

class QNPublicVersionUpdatePopController : public QWidget
{
    Q_OBJECT
public:
    using ButtonClickBlock = std::function<void(quint64 index)>;

    // Insets are (top, left, bottom, right) as QMargins(left, top, right, bottom).
    static QNPublicVersionUpdatePopController *popWithContentDesc(const QString &contentDesc, const QMargins &edges,
                                                                  const QString &confirmTitle,
                                                                  const QString &cancelTitle,
                                                                  ButtonClickBlock buttonClickBlock);
    void show();
    void dismiss(std::function<void()> completion);

    void setContentDesc(const QString &contentDesc);
    QString contentDesc() const { return m_contentDesc; }
    void calcContentHeight();
    double contentHeight() const { return m_contentHeight; }
    double calcWidth() const { return m_calcWidth; }
    QMargins edges() const { return m_edges; }

    QWidget *popContainer() const { return m_popContainer; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QWidget *buttonView() const { return m_buttonView; }
    QScrollArea *contentScrollView() const { return m_contentScrollView; }
    QLabel *contentLabel() const { return m_contentLabel; }
    PZButton *confirmButton() const { return m_confirm; }
    PZButton *cancelButton() const { return m_cancel; }
    QString confirmTitle() const { return m_confirmTitle; }
    QString cancelTitle() const { return m_cancelTitle; }

    // The card on screen, while there is one (tests and diagnostics).
    static QNPublicVersionUpdatePopController *current();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QNPublicVersionUpdatePopController();
    void viewDidLoad();
    void layoutCard();
    void tapped(quint64 index);

    QWidget *m_popContainer = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QWidget *m_buttonView = nullptr;
    QScrollArea *m_contentScrollView = nullptr;
    QLabel *m_contentLabel = nullptr;
    PZButton *m_confirm = nullptr;
    PZButton *m_cancel = nullptr;
    QString m_confirmTitle;
    QString m_cancelTitle;
    ButtonClickBlock m_buttonClickBlock;
    QString m_contentDesc;
    double m_contentHeight = 0;
    double m_calcWidth = 0;
    QMargins m_edges;
    bool m_closing = false;
};
