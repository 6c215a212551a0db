#pragma once
// The workbench's help guide: one tall picture at the screen's width that scrolls vertically.
// Opened from the guide workbench's help row. GUI thread; owned by its stack.

#include "QNBaseViewController.h"

class QLabel;
class QScrollArea;

class ECNewManualViewController : public QNBaseViewController
{
    Q_OBJECT
public:
    static constexpr const char *kManualImage = "ECGuide_WB_New_Manual";
    struct Args
    {
    };
    static ECNewManualViewController *open(QWidget *from, const Args &args = {}, bool animated = true);
    void setArgs(const Args &) {}


    Q_INVOKABLE explicit ECNewManualViewController(QWidget *parent = nullptr);

    // The picture's height at the screen's width; 0 when the picture is missing or has no width.
    double imgContentHeight() const;
    // The same for any picture size and screen width.
    static double contentHeightForImageSize(const QSizeF &imageSize, double screenWidth);

    QScrollArea *scrollView();
    QLabel *imageView();

protected:
    void viewDidLoad() override;

private:
    QScrollArea *m_scrollView = nullptr;
    QLabel *m_imageView = nullptr;
};
