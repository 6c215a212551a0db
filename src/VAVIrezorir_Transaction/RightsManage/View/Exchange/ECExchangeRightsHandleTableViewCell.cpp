/*
 * Shows one exchange as a status strip, a goods block and an optional button bar, stacked from the
 * top. dataFill stores the model, refills the fixed views and replaces the bar, then layoutViews
 * places everything from the bar space it has just set. A button tap travels from the bar through
 * the base class's guarded handler to buttonActionWithOperationType, which sends it up the
 * responder chain with the cell and the list's status.
 */
#include "ECExchangeRightsHandleTableViewCell.h"

#include "ECExchangeRightsStyle.h"
#include "PZImageView.h"
#include "QNGeneralButtonsView.h"
#include "UIResponder_Callback.h"

#include <QLabel>

ECExchangeRightsHandleTableViewCell::ECExchangeRightsHandleTableViewCell(CellStyle style, const QString &reuseIdentifier,
                                                                         QWidget *parent)
    : ECRightsRowCell(style, reuseIdentifier, parent)
{
    buildViews();
}

ECExchangeRightsHandleTableViewCell::~ECExchangeRightsHandleTableViewCell() = default;

ECExchangeRightsHandleTableViewCell *ECExchangeRightsHandleTableViewCell::cellFromTableView(QNTableView *tableView)
{
    return QNBaseTableViewCell::cellFromTableView<ECExchangeRightsHandleTableViewCell>(tableView);
}

void ECExchangeRightsHandleTableViewCell::buildViews()
{
    setShowsSeparator(false);
    QWidget *content = contentView();
    // The cell and its content share the spacer colour, so the uncovered 10 points above the white
    // status strip look like a gap between rows.
    QNStylePalette::setBackground(this, ECExchangeRightsStyle::hex(ECExchangeRightsStyle::kSpacerHex), {QPalette::Button});
    QNStylePalette::setBackground(content, ECExchangeRightsStyle::hex(ECExchangeRightsStyle::kSpacerHex), {QPalette::Button});

    m_rightsStyleLabel = ECExchangeRightsCellLabel(content, ECExchangeRightsStyle::kTitleHex, ECExchangeRightsStyle::kStatusFontSize);
    m_rightsStyleLabel->setObjectName(QStringLiteral("rightsStyleLabel"));
    m_rightsStyleLabel->setAutoFillBackground(true);
    QNStylePalette::setBackground(m_rightsStyleLabel, Qt::white, {QPalette::Button});
    m_rightsStyleLabel->setContentsMargins(ECExchangeRightsStyle::kSide, 0, ECExchangeRightsStyle::kSide, 0);

    m_goods.build(content);
    m_goods.imageView->setObjectName(QStringLiteral("rightsImageView"));

    m_bottomView = new QWidget(content);
    m_bottomView->setObjectName(QStringLiteral("bottomView"));
    // Stays hidden until dataFill finds operations to offer.
    m_bottomView->hide();
    layoutViews();
}

void ECExchangeRightsHandleTableViewCell::dataFill(const QNBaseModelPtr &model)
{
    // An unchecked cast: the model must be an ECExchangeRightsModel or null. Null clears
    // m_rightsModel, and the row is drawn from an empty model.
    m_rightsModel = std::static_pointer_cast<ECExchangeRightsModel>(model);
    const ECExchangeRightsModel empty;
    const ECExchangeRightsModel &row = m_rightsModel ? *m_rightsModel : empty;
    m_rightsStyleLabel->setText(row.exchangeStatusName);
    m_goods.fill(row.goodModel);

    // The bar is made anew for each exchange shown: the row is reused.
    delete m_buttonsView;
    // The QPointer turned null when the bar was deleted, so with no operations the layout below
    // finds no bar to place.
    const QList<ECRightsOperationModel> operations = row.operationList();
    if (operations.isEmpty()) {
        m_bottomView->hide();
        // Takes back the space an earlier exchange's bar used, since the row may be reused.
        m_goodsViewBottomCons = 0;
        layoutViews();
        return;
    }
    m_bottomView->show();
    m_goodsViewBottomCons = ECExchangeRightsStyle::kBarSpace;
    // Capturing this directly relies on makeOperationsBar, which checks that the row still exists
    // before calling the handler.
    m_buttonsView = makeOperationsBar(operations, m_bottomView,
                                      [this](qint64 operationType) { buttonActionWithOperationType(operationType); });
    m_buttonsView->setObjectName(QStringLiteral("exchangeButtonsView"));
    // Qt does not show a child added to an already visible parent by itself, so the new bar needs
    // its own show.
    m_buttonsView->show();
    layoutViews();
}

void ECExchangeRightsHandleTableViewCell::buttonActionWithOperationType(qint64 operationType)
{
    // "operationType" names the kind of request, while "buttonOperationType" holds the number of
    // the tapped operation. The cell travels as a QObject pointer, so the receiver has to cast it
    // back to reach rightsModel.
    const QVariantMap params{{QStringLiteral("operationType"), QStringLiteral("cellOperationAction")},
                             {QStringLiteral("buttonOperationType"), operationType},
                             {QStringLiteral("cell"), QVariant::fromValue<QObject *>(this)},
                             {QStringLiteral("status"), status}};
    UIResponder_Callback::performOperationWithCallbackControllers(
        this, {QStringLiteral("ECExchangeRightsListViewController")}, params);
}

void ECExchangeRightsHandleTableViewCell::resizeEvent(QResizeEvent *event)
{
    ECRightsRowCell::resizeEvent(event);
    layoutViews();
}

void ECExchangeRightsHandleTableViewCell::layoutViews()
{
    using namespace ECExchangeRightsStyle;
    const int w = qMax(width(), 200);
    // The status strip spans 10 to 50, the goods 50 to 150, and the bar 150 to 200 when there is
    // one. The base class's dead zone of 20 thus covers the gap and the top 10 points of the
    // strip.
    const int statusTop = kRowGap;
    m_rightsStyleLabel->setGeometry(0, statusTop, w, kStatusHeight);
    const int goodsTop = statusTop + kStatusHeight;
    m_goods.layout(w, goodsTop);
    const int barTop = goodsTop + kGoodsHeight;
    m_bottomView->setGeometry(0, barTop, w, qMax(0, m_goodsViewBottomCons));
    // The bar is a child of m_bottomView, so it takes that view's own rect, which starts at 0,0,
    // and not its geometry in the row.
    if (m_buttonsView)
        m_buttonsView->setGeometry(m_bottomView->rect());
}

#include "moc_ECExchangeRightsHandleTableViewCell.cpp"
