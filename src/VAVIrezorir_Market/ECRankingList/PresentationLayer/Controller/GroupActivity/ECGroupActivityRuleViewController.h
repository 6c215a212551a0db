#pragma once
// The group leaderboard's rules: a sheet rising from the bottom of the window (0.7 of its
// height) with the title "活动规则", a close button and the rules picture, scrolled at full
// width. Kept by the page header for its whole life and shown again on every tap of the rules
// button; the picture follows each new page configuration. GUI thread.

#include "ECModalPresentationViewController.h"

#include <QImage>
#include <QString>

class PZImageView;
class QLabel;
class QPushButton;
class QScrollArea;

class ECGroupActivityRuleViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECGroupActivityRuleViewController(QWidget *parent = nullptr);

    // Starts loading the picture at `address` (nothing for an empty one).
    void setRuleImageUrlStr(const QString &address);

    QWidget *bgView();
    QScrollArea *contentScrollView();
    PZImageView *contentImageView();
    QPushButton *closeButton() const { return m_closeButton; }
    QLabel *titleLabel() const { return m_titleLabel; }

    void closeBtnAction();
    // Lays a loaded picture out at the sheet's width; an empty picture or one without width
    // leaves the sheet as it was.
    void reloadContenView(const QImage &image);

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSheet();

    QWidget *m_bgView = nullptr;
    QScrollArea *m_contentScrollView = nullptr;
    PZImageView *m_contentImageView = nullptr;
    QWidget *m_titleBar = nullptr;
    QLabel *m_titleLabel = nullptr;
    QPushButton *m_closeButton = nullptr;
    QImage m_image;
    quint64 m_ticket = 0;
};
