#include "ECPrescriptionsListFooterView.h"

#include "ECPrescriptionsStyle.h"
#include "QNGeneralButtonsView.h"

#include <QLabel>

namespace {
// The bar's look taken from the models (type 4).
constexpr qint64 kPLFVOwnColours = 4;
constexpr qint64 kPLFVBarStyle = 1;
} // namespace

ECPrescriptionsListFooterView::ECPrescriptionsListFooterView(QWidget *parent) : QWidget(parent)
{
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId));
    setPalette(pal);
    // The layout declares these; the list leaves them empty and out of sight.
    m_serverStore = new QLabel(this);
    m_cellpayStylelabel = new QLabel(this);
    m_cellPricelabel = new QLabel(this);
    for (QLabel *label : {m_serverStore, m_cellpayStylelabel, m_cellPricelabel})
        label->hide();
    m_opButtonBGView = new QWidget(this);
    m_opButtonBGView->setObjectName(QStringLiteral("opButtonBGView"));
    m_opButtonBGViewTopCon = ECPrescriptionsStyle::kFooterButtonsTop;
}

ECPrescriptionsListFooterView *ECPrescriptionsListFooterView::xibView() { return new ECPrescriptionsListFooterView; }

void ECPrescriptionsListFooterView::setDelegate(ECPrescriptionsListFooterViewDelegate *delegate, QObject *delegateObject)
{
    m_delegate = delegate;
    m_delegateObject = delegateObject;
    m_delegateTracked = delegateObject != nullptr;
}

ECPrescriptionsListFooterViewDelegate *ECPrescriptionsListFooterView::delegate() const
{
    if (m_delegateTracked && m_delegateObject.isNull())
        return nullptr;
    return m_delegate;
}

void ECPrescriptionsListFooterView::setOrderModel(const ECPrescriptionsModelPtr &form)
{
    m_orderModel = form;
    buildButtons();
    layoutParts();
}

void ECPrescriptionsListFooterView::buildButtons()
{
    delete m_buttonsView;
    m_buttonsView = nullptr;
    if (!m_orderModel || m_orderModel->operationList().isEmpty())
        return;
    const QList<ECOrderOpListModel> &operations = m_orderModel->operationList();
    const QColor main = ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainOneId);
    const QColor white = ECPrescriptionsStyle::theme(ECPrescriptionsStyle::kMainWhiteId);
    QList<QNGeneralButtonsModel> models;
    models.reserve(operations.size());
    for (qsizetype i = 0; i < operations.size(); ++i) {
        QNGeneralButtonsModel model;
        model.generalButtonType = kPLFVOwnColours;
        model.title = operations.at(i).name;
        model.titleColor = main;
        model.boderColor = main;
        model.backgroundColor = white;
        // The operation's place in the form's list: the tapped button or "更多" entry names
        // the very operation it shows, whatever order the bar lays them out in.
        model.operationType = QString::number(i);
        models.append(model);
    }
    m_buttonsView = new QNGeneralButtonsView(QRect(0, 0, m_opButtonBGView->width(), m_opButtonBGView->height()),
                                             kPLFVBarStyle, models, m_opButtonBGView);
    m_buttonsView->setObjectName(QStringLiteral("footerButtonsView"));
    const ECPrescriptionsModelPtr form = m_orderModel;
    QPointer<ECPrescriptionsListFooterView> self(this);
    m_buttonsView->setActionBlock([self, form](qint64, const QNGeneralButtonsModel &tapped) {
        if (!self || !form)
            return;
        bool ok = false;
        const qsizetype position = tapped.operationType.toLongLong(&ok);
        const QList<ECOrderOpListModel> &ops = form->operationList();
        if (!ok || position < 0 || position >= ops.size())
            return;
        const ECOrderOpListModel operation = ops.at(position);
        if (ECPrescriptionsListFooterViewDelegate *target = self->delegate())
            target->clickFooterView(self, form, self->section, operation);
    });
    m_buttonsView->show();
}

void ECPrescriptionsListFooterView::resizeEvent(QResizeEvent *event)
{
    QWidget::resizeEvent(event);
    layoutParts();
}

void ECPrescriptionsListFooterView::layoutParts()
{
    const int top = qRound(m_opButtonBGViewTopCon);
    m_opButtonBGView->setGeometry(0, top, width(), qMax(0, height() - top));
    if (m_buttonsView)
        m_buttonsView->setGeometry(0, 0, m_opButtonBGView->width(), m_opButtonBGView->height());
}
