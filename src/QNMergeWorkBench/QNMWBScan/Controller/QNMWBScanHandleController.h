#pragma once
// The aggregated scan's manual entry: a code field with a search and a scan icon, and a
// "查询" button at the foot that is tappable only while the field holds text. The typed code is
// looked up with the scan type's key the camera page handed over, and its route opened; a
// failure keeps the text. The scan icon goes back to the camera. GUI thread.

#include "QNBaseViewController.h"
#include "QNMWBScanViewModel.h"

#include <QPointer>
#include <memory>
#include <QStringList>
#include <QVariantMap>

class QLabel;
class QLineEdit;
class QPushButton;

class QNMWBScanHandleController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(QString entryKey READ entryKey WRITE setEntryKey)
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    // The chosen scan type's key and title (none: the page's defaults).
    struct Args
    {
        QString entryKey;
        QString title;
    };
    static QNMWBScanHandleController *open(QWidget *from, const Args &args, bool animated = true);
    void setArgs(const Args &args);
    // The by-name openers' keys ("entryKey", "title"), read into Args; only those given are set.
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);

    Q_INVOKABLE explicit QNMWBScanHandleController(QWidget *parent = nullptr);
    ~QNMWBScanHandleController() override;

    QString entryKey() const { return m_entryKey; }
    void setEntryKey(const QString &entryKey) { m_entryKey = entryKey; }
    QString title() const { return windowTitle(); }
    void setTitle(const QString &title) { setWindowTitle(title); }

    QNMWBScanViewModel *viewModel();
    QWidget *textFieldBGView() const { return m_textFieldBGView; }
    QWidget *textFieldContainerView() const { return m_textFieldContainerView; }
    QLabel *searchImageView() const { return m_searchImageView; }
    QLineEdit *textField() const { return m_textField; }
    QLabel *scanImageView() const { return m_scanImageView; }
    QPushButton *bottomButton() const { return m_bottomButton; }

    void clickBGViewAction();
    void gotoScanAction();
    void textFieldTextDidChange();
    void searchAction();

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setUp();
    void placeSubviews();
    void styleBottomButton(bool enabled);

    QString m_entryKey;
    std::unique_ptr<QNMWBScanViewModel> m_viewModel;
    QWidget *m_textFieldBGView = nullptr;
    QWidget *m_textFieldContainerView = nullptr;
    QLabel *m_searchImageView = nullptr;
    QLineEdit *m_textField = nullptr;
    QLabel *m_scanImageView = nullptr;
    QPushButton *m_bottomButton = nullptr;
};
