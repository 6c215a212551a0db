#pragma once
// The first-run welcome pages: seven swipeable slides presenting the product, with "登录" and
// "快速注册" below them. They show at every start-up until the merchant taps one of the two
// buttons once; that tap stores "app_need_show_welcome" for good and hands the choice (0 sign in,
// 1 register) to the callback the scene switcher gave. The page hides the navigation bar.
// GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <QImage>
#include <QList>
#include <QStringList>

#include <functional>

class AMWelcomePageControl;
class QLabel;
class QNNavigationViewController;
class QPushButton;
class QScrollArea;

class AMWelcomeVC : public QNBaseViewController
{
    Q_OBJECT
public:
    // Receives the click type: 0 for "登录", 1 for "快速注册".
    using CallBlock = std::function<void(qint64 clickType)>;
    enum ClickType : qint64 { ClickTypeLogin = 0, ClickTypeRegist = 1 };

    static constexpr const char *NeedShowWelcomeKey = "app_need_show_welcome";
    static constexpr int kSlideCount = 7;
    static constexpr double kButtonHeight = 40;
    static constexpr double kButtonRadius = 20;

    // True while the merchant has not yet tapped either button on this device.
    static bool needShowWelcome();
    // A new page with `callBlock`, as the root of a new navigation stack (the caller owns it).
    static QNNavigationViewController *welcomeWithCallBlock(CallBlock callBlock);

    Q_INVOKABLE explicit AMWelcomeVC(QWidget *parent = nullptr);
    // Fills the three slide lists and keeps (a copy of) the callback.
    explicit AMWelcomeVC(CallBlock callBlock, QWidget *parent = nullptr);
    ~AMWelcomeVC() override;

    QStringList titleArray() const { return m_titleArray; }
    QStringList subTitleArray() const { return m_subTitleArray; }
    // Always seven entries; a picture the bundle lacks is a null image.
    // Decoded on request (the picture cache keeps them); the page itself decodes only the
    // slides it shows.
    QList<QImage> contentImageArray() const;
    CallBlock callBlock() const { return m_callBlock; }

    // Views (null until the page has loaded).
    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QScrollArea *scrollView() const { return m_scrollView; }
    AMWelcomePageControl *pageControl() const { return m_pageControl; }
    QPushButton *loginButton() const { return m_loginButton; }
    QPushButton *registButton() const { return m_registButton; }

    // The slide band came to rest: the slide under its offset becomes the current one, and the
    // dots, title and subtitle follow it.
    void scrollViewDidEndDecelerating();
    // Moves the band to slide `index` (clamped) and lets it come to rest there.
    void scrollToSlide(int index);
    int currentSlide() const { return m_currentSlide; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void fillArrays();
    void initUI();
    void layoutViews();
    // Gives the current slide, and `reach` slides on each side of it, their pictures.
    void showSlidePictures(int reach = 0);
    void loginAction();
    void registAction();
    double slideWidth() const;

    QStringList m_titleArray;
    QStringList m_subTitleArray;
    QStringList m_contentImageNames;
    CallBlock m_callBlock;
    int m_currentSlide = 0;

    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QScrollArea *m_scrollView = nullptr;
    QWidget *m_slideContent = nullptr;
    QList<QLabel *> m_slides;
    QList<QSize> m_slidePictureSizes; // the slide size each picture was scaled for
    AMWelcomePageControl *m_pageControl = nullptr;
    QPushButton *m_loginButton = nullptr;
    QPushButton *m_registButton = nullptr;

    // An ongoing drag on the band.
    bool m_dragging = false;
    double m_dragStartX = 0;
    int m_dragStartOffset = 0;
};
