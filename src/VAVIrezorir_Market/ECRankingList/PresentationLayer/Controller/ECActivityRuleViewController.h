#pragma once
// The rules of a ranking activity as a bottom sheet over the detail page: a white panel with a
// 50-point header ("活动规则" and a close button) over the rules text, which scrolls once the
// panel reaches 7/10 of the screen. The text is plain text handed in whole (the detail's
// ruleDesc); the sheet neither fetches nor parses it. The view loads in the constructor, so the
// panel exists before the host first sets the text. The detail page keeps one sheet for its
// life (it is its parent) and shows it on each tap of its rules tab; closed by the close button
// or a tap beside the panel. GUI thread.

#include "ECModalPresentationViewController.h"

#include <QString>

class QLabel;
class QNButton;
class QScrollArea;

class ECActivityRuleViewController : public ECModalPresentationViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit ECActivityRuleViewController(QWidget *parent = nullptr);

    QString contentStr() const { return m_contentStr; }
    // Stores the text, measures it and sizes the panel; a null or empty text gives the smallest
    // panel.
    void setContentStr(const QString &contentStr);

    QWidget *bgView() const { return m_bgView; }
    QScrollArea *contentScrollView() const { return m_contentScrollView; }
    QLabel *contentLabel() const { return m_contentLabel; }
    QNButton *closeButton() const { return m_closeButton; }
    QLabel *titleLabel() const { return m_titleLabel; }

    void closeBtnAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *headerView();
    void layoutPanel();

    QString m_contentStr;
    QWidget *m_bgView = nullptr;
    QWidget *m_headerView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QNButton *m_closeButton = nullptr;
    QScrollArea *m_contentScrollView = nullptr;
    QLabel *m_contentLabel = nullptr;
};
