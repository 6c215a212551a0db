#pragma once
// A navigation title with an optional subtitle and an optional arrow that points down, or up
// while the page's drop-down is open. A tap flips isDown and reports it; reset() turns the
// arrow down again; isBan disables taps and greys the subtitle. GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QLabel;

class ECNavTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECNavTitleView(QWidget *parent = nullptr);
    static ECNavTitleView *titleView(QWidget *parent = nullptr);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *subTitleLabel() const { return m_subTitleLabel; }
    QLabel *imageView() const { return m_imageView; }
    int imageViewWidthCon() const { return m_arrowWidth; }
    // The picture name the arrow shows now.
    QString arrowImageName() const { return m_arrowName; }

    QString title() const { return m_title; }
    void setTitle(const QString &title);
    QString subTitle() const { return m_subTitle; }
    void setSubTitle(const QString &subTitle);
    bool isShowArrow() const { return m_isShowArrow; }
    void setIsShowArrow(bool show);
    bool isDown() const { return m_isDown; }
    void setIsDown(bool down) { m_isDown = down; }
    void setSubTitleColor(const QString &hex);
    void setSubTitleFontSize(double size);
    void setIsBan(bool ban);
    void reset();
    std::function<void(bool isDown)> onClickAction;

    void onTapGestureAction();

    // The size it is made with: a bar that once had to squeeze it gives it this room back.
    QSize sizeHint() const override;

protected:
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void showArrow(const QString &name);
    void setSubTitleQColor(const QColor &color);
    void layoutParts();

    QLabel *m_titleLabel = nullptr;
    QLabel *m_subTitleLabel = nullptr;
    QLabel *m_imageView = nullptr;
    QString m_title;
    QString m_subTitle;
    QString m_arrowName;
    int m_arrowWidth = 15;
    bool m_isShowArrow = true;
    bool m_isDown = false;
    bool m_pressed = false;
};
