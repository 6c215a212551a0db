#pragma once
// The newcomer tutorial laid over the shopping guide's workbench the first time: full-screen
// pictures turned by tapping; the tap on the last one closes it and, half a second later, runs
// the end callback (not when the tutorial is gone by then, so its page keeps it as a child). It
// is shown once per installation: show() stores "newUser" under the user default "isNewUser"
// before presenting, and does nothing once that is stored. The blank area never closes it.
// Lifetime and thread as ECModalPresentationViewController.

#include "ECModalPresentationViewController.h"

#include <QImage>
#include <QStringList>

#include <functional>

class QLabel;

class ECNewbieTudorialView : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    static constexpr const char *kIsNewUserKey = "isNewUser";
    static constexpr const char *kShownValue = "newUser";
    static constexpr double kSlideSeconds = 0.25;
    static constexpr double kEndDelaySeconds = 0.5;

    explicit ECNewbieTudorialView(QWidget *parent = nullptr);

    QStringList contentImageArr() const { return m_contentImageArr; }
    // Stores the pictures, switches the blank area off and shows the first (two pictures or more).
    void setContentImageArr(const QStringList &names);
    QLabel *contentImageView() const { return m_contentImageView; }
    qint64 seltedIndex() const { return m_seltedIndex; }
    std::function<void()> newbieTudorialEndBlock() const { return m_newbieTudorialEndBlock; }
    void setNewbieTudorialEndBlock(std::function<void()> block) { m_newbieTudorialEndBlock = std::move(block); }

    // True while nothing (or a null-like text) is stored under "isNewUser"; read each time.
    static bool isNewUser();
    void show() override;
    // A tap on the picture.
    void turnPage();

protected:
    void viewDidLoad() override;
    void viewWillAppear() override;
    void viewWillDisappear() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void showImageNamed(const QString &name);
    void placePicture();

    QStringList m_contentImageArr;
    QLabel *m_contentImageView = nullptr;
    QImage m_image;
    qint64 m_seltedIndex = 0;
    double m_offsetY = 0; // the picture's transform: 0 in place
    std::function<void()> m_newbieTudorialEndBlock;
};
