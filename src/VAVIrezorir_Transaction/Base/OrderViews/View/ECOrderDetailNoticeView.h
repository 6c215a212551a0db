#pragma once
// The logistics notice strip above a detail page's bottom buttons: three panels (default, error,
// errors), of which the type shows at most one, all holding the same text; a tap on the strip
// runs the owner's callback. Its top corners are rounded at every layout pass. GUI thread;
// owned by the page that places it.

#include <QWidget>

#include <functional>

class QLabel;
class QPushButton;

class ECOrderDetailNoticeView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOrderDetailNoticeView(QWidget *parent = nullptr);
    // The strip as its layout loads it.
    static ECOrderDetailNoticeView *xibView();

    // 0 the default panel, 1 the error panel, 2 the errors panel; any other value hides all three.
    void setType(quint64 type);
    // The same text in all three panels.
    void setNoticeStr(const QString &text);
    void setActionBlock(std::function<void()> block) { m_actionBlock = std::move(block); }

    // The strip's control.
    void errorsNoticeAction();

    QWidget *defaultNoticeView() const { return m_defaultNoticeView; }
    QLabel *defaultNoticeLabel() const { return m_defaultNoticeLabel; }
    QWidget *errorNoticeView() const { return m_errorNoticeView; }
    QLabel *errorNoticeLabel() const { return m_errorNoticeLabel; }
    QWidget *errorsNoticeView() const { return m_errorsNoticeView; }
    QLabel *errorsNoticelabel() const { return m_errorsNoticelabel; }
    QPushButton *noticeControl() const { return m_noticeControl; }

    QSize sizeHint() const override;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *makePanel(const QString &name, const QColor &back, const QColor &text, bool arrow, QLabel **label);

    QWidget *m_defaultNoticeView = nullptr;
    QLabel *m_defaultNoticeLabel = nullptr;
    QWidget *m_errorNoticeView = nullptr;
    QLabel *m_errorNoticeLabel = nullptr;
    QWidget *m_errorsNoticeView = nullptr;
    QLabel *m_errorsNoticelabel = nullptr;
    QPushButton *m_noticeControl = nullptr;
    std::function<void()> m_actionBlock;
};
