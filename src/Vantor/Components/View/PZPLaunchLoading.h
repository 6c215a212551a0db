#pragma once
// The launch loading view of a mini program: its icon in a white ring, a small blue dot running
// around the ring, its name below and an optional error text, over the page from the page's
// first web view until its first page has loaded or failed. Its background is clear: the page
// behind shows through. GUI thread; a child of the view it covers, removed by hideLoding().

#include <QPointer>
#include <QWidget>

class QLabel;
#include <QVariantAnimation>

class PZPLaunchLoading : public QWidget
{
    Q_OBJECT
public:
    // A new launch loading view over the whole of `view`, on top of its other children, its dot
    // running.
    static PZPLaunchLoading *showLoadingAddTo(QWidget *view);

    void setName(const QString &name);
    // The icon's address, loaded through the image loader; the host app's own icon shows until
    // the picture arrives, and stays for an empty or failing address.
    void setIcon(const QString &address);
    void setError(const QString &error);
    QString name() const { return m_nameText; }
    QString icon() const { return m_iconText; }
    QString error() const { return m_errorText; }

    QWidget *outterCircle() const { return m_outterCircle; }
    QLabel *innerCircle() const { return m_innerCircle; }
    QWidget *dot() const { return m_dot; }
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *errorLabel() const { return m_errorLabel; }
    // The dot's turn around the ring (null once hidden).
    QVariantAnimation *dotAnimation() const { return m_round; }

    // Stops the dot and takes the view off the page; a second call does nothing.
    void hideLoding();

    // The host app's own icon, the placeholder of every launch.
    static QImage hostAppIcon();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit PZPLaunchLoading(QWidget *parent);
    void placeParts();
    void placeDot(double turn);
    void placeTitle();
    void placeError();

    QWidget *m_outterCircle = nullptr;
    QLabel *m_innerCircle = nullptr;
    QWidget *m_dot = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_errorLabel = nullptr;
    QPointer<QVariantAnimation> m_round;
    QString m_nameText;
    QString m_iconText;
    QString m_errorText;
    bool m_hidden = false;
};
