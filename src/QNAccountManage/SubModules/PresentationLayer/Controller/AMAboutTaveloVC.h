#pragma once
// "关于": the product's logo and name, the installed version, "去评分", the report and
// customer-service lines (dialled on a tap of the number), the two agreements and a notice with
// the current year. GUI thread; owned by its navigation stack.

#include "QNBaseViewController.h"

#include <functional>

class PZButton;
class PZLabel;

class AMAboutTaveloVC : public QNBaseViewController
{
    Q_OBJECT
public:
    Q_INVOKABLE explicit AMAboutTaveloVC(QWidget *parent = nullptr);
    ~AMAboutTaveloVC() override;

    QWidget *topBgView() const { return m_topBgView; }
    QWidget *middleView() const { return m_middleView; }
    PZButton *serviceBtn() const { return m_serviceBtn; }
    PZButton *privacyBtn() const { return m_privacyBtn; }
    PZLabel *infoLabel() const { return m_infoLabel; }
    // The value button of row 0..3 (版本信息, 鼓励一下, 举报电话, 联系我们).
    PZButton *rowValueButton(int row) const { return m_rowValues.value(row); }
    QWidget *rowBottomLine(int row) const { return m_rowLines.value(row); }

    // The rating address: the cached version record's scoreUrl unless blank, else the build's,
    // percent-encoded as a query may hold it; empty when it is not http(s) or the store's.
    static QUrl scoreUrl();

protected:
    void viewDidLoad() override;
    void resizeEvent(QResizeEvent *event) override;

private:
    QWidget *itemViewWithTitle(const QString &title, const QString &subTitle, const QColor &subTitleColor,
                               const QString &image, bool hiddenBottomLine, std::function<void()> btnAction);
    void openAgreement(const QString &address);
    void layoutViews();

    QWidget *m_topBgView = nullptr;
    QWidget *m_middleView = nullptr;
    PZButton *m_serviceBtn = nullptr;
    PZLabel *m_yuLabel = nullptr;
    PZButton *m_privacyBtn = nullptr;
    PZLabel *m_infoLabel = nullptr;
    QList<PZButton *> m_rowValues;
    QList<QWidget *> m_rowLines;
};
