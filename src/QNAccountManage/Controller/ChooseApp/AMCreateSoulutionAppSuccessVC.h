#pragma once
// The page that ends a free-trial creation: tells the merchant the store exists, offers the
// web address where the set-up goes on (with a copy button) and enters the new store when the
// server says it can be used now, else closes. Pushed on the wizard's stack; GUI thread.

#include "AMSelAccountModel.h"
#include "QNBaseViewController.h"

class PZButton;
class QLabel;

class AMCreateSoulutionAppSuccessVC : public QNBaseViewController
{
    Q_OBJECT
public:
    explicit AMCreateSoulutionAppSuccessVC(const AMSelAccountModel &accountModel, QWidget *parent = nullptr);

    const AMSelAccountModel &accountModel() const { return m_accountModel; }

    // Refuses (with a toast) an account of a business line this application cannot open;
    // otherwise makes it the chosen account, which takes the application to its main scene.
    void enterStore();
    // Whether this application can open the record's business line.
    static bool isSelectLocalLife(const AMSelAccountModel &model);

    QLabel *titleLabel() const { return m_titleLabel; }
    QLabel *infoLabel() const { return m_infoLabel; }
    QLabel *linkLabel() const { return m_linkLabel; }
    PZButton *enterBtn() const { return m_enterBtn; }
    PZButton *copyBtn() const { return m_copyBtn; }

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    bool canEnterNow() const;
    void copyAddress();
    void layoutViews();

    AMSelAccountModel m_accountModel;
    QLabel *m_imageView = nullptr;
    QLabel *m_titleLabel = nullptr;
    QLabel *m_infoLabel = nullptr;
    PZButton *m_enterBtn = nullptr;
    QWidget *m_linkView = nullptr;
    QLabel *m_linkLabel = nullptr;
    PZButton *m_copyBtn = nullptr;
};
