#pragma once
// The launch loading view of a mini program: its icon, its name and a turning ring over the
// whole page, from the page's first web view until its first page has loaded or failed.
// GUI thread; a child of the page it covers, removed by hideLoding().

#include <QWidget>

class QLabel;
class QVariantAnimation;

class PZPLaunchLoading : public QWidget
{
    Q_OBJECT
public:
    // A new launch loading view over `view`, its animation running.
    static PZPLaunchLoading *showLoadingAddTo(QWidget *view);

    void setName(const QString &name);
    // The icon's address; the icon keeps the app's own picture (no server picture is loaded
    // into the container's launch view).
    void setIcon(const QString &address);
    QString name() const;
    void hideLoding();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    explicit PZPLaunchLoading(QWidget *parent);
    QLabel *m_icon = nullptr;
    QLabel *m_name = nullptr;
    QVariantAnimation *m_turn = nullptr;
    double m_angle = 0;
};
