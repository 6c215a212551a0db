/*
 * Turns a JSON list of form fields into rows and shows them in a table that slides up over a
 * dimmed key window. The sheet is its table's data source and delegate, so cells and heights are
 * both worked out from the stored rows. Opening moves the widget from its opener into the key
 * window, and the end of the closing animation moves it back. The open flag changes as soon as an
 * opening or closing starts; the animation then drives the dimming and the table's position
 * together.
 */
#include "ECTSCustomMadeController.h"

#include "ECTSCustomMadeCell.h"
#include "ECTSCustomMadeImgCell.h"
#include "ECTSGoodsCombinationHeader.h"
#include "ECTSPhotoBrowser.h"
#include "ECTSPublicStyle.h"
#include "PZAnimationClock.h"
#include "QNCommonTool.h"

#include <QJsonObject>
#include <QPushButton>
#include <QVariantAnimation>

// Keeps the opener separately from the parent, because show() replaces the parent with the key
// window. The explicit hide keeps the sheet from appearing together with its opener.
ECTSCustomMadeController::ECTSCustomMadeController(QWidget *parent)
    : QNBaseViewController(parent), m_owner(parent)
{
    hide();
}

ECTSCustomMadeController::~ECTSCustomMadeController() = default;

// A non-empty "img" wins over "value" and gives style 1; otherwise the row is text, style 0. An
// entry that is not an object still gives a row, with empty name and text, so the result has as
// many rows as the input.
QList<QNCommonCellModelPtr> ECTSCustomMadeController::rowsFromCustomMadeData(const QJsonArray &data)
{
    QList<QNCommonCellModelPtr> rows;
    for (qsizetype i = 0; i < data.size(); ++i) {
        const QJsonObject field = data.at(i).toObject();
        auto row = std::make_shared<QNCommonCellModel>();
        row->setKey(field.value(QStringLiteral("name")).toString());
        const QString picture = field.value(QStringLiteral("img")).toString();
        if (!picture.isEmpty()) {
            row->value = picture;
            row->style = 1;
        } else {
            row->value = field.value(QStringLiteral("value")).toString();
            row->style = 0;
        }
        // With two entries this is true for index 0 (1 < 2) and false for index 1 (2 < 2).
        row->showUnderLine = i + 1 < data.size();
        rows.append(row);
    }
    return rows;
}

// Builds the table on first use, so it may be asked for before the view is loaded.
QNTableView *ECTSCustomMadeController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain, this);
        m_tableView->setObjectName(QStringLiteral("customMadeTable"));
        m_tableView->setSeparatorColor(Qt::transparent);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        QPalette pal = m_tableView->viewport()->palette();
        pal.setColor(QPalette::Base, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
        pal.setColor(QPalette::Window, ECTSPublicStyle::theme(ECTSPublicStyle::kMainWhiteId));
        m_tableView->viewport()->setPalette(pal);
        m_tableView->viewport()->setAutoFillBackground(true);
    }
    return m_tableView;
}

// Before the table exists the rows are just stored; show() reloads the table at each opening.
void ECTSCustomMadeController::setKeyValues(const QList<QNCommonCellModelPtr> &rows)
{
    m_keyValues = rows;
    if (m_tableView)
        m_tableView->reloadData();
}

void ECTSCustomMadeController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    m_couponsHeight = kSheetHeight;
    // Without the filled background the window colour set by setMask() would not be painted.
    setAutoFillBackground(true);
    setMask(kMaskAlpha);
    m_maskButton = new QPushButton(this);
    m_maskButton->setObjectName(QStringLiteral("customMadeMaskButton"));
    m_maskButton->setFlat(true);
    m_maskButton->setStyleSheet(QStringLiteral("QPushButton{background:transparent;border:none;}"));
    m_maskButton->setGeometry(rect());
    connect(m_maskButton, &QPushButton::clicked, this, [this] {
        if (m_isShow)
            closeSheet();
    });
    // The table may be older than the mask button, so it is raised above it; otherwise the
    // full-size button would cover the rows and take their taps.
    tableView()->raise();
}

void ECTSCustomMadeController::resizeEvent(QResizeEvent *event)
{
    QNBaseViewController::resizeEvent(event);
    if (m_maskButton)
        m_maskButton->setGeometry(rect());
    // While an animation exists its steps place the table, working from the current height. Both
    // view pointers are checked because a resize can come before the view is loaded.
    if (m_tableView && m_isShow && !m_animation)
        m_tableView->setGeometry(0, int(height() - m_couponsHeight), width(), int(m_couponsHeight));
}

// Turns a share of 0 to 1 into a rounded 0 to 255 alpha: 0.6 gives int(153.5) = 153.
void ECTSCustomMadeController::setMask(double alpha)
{
    QPalette pal = palette();
    pal.setColor(QPalette::Window, ECTSPublicStyle::sheetDimColor(qBound(0, int(alpha * 255 + 0.5), 255)));
    setPalette(pal);
}

void ECTSCustomMadeController::show()
{
    if (m_isShow)
        return;
    QWidget *window = QNCommonTool::keyWindow();
    if (!window)
        return;
    m_isShow = true;
    // Changing the parent hides a widget, so it must be shown again afterwards. The base class's
    // show is named explicitly below, as a plain show() would call this method again and return at
    // its guard.
    setParent(window);
    setGeometry(window->rect());
    loadViewIfNeeded();
    QWidget::show();
    raise();
    tableView()->show();
    tableView()->reloadData();
    animate(true);
}

void ECTSCustomMadeController::closeSheet()
{
    if (!m_isShow)
        return;
    // Cleared before the animation starts: a second tap then does nothing, and the finished
    // handler can tell whether the sheet was opened again.
    m_isShow = false;
    animate(false);
}

void ECTSCustomMadeController::animate(bool opening)
{
    // Stopping a running animation early does not emit finished, so an interrupted closing does
    // not hide the sheet that is now opening.
    if (m_animation)
        m_animation->stop();
    auto *animation = new QVariantAnimation(this);
    m_animation = animation;
    animation->setDuration(PZAnimationClock::milliseconds(kSheetSeconds));
    animation->setEasingCurve(PZAnimationClock::easeInOut());
    animation->setStartValue(opening ? 0.0 : 1.0);
    animation->setEndValue(opening ? 1.0 : 0.0);
    connect(animation, &QVariantAnimation::valueChanged, this, [this](const QVariant &value) {
        const double share = value.toDouble();
        setMask(kMaskAlpha * share);
        // The table keeps its full height and just its top moves: in a window 800 high, a share of
        // 0.5 puts it at 800 - 230 = 570, and a share of 1 at 340.
        tableView()->setGeometry(0, int(height() - m_couponsHeight * share), width(), int(m_couponsHeight));
    });
    connect(animation, &QVariantAnimation::finished, this, [this, opening] {
        setMask(opening ? kMaskAlpha : 0);
        tableView()->setGeometry(0, int(opening ? height() - m_couponsHeight : height()), width(), int(m_couponsHeight));
        // Leaves the window only when no new opening started meanwhile.
        if (!opening && !m_isShow) {
            QWidget::hide();
            setParent(m_owner);
        }
    });
    animation->start(QAbstractAnimation::DeleteWhenStopped);
}

void ECTSCustomMadeController::dispalyImage(const QString &url, QWidget *sourceView, qint64)
{
    // The list holds this one picture, so the start index is 0 whatever the row's index is.
    ECTSPhotoBrowser::showImages({url}, 0, sourceView);
}

int ECTSCustomMadeController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_keyValues.size());
}

QNTableViewCell *ECTSCustomMadeController::tableViewCellForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = path.row < m_keyValues.size() ? m_keyValues.at(path.row) : nullptr;
    // A row past the end of the list gets an empty text cell, and
    // tableViewHeightForRowAtIndexPath() gives it height 0.
    if (!row || row->style == 0) {
        auto *cell = new ECTSCustomMadeCell;
        if (row)
            cell->fill(*row);
        return cell;
    }
    auto *cell = new ECTSCustomMadeImgCell;
    cell->fill(*row);
    cell->index = path.row;
    QPointer<ECTSCustomMadeController> self(this);
    cell->btnAction = [self](const QNCommonCellModel &model, ECTSCustomMadeImgCell *source, qint64 index) {
        if (self)
            self->dispalyImage(model.value, source, index);
    };
    Q_UNUSED(table);
    return cell;
}

double ECTSCustomMadeController::tableViewHeightForRowAtIndexPath(QNTableView *table, const QNIndexPath &path)
{
    const QNCommonCellModelPtr row = path.row < m_keyValues.size() ? m_keyValues.at(path.row) : nullptr;
    if (!row)
        return 0;
    if (row->style == 1)
        return ECTSCustomMadeImgCell::kRowHeight;
    // Measured at the viewport's width, since the wrapping of the value decides how tall the row
    // is.
    return ECTSCustomMadeCell::heightForRow(*row, table->viewport()->width());
}

QWidget *ECTSCustomMadeController::tableViewViewForHeaderInSection(QNTableView *, int)
{
    auto *header = new ECTSGoodsCombinationHeader;
    header->setTitle(QStringLiteral("规格详情"));
    QPointer<ECTSCustomMadeController> self(this);
    header->closeAction = [self] {
        if (self)
            self->closeSheet();
    };
    return header;
}

#include "moc_ECTSCustomMadeController.cpp"
