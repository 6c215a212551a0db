#pragma once
// The page on which a goods bar code is read with the camera or typed into the entry bar above
// the scanning frame. This page hands the code to its delegate (getScanCode(code, 2) for a
// scanned code, getSearchKey(text, 1) for a typed one, each only when the delegate has it)
// and closes; the counter-billing scanner overrides scanResultWithCode() and searchAction()
// with a lookup of its own. GUI thread; owned by its navigation stack.

#include "QNBaseScanController.h"

#include <QPointer>

class QLineEdit;
class QPushButton;

class ECScanGoodsCodeViewController : public QNBaseScanController
{
    Q_OBJECT
public:
    // The source types handed with the code.
    static constexpr qint64 kTypedCode = 1;
    static constexpr qint64 kScannedCode = 2;

    explicit ECScanGoodsCodeViewController(QWidget *parent = nullptr);

    // Not owned. It may offer, as invokable methods, getSearchKey(QString,qint64) and
    // getScanCode(QString,qint64); whatever it lacks is not called.
    QObject *codeDelegate() const { return m_codeDelegate; }
    void setCodeDelegate(QObject *delegate) { m_codeDelegate = delegate; }

    QWidget *searchView() const { return m_searchView; }
    // Null until the merchant starts typing.
    QLineEdit *searchTextField() const { return m_searchTextField; }
    QPushButton *searchButton() const { return m_searchButton; }
    // The button that fills the bar before typing starts (null afterwards).
    QPushButton *entryButton() const { return m_entryButton; }
    QRect scanRect() const { return scanFrameRect(); }

    virtual void scanResultWithCode(const QString &code);
    virtual void searchAction();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;
    void scanResultWithText(const QString &text) override;

private:
    void buildSearchView();
    void startTyping();
    void checkEmptyCode();
    void placeSearchView();
    void popPage();

    QPointer<QObject> m_codeDelegate;
    QWidget *m_searchView = nullptr;
    QPushButton *m_entryButton = nullptr;
    QLineEdit *m_searchTextField = nullptr;
    QPushButton *m_searchButton = nullptr;
};
