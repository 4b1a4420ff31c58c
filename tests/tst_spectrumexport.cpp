// The Spectrum window's stems and values in files and on the clipboard: what Copy Image and
// Export write while that window is the active one, and the SVG of the stems.

#include "ChartExport.h"
#include "CommandList.h"
#include "FileCommands.h"
#include "HarmonicPalette.h"
#include "PlotChart.h"
#include "Presets.h"
#include "SpectrumExport.h"
#include "SpectrumStems.h"
#include "SpectrumView.h"
#include "SpectrumWindow.h"
#include "SynthesisModel.h"
#include "WindowFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QImage>
#include <QSvgRenderer>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace {

QImage Rgb32(const QImage &Image)
{
    return Image.convertToFormat(QImage::Format_RGB32);
}

QByteArray FileBytes(const QString &Path)
{
    QFile File(Path);
    return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
}

QString ColourName(int K)
{
    return QColor(QRgb(HarmonicPalette::Colors[std::size_t(K)])).name();
}

} // namespace

class TstSpectrumExport : public QObject, private TWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    // A picture of the chart, or of the spectrum before the mask, where the stems belong.
    void exportWritesTheStems_data();
    void exportWritesTheStems();
    // Vectors, not a bitmap: the stems' colours as strokes and the labels as text.
    void svgHoldsTheStemsAsVectors();
    // The main window's Ctrl+C on a tool window would copy the chart nobody is looking at.
    void copyImageTakesTheActiveWindow();
    // The chart's types offered for the spectrum would write the chart instead.
    void exportDialogOffersTheSpectrumTypes();
    void unknownSuffixIsRefused();

private:
    TSpectrumWindow *OpenSpectrum();
    QString PathOf(const QString &Name) const { return FDir->filePath(Name); }

    std::unique_ptr<QTemporaryDir> FDir;
};

void TstSpectrumExport::init()
{
    FDir = std::make_unique<QTemporaryDir>();
    QVERIFY(FDir->isValid());
    BuildWindow();
    QVERIFY(ShowActive());
    FForm->Model()->RequestPositions(Presets[prSquare], QStringLiteral("Square"));
    FForm->Model()->RequestTerms(3);
}

void TstSpectrumExport::cleanup()
{
    DestroyWindow();
    FDir.reset();
}

TSpectrumWindow *TstSpectrumExport::OpenSpectrum()
{
    FForm->CommandList()->Find(QStringLiteral("SpectrumCommand"))->trigger();
    TSpectrumWindow *Spectrum = FForm->SpectrumWindow();
    // A tool window counts as active with its owner; the commands look for the window itself.
    if (Spectrum
        && QTest::qWaitFor([Spectrum] { return QApplication::activeWindow() == Spectrum; }))
        return Spectrum;
    return nullptr;
}

void TstSpectrumExport::exportWritesTheStems_data()
{
    QTest::addColumn<QString>("Name");
    QTest::newRow("png") << "stems.png";
    QTest::newRow("csv") << "stems.CSV";
}

void TstSpectrumExport::exportWritesTheStems()
{
    QFETCH(QString, Name);
    TSpectrumWindow *Spectrum = OpenSpectrum();
    QVERIFY(Spectrum);
    const QString Path = PathOf(Name);
    ExportSpectrum(*FForm->Model(), *Spectrum, Path);
    if (Name.endsWith(QLatin1String(".png"))) {
        const QImage Png(Path);
        QCOMPARE(Png.size(), Spectrum->View()->size());
        QCOMPARE(Rgb32(Png), Rgb32(Spectrum->SpectrumImage()));
    } else {
        // x5 and x7 are out of the sum, so out of the table.
        QCOMPARE(FileBytes(Path), WriteSpectrumCsv(FForm->Model()->MaskedPositions()));
        QVERIFY(FileBytes(Path).contains("\n5,0,0,0,\n"));
    }
}

void TstSpectrumExport::svgHoldsTheStemsAsVectors()
{
    FForm->Model()->RequestTerms(Synthesis::TermCount - 1);
    TSpectrumWindow *Spectrum = OpenSpectrum();
    QVERIFY(Spectrum);
    const QString Path = PathOf(QStringLiteral("stems.svg"));
    ExportSpectrum(*FForm->Model(), *Spectrum, Path);
    const QByteArray Svg = FileBytes(Path);
    QVERIFY(Svg.startsWith("<?xml"));
    QVERIFY2(!Svg.contains("<image"), "the stems are a bitmap");
    for (int K : { 1, 3, 5, 7 })
        QVERIFY2(Svg.contains(ColourName(K).toLatin1()), qPrintable(ColourName(K)));
    QVERIFY(Svg.contains("Amplitude"));
    QVERIFY(Svg.contains(Spectrum->View()->Description().toHtmlEscaped().toUtf8()));
    const QSvgRenderer Renderer(Svg);
    QVERIFY(Renderer.isValid());
    QCOMPARE(Renderer.viewBox(), QRect(QPoint(0, 0), Spectrum->View()->size()));
}

void TstSpectrumExport::copyImageTakesTheActiveWindow()
{
    TSpectrumWindow *Spectrum = OpenSpectrum();
    QVERIFY(Spectrum);
    Spectrum->View()->setFocus();
    QTest::keyClick(Spectrum->View(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(Rgb32(QGuiApplication::clipboard()->image()), Rgb32(Spectrum->SpectrumImage()));

    FForm->activateWindow();
    QTRY_COMPARE(QApplication::activeWindow(), FForm);
    FForm->CommandList()->Find(QStringLiteral("CopyImageCommand"))->trigger();
    QCOMPARE(
        Rgb32(QGuiApplication::clipboard()->image()), Rgb32(FForm->PlotChart1->grab().toImage()));
}

void TstSpectrumExport::exportDialogOffersTheSpectrumTypes()
{
    TSpectrumWindow *Spectrum = OpenSpectrum();
    QVERIFY(Spectrum);
    QStringList Offered;
    const QString Path = PathOf(QStringLiteral("chosen"));
    // The SVG type chosen and a name without a suffix typed: the type's suffix is added.
    QTimer Answer;
    connect(&Answer, &QTimer::timeout, this, [&] {
        auto *Dialog = qobject_cast<QFileDialog *>(QApplication::activeModalWidget());
        if (!Dialog)
            return;
        Offered = Dialog->nameFilters();
        Dialog->selectNameFilter(Offered.value(1));
        // A dialog leaves its name field alone while that has the focus.
        if (QWidget *Focus = Dialog->focusWidget())
            Focus->clearFocus();
        Dialog->selectFile(Path);
        // Else the next tick tries again, so nothing is written but where the test asked.
        if (Dialog->selectedFiles() != QStringList { Path })
            return;
        static_cast<QDialog *>(Dialog)->accept();
    });
    Answer.start(10);
    FForm->CommandList()->Find(QStringLiteral("ExportCommand"))->trigger();
    QCOMPARE(Offered.size(), 3);
    QVERIFY(Offered.at(0).endsWith(QLatin1String("(*.png)")));
    QVERIFY(Offered.at(1).endsWith(QLatin1String("(*.svg)")));
    QVERIFY(Offered.at(2).endsWith(QLatin1String("(*.csv)")));
    QVERIFY(FileBytes(Path + QLatin1String(".svg")).contains("<svg"));
}

void TstSpectrumExport::unknownSuffixIsRefused()
{
    TSpectrumWindow *Spectrum = OpenSpectrum();
    QVERIFY(Spectrum);
    const QString Path = PathOf(QStringLiteral("stems.pdf"));
    QString Error;
    try {
        ExportSpectrum(*FForm->Model(), *Spectrum, Path);
    } catch (const EExportError &Failure) {
        Error = QString::fromUtf8(Failure.what());
    }
    QCOMPARE(Error,
        QStringLiteral("%1: unknown type of spectrum file; use .png, .svg or .csv").arg(Path));
    QVERIFY(!QFile::exists(Path));
}

QTEST_MAIN(TstSpectrumExport)
#include "tst_spectrumexport.moc"
