#pragma once
// A navigation title with a down arrow at its right; a tap is reported, the arrow never turns.
// GUI thread; owned by its page.

#include <QWidget>

#include <functional>

class QPushButton;

class ECNavSingleTitleView : public QWidget
{
    Q_OBJECT
public:
    explicit ECNavSingleTitleView(QWidget *parent = nullptr);
    static ECNavSingleTitleView *titleView(QWidget *parent = nullptr);

    QPushButton *titleBtn() const { return m_titleBtn; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);
    std::function<void()> onClickTitleBlock;

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    QPushButton *m_titleBtn = nullptr;
    QString m_title;
};
