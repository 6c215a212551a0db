#pragma once
// The typed entry of a scan-code-buy order's leave-the-store code ("手动核销"): the code field
// (regrouped in blocks of four as it is typed, at most 25 code characters, its scan button
// pushing a new scan page), "确定" (enabled while the field holds text) and the verification
// notes. "确定" or the keyboard's return key looks the code up without its spaces; the order
// found opens its verification page, a failed lookup shows the server's message in the
// one-button alert and the field takes the keyboard again. Pushed by class name (the scan
// page's "手动核销"). GUI thread; owned by its navigation stack.

#include "ECStoreContext.h"
#include "QNBaseViewController.h"

#include <QStringList>
#include <QVariantMap>
#include <optional>

#include <memory>

class ECEditGateTextField;
class ECSweepCodeBuyViewModel;
class QLabel;
class QNCommonCircularAffirmButton;
class QPushButton;

class ECSweepCodeBuyMacualController : public QNBaseViewController
{
    Q_OBJECT
public:
    // By name, the store of the moment; from the other sweep page, the store it was handed.
    struct Args
    {
        std::optional<ECStoreContext> store;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);
    // The store the page works for, handed by its opener (read at the module's entry).
    ECStoreContext store;

    Q_INVOKABLE explicit ECSweepCodeBuyMacualController(QWidget *parent = nullptr);
    ~ECSweepCodeBuyMacualController() override;

    ECSweepCodeBuyViewModel *viewModel();
    ECEditGateTextField *textField() const { return m_textField; }
    QNCommonCircularAffirmButton *searchBtn() const { return m_searchBtn; }
    QPushButton *scanBtn() const { return m_scanBtn; }
    QLabel *desTitle() const { return m_desTitle; }
    QLabel *desContent() const { return m_desContent; }

    // The field's question before every user edit: false when the page applied it itself (an
    // insertion, regrouped) or refused it.
    bool textField(qsizetype location, qsizetype length, const QString &replacement);
    // Looks up the field's code.
    void searchEvent();
    void scanEvent();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void placeViews();
    void updateSearchButton();

    std::unique_ptr<ECSweepCodeBuyViewModel> m_viewModel;
    ECEditGateTextField *m_textField = nullptr;
    QNCommonCircularAffirmButton *m_searchBtn = nullptr;
    QPushButton *m_scanBtn = nullptr;
    QLabel *m_desTitle = nullptr;
    QLabel *m_desContent = nullptr;
};
