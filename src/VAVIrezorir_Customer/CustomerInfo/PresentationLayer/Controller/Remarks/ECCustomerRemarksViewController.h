#pragma once
// The page "客户备注" of one customer: the remarks, newest first, in pages of 10 with pull to
// refresh and load more; each with a delete button (no confirmation); the input bar at the
// bottom that adds a remark with its text and up to 5 pictures. Pictures are uploaded first, in
// parallel; the remark is saved only when every picture arrived. An upload or a save that fails
// is reported and puts the text and pictures back into the bar, so nothing the user wrote is
// lost. Opened by class name with "queryWid" (its only declared parameter). Owns its view model
// and bar; completions are bound to the page. GUI thread.

#include "ECCustomerRemarksViewModel.h"
#include "ECTextInputView.h"
#include "QNBaseGeneralTableController.h"

#include <QImage>
#include <QList>
#include <QPointer>

#include <memory>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECCustomerRemarksViewController : public QNBaseGeneralTableController, public ECTextInputViewDelegate
{
    Q_OBJECT
    Q_PROPERTY(qint64 queryWid READ queryWid WRITE setQueryWid)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> queryWid;
    };
    static ECCustomerRemarksViewController *open(QWidget *from, const Args &args, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    static constexpr const char *kUploadName = "EC.jpg";
    // The loading indicator shows and hides this long after it is asked to.
    static constexpr int kLoadingDelayMs = 100;

    Q_INVOKABLE explicit ECCustomerRemarksViewController(int style = 0, QWidget *parent = nullptr);
    ~ECCustomerRemarksViewController() override;

    qint64 queryWid() const { return m_queryWid; }
    void setQueryWid(qint64 wid);
    ECCustomerRemarksViewModel *viewModel() override;
    ECTextInputView *textInputView();
    // The keyboard's current height (0 while it is down) and the view that dims the list above it.
    double keyBoradHeight() const { return m_keyBoradHeight; }
    QWidget *bgGrayView();

    // Input bar.
    void didSendText(const QString &text) override;
    void inputView(ECTextInputView *view, int buttonType, QPushButton *button, const QVariant &params) override;

    // Deletes the remark of that row's id.
    void deleteRemark(qint64 remarkId);

    int tableViewNumberOfRowsInSection(QNTableView *tableView, int section) override;
    QNTableViewCell *tableViewCellForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;
    double tableViewHeightForRowAtIndexPath(QNTableView *tableView, const QNIndexPath &indexPath) override;

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void addSubTableview() override {}

private:
    void saveRemark(const QString &text, const QList<QImage> &pictures);
    void failAdd(const QString &message, const QString &text, const QList<QImage> &pictures);
    void layoutPage();
    void initParams();
    void keyboardWillShow(double height);
    void keyboardWillHide();
    void showLoadingInMainThread();
    void hideLoadingInMainThread();

    qint64 m_queryWid = 0;
    std::unique_ptr<ECCustomerRemarksViewModel> m_viewModel;
    QPointer<ECTextInputView> m_textInputView;
    QPointer<QWidget> m_bgGrayView;
    double m_keyBoradHeight = 0;
};
