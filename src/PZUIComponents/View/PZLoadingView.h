#pragma once
// The components' loading indicator: a dark rounded box with a busy bar and an optional text,
// laid over a view and swallowing its touches. Only one shows in the whole app: a request
// made while one is showing anywhere is ignored. Requests are queued to the GUI thread, so
// they may come from any thread and keep their order.

#include <QString>
#include <QWidget>

class QLabel;

class PZLoadingView : public QWidget
{
    Q_OBJECT
public:
    static void showLoadingWithMessage(QWidget *view, const QString &message);
    static void showLoading(QWidget *view);
    // Removes the indicator from the view and marks that none is showing.
    static void hideLoading(QWidget *view);
    static bool isShowing();
    // The indicator on the view, if any (tests).
    static PZLoadingView *loadingViewOf(QWidget *view);

    QString message() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    PZLoadingView(QWidget *host, const QString &message);
    void placeBox();

    QWidget *m_box = nullptr;
    QLabel *m_label = nullptr;
};
