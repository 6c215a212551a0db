#pragma once
// The editor card of one sub-environment header: key, value and description, "取消" and "保存".
// Shown over the controller it is given (the page's navigation stack), dimming it; a save
// writes the list under `listKey` (PZSubEnvChangeLists::saveEdited / saveAdded), closes and then
// runs `finishedBlock`; "取消" or a touch beside the card closes it without saving. GUI thread;
// deletes itself once closed.

#include "PZSubEnvChangeModel.h"

#include <QWidget>

#include <functional>

class QLabel;
class QLineEdit;
class QPushButton;

class PZSubEnvChangePopController : public QWidget
{
    Q_OBJECT
public:
    static PZSubEnvChangePopController *popWithListKey(const QString &listKey, const PZSubEnvChangeModelPtr &model,
                                                       const PZSubEnvChangeModelList &dataList,
                                                       std::function<void()> finishedBlock);
    static PZSubEnvChangePopController *popWithListKey(const QString &listKey, const PZSubEnvChangeModelList &dataList,
                                                       std::function<void()> finishedBlock);

    void showWithController(QWidget *controller);
    void dismiss(std::function<void()> completion);
    void cancelAction();
    void confirmAction();

    QWidget *popContainer() const { return m_popContainer; }
    QLineEdit *keyTextField() const { return m_keyTextField; }
    QLineEdit *valueTextField() const { return m_valueTextField; }
    QLineEdit *descTextField() const { return m_descTextField; }
    QPushButton *cancelButton() const { return m_cancelButton; }
    QPushButton *confirmButton() const { return m_confirmButton; }

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    PZSubEnvChangePopController();
    void buildViews();
    void placeCard();

    QString m_listKey;
    PZSubEnvChangeModelPtr m_model;
    PZSubEnvChangeModelList m_dataList;
    std::function<void()> m_finishedBlock;
    QWidget *m_popContainer = nullptr;
    QLineEdit *m_keyTextField = nullptr;
    QLineEdit *m_valueTextField = nullptr;
    QLineEdit *m_descTextField = nullptr;
    QPushButton *m_cancelButton = nullptr;
    QPushButton *m_confirmButton = nullptr;
    bool m_closing = false;

public:
    // The presentation's and the dismissal's cross-dissolve.
    static constexpr double kDissolveSeconds = 0.3;
    // The card's opacity now (1 once presented, falling while it is dismissed).
    double presentedOpacity() const;
};
