/*
 * Shows explanation texts over the key window until a tap outside the list. The showToController()
 * overloads that take a pointY go through showList(), which moves the layer into the window,
 * converts the texts, measures the rows and then places the table; tapAction() reverses the move.
 * The table asks back for row count, heights and cells, which are read from m_dataArray, so that
 * array must be set before a reload.
 */
#include "ECStatisticsDesMonostratumController.h"

#include "ECStatisticsDesMonostratumCell.h"
#include "PZIphoneAdaptation.h"
#include "QNMarkupLabel.h"
#include "QNImageAsset.h"
#include "QNScreen.h"
#include "UIAlertController_PZ.h"
#include "UIScreen_PZ.h"
#include "ECWorkbenchStatisticsStyle.h"

#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include "QNRoundedBox.h"

namespace {
// Matches the lower-case tags exactly. The face name put in here is what displayMarkup() later
// looks for to add real bold.
QString ecStatisticsDesBold(QString text)
{
    text.replace(QStringLiteral("<b>"), QStringLiteral("<font face='HelveticaNeue-CondensedBold'>"));
    text.replace(QStringLiteral("</b>"), QStringLiteral("</font>"));
    return text;
}

// The rows' lines are 5 points apart, in the measured height as on screen.
void ecStatisticsDesSpaced(QLabel *label)
{
    if (auto *markup = qobject_cast<QNMarkupLabel *>(label))
        markup->setLineSpacing(5);
}
} // namespace

ECStatisticsDesMonostratumController::ECStatisticsDesMonostratumController(QWidget *parent)
    : QNBaseViewController(parent)
{
    hide();
}

void ECStatisticsDesMonostratumController::viewDidLoad()
{
    QNBaseViewController::viewDidLoad();
    // The cover is painted, not filled: black at 0.1.
    setAutoFillBackground(false);
    // The getters create the table and the icon on first call; later code uses m_tableView and
    // m_icon directly and so needs this to have run.
    tableView()->setParent(this);
    icon()->setParent(this);
    m_tableView->show();
    m_icon->setVisible(false);
}

QNTableView *ECStatisticsDesMonostratumController::tableView()
{
    if (!m_tableView) {
        m_tableView = new QNTableView(QNTableView::Style::Plain);
        m_tableView->setDataSource(this);
        m_tableView->setDelegate(this);
        m_tableView->setFrameShape(QFrame::NoFrame);
        m_tableView->setAutoFillBackground(true);
        QPalette palette = m_tableView->palette();
        palette.setColor(QPalette::Window, Qt::white);
        palette.setColor(QPalette::Base, Qt::white);
        m_tableView->setPalette(palette);
        m_tableView->viewport()->setPalette(palette);
        m_tableView->viewport()->setAutoFillBackground(true);
    }
    return m_tableView;
}

QLabel *ECStatisticsDesMonostratumController::icon()
{
    if (!m_icon) {
        m_icon = new QLabel;
        m_icon->setScaledContents(true);
        m_icon->setPixmap(QPixmap::fromImage(QNImageAsset::imageNamed(QStringLiteral("EC_Desc_Triangle_Icon"))));
        m_icon->hide();
    }
    return m_icon;
}

// Returns false and changes nothing for an empty list, so the caller skips the triangle as well.
bool ECStatisticsDesMonostratumController::showList(const QStringList &dataList, double pointY)
{
    if (dataList.isEmpty())
        return false;
    loadViewIfNeeded();
    QWidget *window = UIAlertController_PZ::window();
    // The holder is noted on the first show only: in a repeated call while open, parentWidget() is
    // already the window.
    if (!m_shown) {
        m_owner = parentWidget();
        m_shown = true;
    }
    setParent(window);
    const double screenW = QNScreen::mainScreenWidth();
    const double screenH = QNScreen::mainScreenHeight();
    setGeometry(0, 0, int(screenW), int(screenH));
    QWidget::show();
    raise();
    QStringList rows;
    for (const QString &text : dataList)
        rows << ecStatisticsDesBold(text);
    m_dataArray = rows;
    // A provisional frame with the final width, so contentHeight() can be read before the real
    // height and position are known.
    m_tableView->setGeometry(15, 0, int(screenW) - 30, kMaxListHeight);
    m_tableView->reloadData();
    const double listHeight = std::min<double>(m_tableView->contentHeight() + 10, kMaxListHeight);
    const double statusHidden = PZIphoneAdaptation::isIPhoneX() ? 44 : 20;
    const double status = UIScreen_PZ::statusBarFrameHeight() > 0 ? UIScreen_PZ::statusBarFrameHeight() : statusHidden;
    // With pointY 100 and a status bar of 20, y is 100 + 20 + 44 + 10 = 174, and on a screen 667
    // high a list of 300 fits. With pointY 400, y would be 474 and the list would end at 774, so
    // it moves up to 367, or 34 higher where isIPhoneX() holds.
    double y = pointY + status + 44 + 10;
    if (y + listHeight > screenH)
        y = screenH - listHeight - (PZIphoneAdaptation::isIPhoneX() ? 34 : 0);
    m_tableView->setGeometry(15, int(std::lround(y)), int(screenW) - 30, int(std::lround(listHeight)));
    QNRoundedBox::apply(m_tableView, {8, QColor(), 0, QColor(), true});
    m_tableView->reloadData();
    return true;
}

void ECStatisticsDesMonostratumController::showToController(QWidget *, const QStringList &dataList, double pointY)
{
    showList(dataList, pointY);
}

void ECStatisticsDesMonostratumController::showToController(QWidget *, const QStringList &dataList, double pointY,
                                                            double pointX)
{
    if (!showList(dataList, pointY))
        return;
    // Needs the table's final top from showList(): starting 7 above it and 8 high, the triangle
    // overlaps the list by 1.
    m_icon->setGeometry(int(std::lround(pointX - 4)), m_tableView->y() - 7, 16, 8);
    m_icon->show();
    m_icon->raise();
}

void ECStatisticsDesMonostratumController::showToController(QWidget *, const QStringList &, const QPointF &)
{
}

void ECStatisticsDesMonostratumController::tapAction()
{
    if (!m_shown)
        return;
    m_shown = false;
    hide();
    // Back to the page that holds it; shown again on its next tap.
    setParent(m_owner);
}

void ECStatisticsDesMonostratumController::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    painter.fillRect(rect(), ECWorkbenchStatisticsStyle::sheetDimColor(qRound(0.1 * 255)));
}

void ECStatisticsDesMonostratumController::mouseReleaseEvent(QMouseEvent *event)
{
    // Accepted so the tap does not travel on to the window below the cover.
    event->accept();
    // Taps inside the list (which it leaves to its parent) keep the layer open.
    if (m_tableView->geometry().contains(event->position().toPoint()))
        return;
    tapAction();
}

int ECStatisticsDesMonostratumController::tableViewNumberOfRowsInSection(QNTableView *, int)
{
    return int(m_dataArray.size());
}

// Measures on a throwaway label with the same spacing and markup as the cell's own, so the
// measured lines match the drawn ones. The 10 equals the label's top offset: text 30 high gives a
// row of 40.
double ECStatisticsDesMonostratumController::tableViewHeightForRowAtIndexPath(QNTableView *, const QNIndexPath &indexPath)
{
    std::unique_ptr<QLabel> label(ECStatisticsDesMonostratumCell::textLabel());
    ecStatisticsDesSpaced(label.get());
    label->setText(ECStatisticsDesMonostratumCell::displayMarkup(m_dataArray.value(indexPath.row)));
    return ECStatisticsDesMonostratumCell::optimumHeight(label.get()) + 10;
}

QNTableViewCell *ECStatisticsDesMonostratumController::tableViewCellForRowAtIndexPath(QNTableView *tableView,
                                                                                      const QNIndexPath &indexPath)
{
    auto *cell = qobject_cast<ECStatisticsDesMonostratumCell *>(
        tableView->dequeueReusableCellWithIdentifier(QStringLiteral("ECStatisticsDesMonostratumCell")));
    if (!cell)
        cell = new ECStatisticsDesMonostratumCell;
    QLabel *label = cell->rtLabel();
    // Spacing and text must be set before optimumHeight() measures the label.
    ecStatisticsDesSpaced(label);
    label->setText(ECStatisticsDesMonostratumCell::displayMarkup(m_dataArray.value(indexPath.row)));
    label->resize(label->width(), ECStatisticsDesMonostratumCell::optimumHeight(label) + 5);
    return cell;
}

#include "moc_ECStatisticsDesMonostratumController.cpp"
