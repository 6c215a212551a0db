/*
 * Turns a choice made on the base page into bytes for the printer. The action block receives a
 * type: 1 prints the receipt, 2 prints the label, and other values do nothing. The byte builders
 * are static and use no page state, so they can be called without a page or a printer. Both prints
 * end in send, which passes the bytes to the shared Bluetooth manager and shows the message that
 * comes back.
 */
#include "AMDeviceManagerVC.h"

#include "JWBluetoothManage.h"
#include "JWPrinter.h"

#include <QPointer>
#include <QStringEncoder>

AMDeviceManagerVC::AMDeviceManagerVC(QWidget *parent) : QNDeviceManagerVC(parent)
{
    setWindowTitle(QStringLiteral("设备管理"));
}

void AMDeviceManagerVC::viewDidLoad()
{
    QNDeviceManagerVC::viewDidLoad();
    // The block may be called after the page is gone, so it holds a QPointer and checks it before
    // acting.
    QPointer<AMDeviceManagerVC> self(this);
    setActionBlock([self](qint64 type) {
        if (!self)
            return;
        if (type == 1)
            self->printReceipt();
        else if (type == 2)
            self->printTag();
    });
}

// The printer object collects the content and getFinalData returns it as bytes, so the order of
// the append calls is the order on paper.
QByteArray AMDeviceManagerVC::receiptBytes()
{
    JWPrinter printer;
    const QString rule = QString(32, QLatin1Char('='));
    printer.appendText(QStringLiteral("智慧餐厅(长江路分店)"), 1);
    printer.appendText(QStringLiteral("客人单据"), 1);
    printer.appendText(rule, 1);
    printer.appendTitle(QStringLiteral("订单编号"), QStringLiteral("68811801110000001632"));
    printer.appendTitle(QStringLiteral("打印时间"), QStringLiteral("2018-01-11 12:02:20"));
    printer.appendLeftText(QStringLiteral("菜品名称"), QStringLiteral("数量"), QStringLiteral("小计"), true);
    printer.appendSeperatorLine();
    // Fixed sample texts with nothing calculated: the prices 29, 30, 29, 12, 1 and 7 add up to the
    // 108.0 printed as the total below, so a changed price needs that text changed too. A leading
    // space sets an extra under its dish. The narrow strings are read with fromUtf8, so they must
    // be compiled as UTF-8.
    const struct
    {
        const char *left, *middle, *right;
    } lines[] = {
        {"超值套餐", "x1", "￥29.0"}, {" -风味花生", "x1", " "}, {" -沙律牛排", "x1", " "}, {" -珍珠奶茶", "x1", " "},
        {"麻辣小龙虾", "x1", "￥30.0"}, {" -重辣", "", ""},       {"沙律牛排", "x1", "￥29.0"}, {"珍珠奶茶", "x1", "￥12.0"},
        {"餐巾纸", "x1", "￥1.0"},     {"餐盒费", " ", "￥7.0"},
    };
    for (const auto &line : lines)
        printer.appendLeftText(QString::fromUtf8(line.left), QString::fromUtf8(line.middle),
                               QString::fromUtf8(line.right), false);
    printer.appendSeperatorLine();
    // The minus signs are part of the texts and no sum is worked out from these lines.
    const struct
    {
        const char *title, *value;
    } sums[] = {
        {"配送费", "￥0.0"},       {"总计", "￥108.0"},     {"满减满折", "-￥49.0"}, {"会员折扣", "-￥2.34"},
        {"优惠券抵扣", "-￥5.0"}, {"积分抵扣", "-￥10.0"}, {"会员余额支付", "-￥40.96"},
    };
    for (const auto &sum : sums)
        printer.appendTitle(QString::fromUtf8(sum.title), QString::fromUtf8(sum.value));
    printer.appendSeperatorLine();
    printer.appendTitle(QStringLiteral("实付"), QStringLiteral("￥0.0"));
    // The empty title leaves only the note, in the place of a value under the amount.
    printer.appendTitle(QString(), QStringLiteral("(已支付)"));
    printer.appendText(rule, 1);
    printer.appendText(QStringLiteral("王先生 13800000000"), 1, 17);
    printer.appendText(QStringLiteral("江宁区  长江路  智慧园  8号"), 1, 17);
    printer.appendText(QStringLiteral("预计送达时间：尽快送达"), 1, 17);
    printer.appendText(QStringLiteral("备注：不要香菜"), 1, 17);
    return printer.getFinalData();
}

// The order matters: size, gap and the other settings come first, CLS empties the image buffer,
// TEXT and BAR draw into it, and PRINT puts it on the label. A TEXT or BAR placed before CLS would
// be wiped. The quotes around font names and texts belong to the commands.
QStringList AMDeviceManagerVC::tagLines()
{
    return {
        QStringLiteral("SIZE 40mm,30mm"),
        QStringLiteral("GAP 2,0"),
        QStringLiteral("DENSITY 4"),
        QStringLiteral("SPEED 1"),
        QStringLiteral("DIRECTION 0"),
        QStringLiteral("REFERENCE 0,0"),
        QStringLiteral("SET CUTTER OFF"),
        QStringLiteral("SET PEEL OFF"),
        QStringLiteral("SET TEAR ON"),
        QStringLiteral("SET KEY1 OFF"),
        QStringLiteral("SET DEBUG LABEL"),
        QStringLiteral("CLS"),
        QStringLiteral("TEXT 0,25,\"TSS24.BF2\",0,1,1,\"0001      堂食      1/6\""),
        QStringLiteral("BAR 0, 50, 300, 2"),
        QStringLiteral("TEXT 0,65,\"TSS24.BF2\",0,1,1,\"菜品名称（规格）\""),
        QStringLiteral("TEXT 0,100,\"TSS24.BF2\",0,1,1,\"温度/糖分/加料1/加料2/\""),
        QStringLiteral("TEXT 0,125,\"TSS24.BF2\",0,1,1,\"加料3/加料4/加料5/加料6/\""),
        QStringLiteral("TEXT 0,185,\"TSS24.BF2\",0,1,1,\"19-06-24 20:47 ￥10.10\""),
        QStringLiteral("TEXT 0,210,\"TSS24.BF2\",0,1,1,\"智慧餐厅（长江路店）\""),
        QStringLiteral("PRINT 1"),
        QStringLiteral("EOP"),
    };
}

// GB18030 keeps ASCII characters as single bytes, so the commands themselves are unchanged and
// only the Chinese text takes more bytes.
QByteArray AMDeviceManagerVC::tagBytes()
{
    QStringEncoder gb18030("GB18030");
    return gb18030.encode(tagLines().join(QLatin1Char('\n')));
}

void AMDeviceManagerVC::printReceipt()
{
    send(receiptBytes());
}

void AMDeviceManagerVC::printTag()
{
    send(tagBytes());
}

// The success flag is ignored and the message alone decides: a text is shown as a toast, an empty
// one stays silent. The answer may come after the page has closed, hence the QPointer.
void AMDeviceManagerVC::send(const QByteArray &bytes)
{
    QPointer<AMDeviceManagerVC> self(this);
    JWBluetoothManage::sharedInstance()->sendPrintData(bytes, [self](bool, const platform::BluetoothPeripheral &,
                                                                     const QString &message) {
        if (self && !message.isEmpty())
            self->makeToastWithMessage(message);
    });
}

#include "moc_AMDeviceManagerVC.cpp"
