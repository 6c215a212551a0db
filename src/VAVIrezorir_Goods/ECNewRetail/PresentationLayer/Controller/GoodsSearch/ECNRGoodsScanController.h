#pragma once
// "搜索商品" by camera: reads a goods bar code and hands it to the search page that pushed it
// (`searchController`, held weakly; gone: the code goes nowhere), then goes back to it. An empty
// read says "扫描内容为空" and keeps reading. Like every scan page it leaves the stack once off
// screen. GUI thread; owned by its navigation stack.

#include "QNBaseScanController.h"

#include <QPointer>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECNRGoodsSearchController;

class ECNRGoodsScanController : public QNBaseScanController
{
    Q_OBJECT
    Q_PROPERTY(QObject *searchController READ searchControllerObject WRITE setSearchControllerObject)

public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<QObject *> searchController;
    };
    static ECNRGoodsScanController *open(QWidget *from, const Args &args = {}, bool animated = true);
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECNRGoodsScanController(QWidget *parent = nullptr);

    ECNRGoodsSearchController *searchController() const { return m_searchController; }
    void setSearchController(ECNRGoodsSearchController *controller) { m_searchController = controller; }

    void scanResultWithCode(const QString &code);

protected:
    void viewDidLoad() override;
    void scanResultWithText(const QString &text) override;

private:
    QObject *searchControllerObject() const;
    void setSearchControllerObject(QObject *controller);

    QPointer<ECNRGoodsSearchController> m_searchController;
    bool m_handed = false;
};
