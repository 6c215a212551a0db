#pragma once
// One permission's detail: its picture, whether the app may use it, what it is used for and a
// button to the platform's settings page for the app. Shows the state it was opened with and
// never reads the permission again; an index outside the seven permissions leaves the title,
// text and picture empty. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

class PZButton;
class PZImageView;
class PZLabel;
class QNMarkupLabel;

class AMSystemAuthoritDetailVC : public QNBaseViewController
{
    Q_OBJECT
public:
    AMSystemAuthoritDetailVC(qint64 systemAuthoritType, bool allow, QWidget *parent = nullptr);

    qint64 systemAuthoritType() const { return m_systemAuthoritType; }
    bool allow() const { return m_allow; }
    PZImageView *authorizationIcon() const { return m_authorizationIcon; }
    PZLabel *authorizationTitleLabel() const { return m_authorizationTitleLabel; }
    QNMarkupLabel *authorizationInfoLabel() const { return m_authorizationInfoLabel; }
    QWidget *topBgView() const { return m_topBgView; }
    PZButton *goToAppSystemSettingBtn() const { return m_goToAppSystemSettingBtn; }
    QString pictureName() const { return m_pictureName; }

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void initUI();
    void actions();
    void layoutViews();

    qint64 m_systemAuthoritType = 0;
    bool m_allow = false;
    QString m_pictureName;
    PZImageView *m_authorizationIcon = nullptr;
    PZLabel *m_authorizationTitleLabel = nullptr;
    QNMarkupLabel *m_authorizationInfoLabel = nullptr;
    QWidget *m_topBgView = nullptr;
    PZButton *m_goToAppSystemSettingBtn = nullptr;
};
