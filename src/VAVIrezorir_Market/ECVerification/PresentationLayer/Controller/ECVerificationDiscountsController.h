#pragma once
// The manual entry of a coupon code: the code field (grouped in blocks of four as it is typed),
// the check button at the bottom (lifted onto the on-screen keyboard), the scan button (hidden
// for coupon codes, verificationType 1) and the history button. A check the server accepts opens
// the confirmation with its rows; a refusal shows the server's message. Opened by the
// verification home, or by class name with "verificationType", "aggregation" (from the
// aggregated scan page: the scan page then takes this page's place) and "title".
// GUI thread; owned by its navigation stack or the verification home.

#include "QNBaseViewController.h"

#include <QPointer>
#include <QString>

#include <memory>

#include "ECEditGateTextField.h"
class ECVerificationHomeViewModel;
#include <QPushButton>
#include <QStringList>
#include <QVariantMap>
#include <optional>

class ECVerificationDiscountsController : public QNBaseViewController
{
    Q_OBJECT
    Q_PROPERTY(qint64 verificationType READ verificationType WRITE setVerificationType)
    Q_PROPERTY(bool aggregation READ aggregation WRITE setAggregation)
    Q_PROPERTY(QString title READ title WRITE setTitle)
public:
    // What the mediator, router and push entries may hand over by name, a field per key; a field
    // left empty keeps the page's own default.
    struct Args
    {
        std::optional<qint64> verificationType;
        std::optional<bool> aggregation;
        std::optional<QString> title;
    };
    static Args fromVariantMap(const QVariantMap &params, QStringList *taken = nullptr);
    Q_INVOKABLE QStringList handOffParameters(const QVariantMap &params);
    void setArgs(const Args &args);

    Q_INVOKABLE explicit ECVerificationDiscountsController(QWidget *parent = nullptr);
    ~ECVerificationDiscountsController() override;

    qint64 verificationType() const { return m_verificationType; }
    void setVerificationType(qint64 type);
    bool aggregation() const { return m_aggregation; }
    void setAggregation(bool on) { m_aggregation = on; }
    QString title() const { return m_title; }
    void setTitle(const QString &title);

    ECEditGateTextField *textField() const { return m_textField; }
    QPushButton *searchBtn() const { return m_searchBtn; }
    QPushButton *scanBtn() const { return m_scanBtn; }
    QPushButton *recordBtn() const { return m_recordBtn; }
    // Distance from the check button's bottom to the page's bottom.
    double searchBtnBottomConstraint() const { return m_searchBtnBottomConstraint; }
    ECVerificationHomeViewModel *viewModel();

    // The field's question before every user edit: false when the page applied it itself (an
    // insertion, regrouped) or refused it.
    bool textField(qsizetype location, qsizetype length, const QString &replacement);
    void searchEvent();
    void scanEvent();
    void recordEvent();
    // The on-screen keyboard covers `height` of the window's bottom (0: it went down); the check
    // button follows it in `duration` seconds.
    void keyboardHeightChanged(double height, double duration = 0);

protected:
    void viewDidLoad() override;
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void applyType();
    void updateSearchButton();
    void placeViews();

    qint64 m_verificationType = 0;
    bool m_aggregation = false;
    QString m_title;
    double m_searchBtnBottomConstraint = 0;
    QPointer<ECEditGateTextField> m_textField;
    QPointer<QPushButton> m_searchBtn;
    QPointer<QPushButton> m_scanBtn;
    QPointer<QPushButton> m_recordBtn;
    QPointer<QWidget> m_fieldBox;
    std::unique_ptr<ECVerificationHomeViewModel> m_viewModel;
};
