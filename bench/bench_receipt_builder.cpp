// A typical counter receipt: header, 40 rows of titles, goods columns and totals, and a QR code
// drawn as a picture (as the receipt flow prints the server's code). Target: at most 1 ms per
// receipt, so that printing several copies never stalls the page that asked.

#include "JWPrinter.h"

#include "QNBenchRatio.h"

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace {

QByteArray buildReceipt(const QImage &qrPicture)
{
    JWPrinter printer;
    printer.appendText(QStringLiteral("云端旗舰店"), 1, 0x11);
    printer.appendText(QStringLiteral("收银小票"), 1);
    printer.appendSeperatorLine();
    printer.appendTitle(QStringLiteral("订单编号："), QStringLiteral("E20261217000123456"));
    printer.appendTitle(QStringLiteral("下单时间："), QStringLiteral("2026-12-17 21:30:05"));
    printer.appendTitle(QStringLiteral("收银员："), QStringLiteral("张小明"));
    printer.appendSeperatorLine();
    printer.appendLeftText(QStringLiteral("商品"), QStringLiteral("数量"), QStringLiteral("金额"), true);
    for (int i = 0; i < 24; ++i)
        printer.appendLeftText(QStringLiteral("有机纯牛奶250ml装%1").arg(i), QStringLiteral("x2"),
                               QStringLiteral("￥12.80"), false);
    printer.appendSeperatorLine();
    printer.appendTitle(QStringLiteral("商品总额"), QStringLiteral("￥307.20"));
    printer.appendTitle(QStringLiteral("优惠"), QStringLiteral("-￥7.20"));
    printer.appendTitle(QStringLiteral("实付"), QStringLiteral("￥300.00"), 0x11);
    printer.appendTitle(QStringLiteral("支付方式"), QStringLiteral("微信支付"));
    printer.appendImage(qrPicture, 1, 250);
    printer.appendFooter(QString());
    return printer.getFinalData();
}

void BM_TypicalReceiptWithQrPicture(benchmark::State &state)
{
    const QImage qr = JWPrinterImage::qrCodeImageWithInfo(QStringLiteral("https://shop.example.com/o?id=E20261217000123456"),
                                                          QImage(), 250);
    for (auto _ : state) {
        QByteArray data = buildReceipt(qr);
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_TypicalReceiptWithQrPicture)->Unit(benchmark::kMicrosecond);

// The same with the QR picture drawn from its text inside the measured work.
void BM_TypicalReceiptDrawingItsQrCode(benchmark::State &state)
{
    for (auto _ : state) {
        QByteArray data = buildReceipt(JWPrinterImage::qrCodeImageWithInfo(
            QStringLiteral("https://shop.example.com/o?id=E20261217000123456"), QImage(), 250));
        benchmark::DoNotOptimize(data);
    }
}
BENCHMARK(BM_TypicalReceiptDrawingItsQrCode)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // An absolute target: milliseconds per receipt, in rounds of about 20 ms each.
    const QImage qr = JWPrinterImage::qrCodeImageWithInfo(QStringLiteral("https://shop.example.com/o?id=E20261217000123456"),
                                                          QImage(), 250);
    const auto receipt = [&] { benchmark::DoNotOptimize(buildReceipt(qr)); };
    const int calls = qnbench::callsPerRound(receipt);
    std::vector<double> milliseconds;
    for (int round = 0; round < 21; ++round)
        milliseconds.push_back(qnbench::secondsPerCall(calls, receipt) * 1000);
    qnbench::printRatio("receipt with a QR picture, ms", milliseconds, "<=", 1);
    return 0;
}
