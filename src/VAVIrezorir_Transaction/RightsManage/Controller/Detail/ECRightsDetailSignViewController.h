#pragma once
// The after-sale flag page: the shared flag page that saves the case's flag and remark, tells
// its delegate (the detail page) the saved flag and pops; a refused save keeps the page with the
// user's choice. Opened by the detail page's flag button. GUI thread; owned by its stack.

#include "ECPublicDetailSignViewController.h"

#include <QString>

#include <memory>

class ECRightsDetailSignViewModel;

class ECRightsDetailSignViewController : public ECPublicDetailSignViewController
{
    Q_OBJECT
public:
    struct Args
    {
        qint64 rightsId = 0;
        qint64 orginSignIconId = 0;
        QString orginSignContentStr;
    };
    // Made, given the case and its flag, with `from` as its delegate, and pushed.
    static ECRightsDetailSignViewController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECRightsDetailSignViewController(QWidget *parent = nullptr);
    ~ECRightsDetailSignViewController() override;

    // The case and its save request, made on first read; the flag rules stay signViewModel()'s.
    ECRightsDetailSignViewModel *rightsSignViewModel();

    void requestWithSignIconId(qint64 iconId, const QString &signContent) override;

private:
    std::unique_ptr<ECRightsDetailSignViewModel> m_rightsSignViewModel;
};
