#pragma once
// The overlay a workbench page lays over its content below the navigation bar: the
// no-permission message (kind 0) or a loading-failed area the user taps to retry (kind 1),
// with a loading image turning while the retry runs. Made once per page; shown and removed
// as permission results arrive. A child of the page while shown; GUI thread.

#include <QPointer>
#include <QWidget>

#include <functional>

class QLabel;
class QTimer;
class QVariantAnimation;

class QNCommonNoJurisdictionView : public QWidget
{
    Q_OBJECT
public:
    static constexpr int kAnimationMs = 250;
    static constexpr int kLoadingTickMs = 100;
    static constexpr int kNavigationBarHeight = 44;
    static constexpr int kStatusBarHeight = 20;
    static constexpr int kNotchedStatusBarHeight = 44;

    explicit QNCommonNoJurisdictionView(QWidget *parent = nullptr);
    ~QNCommonNoJurisdictionView() override;

    // The content text is not used: the messages are the view's own.
    static QNCommonNoJurisdictionView *noJurisdictionViewWithNoJurisdictionType(int noJurisdictionType,
                                                                                const QString &content,
                                                                                std::function<void()> refrshEvent);

    int noJurisdictionType() const { return m_noJurisdictionType; }
    void setNoJurisdictionType(int type);
    std::function<void()> refrshEvent;

    QLabel *labTitle() const { return m_labTitle; }
    QWidget *failView() const { return m_failView; }
    QLabel *imgLoading() const { return m_imgLoading; }
    // Quarter turns of the loading image since the animation started.
    int loadingQuarterTurns() const { return m_quarterTurns; }
    bool isLoadingAnimating() const { return m_timer != nullptr; }
    // Shows the animation in and out (tests switch it off to look at the end state at once).
    static void setAnimationsEnabled(bool enabled);

    void showNoJurisdictionViewInView(QWidget *view);
    void removeNoJurisdictionView();
    void failViewTapEvent();
    void doingAnimation();
    void stopLoging();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void drawLoadingImage();

    int m_noJurisdictionType = 1;
    QLabel *m_labTitle = nullptr;
    QWidget *m_failView = nullptr;
    QLabel *m_imgLoading = nullptr;
    QTimer *m_timer = nullptr;
    int m_quarterTurns = 0;
    QPointer<QVariantAnimation> m_animation;
};
