#pragma once
// Base of the workbench's pop-ups: a clear layer over the whole key window holding a white,
// rounded container (`popContainer`). `show` fades it in; a press outside the container, or
// `dismiss`, fades it out, runs the completion and deletes the pop-up. Without a window it
// shows as a phone-sized window of its own. GUI thread; owns itself once shown.

#include <QPointer>
#include <QWidget>

#include <functional>

class QVariantAnimation;

class QNMWBPublicPopController : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kFadeMs = 200;

    explicit QNMWBPublicPopController(QWidget *parent = nullptr);

    // A new pop-up of a registered pop-up class; null for an unknown name.
    static QNMWBPublicPopController *popWithClassName(const QString &className);

    QWidget *popContainer() const { return m_popContainer; }
    void show();
    void dismiss(std::function<void()> completion);
    bool isDismissing() const { return m_dismissing; }

    // Every pop-up on screen, oldest first (tests and the page).
    static QList<QNMWBPublicPopController *> presentedPops();

protected:
    // Subclasses build their content here, once, before the pop-up first shows.
    virtual void viewDidLoad() {}
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    // The layer's colour (clear unless a subclass dims the page).
    QColor m_backgroundColor = Qt::transparent;

private:
    void setOpacity(double value);

    QWidget *m_popContainer = nullptr;
    QVariantAnimation *m_fade = nullptr;
    bool m_loaded = false;
    bool m_dismissing = false;
};
