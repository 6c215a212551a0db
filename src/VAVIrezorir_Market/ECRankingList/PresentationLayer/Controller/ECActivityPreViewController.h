#pragma once
// The activity notice: one announcement picture over the whole dimmed window with a small round
// close button above its top right corner. A still picture (the ranking activity's notice) or an
// animated one (the group event's, looping at 0.07 s a frame). Tapping the picture tells the
// completion 1 and leaves the notice up; the close button closes it and tells 0; the dimmed area
// ignores taps.
//
// One instance in the process (sharedECActivityPreViewController), kept by the main window;
// each notice configures and presents it, and its views and last picture carry over. The close
// button is there from the moment a notice is configured, so a notice whose picture never
// arrives can still be closed. A picture arriving for an earlier configuration, or after the
// notice closed and was configured anew, is dropped. GUI thread.

#include "ECModalPresentationViewController.h"
#include "QNLatestRequest.h"

#include <QImage>
#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QNButton;
class QTimer;

class ECActivityPreViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    using CompletionBlock = std::function<void(int action)>;
    // What the completion hears.
    static constexpr int kPictureTapped = 1;
    static constexpr int kClosed = 0;

    static ECActivityPreViewController *sharedECActivityPreViewController();
    // Closes the one instance when there is one (makes none).
    static void dismissSharedNoAnimated();
    // Configure the one instance for a still or an animated picture and return it (not shown).
    static ECActivityPreViewController *activityPreWithActivityUrl(const QString &url, CompletionBlock completionBlock);
    static ECActivityPreViewController *activityPreWithActivityGifUrl(const QString &url, CompletionBlock completionBlock);
    // An address without "http" anywhere gets "http:" in front ("//host/a.png" becomes http).
    static QString noticeAddress(const QString &given);

    // Presents over the key window's root page, at once; nothing while already up.
    void showNoAnimated();
    void dismissNoAnimated();

    QLabel *containerView() const { return m_containerView; }
    QLabel *gifImageView() const { return m_gifImageView; }
    QNButton *closeBtn() const { return m_closeBtn; }
    CompletionBlock completionBlock;

    void setActivityUrl(const QString &activityUrl);
    void setActivityGifUrl(const QString &activityGifUrl);
    // Sizes both picture views to screen width − 80 at the picture's ratio, shows the close
    // button and the picture; a null picture changes nothing.
    void reloadContainerView(const QImage &image);

    void closeAction();
    void containerTpAction();

    // The animated picture's frames and one loop's length (frames × 0.07 s).
    int gifFrameCount() const { return int(m_gifFrames.size()); }
    int gifLoopMs() const;

protected:
    void initData() override;
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    explicit ECActivityPreViewController(QWidget *parent = nullptr);
    void configure(CompletionBlock completionBlock);
    void addSubViews();
    void layoutViews();
    void showGifFrame();
    double screenWidth() const;

    QLabel *m_containerView = nullptr;
    QLabel *m_gifImageView = nullptr;
    QNButton *m_closeBtn = nullptr;
    QTimer *m_gifTimer = nullptr;
    QList<QImage> m_gifFrames;
    int m_gifIndex = 0;
    QSizeF m_pictureSize;
    QNLatestRequest m_requests;
    quint64 m_imageTicket = 0;
};
