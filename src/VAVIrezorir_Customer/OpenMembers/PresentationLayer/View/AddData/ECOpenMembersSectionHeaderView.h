#pragma once
// Heads one group section of the add-data form: the call to action "补充资料，立即激活" on top
// (over the first group only; the form decides) and a white band with the group's icon and
// name above a hairline. It only lays itself out; the form gives it 85 points. GUI thread;
// owned by the table that shows it.

#include <QString>
#include <QWidget>

class QLabel;

class ECOpenMembersSectionHeaderView : public QWidget
{
    Q_OBJECT
public:
    explicit ECOpenMembersSectionHeaderView(QWidget *parent = nullptr);

    QString titleStr() const { return m_titleStr; }
    // An empty name (null-like text included) hides the band, the title and the hairline.
    void setTitleStr(const QString &titleStr);
    bool addUserInfo() const { return m_addUserInfo; }
    void setAddUserInfo(bool addUserInfo);

    QLabel *addUserInfoLabel();
    QWidget *contentBgView();
    QLabel *iConView();
    QLabel *titleLabel();
    QWidget *line();

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    void layoutSubviews();

    QString m_titleStr;
    bool m_addUserInfo = true;
    QLabel *m_addUserInfoLabel = nullptr;
    QWidget *m_contentBgView = nullptr;
    QLabel *m_iConView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QWidget *m_line = nullptr;
};
