// The LaTeX form of the formula, as Copy Formula and the .tex export write it, compiled by
// pdflatex in a minimal document: every preset, both forms, with and without the terms mask.

#include "Formula.h"
#include "Presets.h"
#include "TermsMask.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

Q_DECLARE_METATYPE(TSliderPositions)
Q_DECLARE_METATYPE(TFormulaStyle)

class TstLatexFormula : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    // A command or character LaTeX does not know without a package stops the compile here.
    void compiles_data();
    void compiles();

private:
    QString FPdflatex;
};

void TstLatexFormula::initTestCase()
{
    FPdflatex = QStandardPaths::findExecutable(QStringLiteral("pdflatex"));
    if (FPdflatex.isEmpty()) {
        // A machine without TeX may skip it; the continuous integration may not.
        QVERIFY2(qgetenv("CI") != "true", "pdflatex is missing (package texlive-latex-base)");
        QSKIP("pdflatex is not installed (texlive-latex-base)");
    }
}

void TstLatexFormula::compiles_data()
{
    QTest::addColumn<TSliderPositions>("Positions");
    QTest::addColumn<TFormulaStyle>("Style");
    for (const TPresetRow &Row : PresetTable)
        for (const int Terms : { Synthesis::TermCount - 1, 3, 0 })
            for (const TFormulaStyle Style : { fsCosSin, fsAmplitudePhase })
                QTest::newRow(qPrintable(QStringLiteral("%1, up to x%2, %3")
                                             .arg(QLatin1String(Row.Name))
                                             .arg(Terms)
                                             .arg(Style == fsCosSin ? "cos sin" : "phase")))
                    << TermsMask::Masked(Row.Positions, Terms) << Style;
}

void TstLatexFormula::compiles()
{
    QFETCH(TSliderPositions, Positions);
    QFETCH(TFormulaStyle, Style);
    QTemporaryDir Dir;
    QVERIFY(Dir.isValid());
    const QString Formula = SumFormula(Positions, Style, fmLatex);
    {
        QFile Document(Dir.filePath(QStringLiteral("formula.tex")));
        QVERIFY(Document.open(QIODevice::WriteOnly));
        Document.write("\\documentclass{article}\n\\begin{document}\n" + Formula.toUtf8()
            + "\n\\end{document}\n");
    }
    QProcess Tex;
    Tex.setWorkingDirectory(Dir.path());
    // TeX's own caches and configuration stay in the test's folder too.
    QProcessEnvironment Environment = QProcessEnvironment::systemEnvironment();
    Environment.insert(QStringLiteral("HOME"), Dir.path());
    Environment.insert(QStringLiteral("TEXMFVAR"), Dir.filePath(QStringLiteral("texmf-var")));
    Environment.insert(QStringLiteral("TEXMFCONFIG"), Dir.filePath(QStringLiteral("texmf-config")));
    Tex.setProcessEnvironment(Environment);
    Tex.start(FPdflatex,
        { QStringLiteral("-interaction=nonstopmode"), QStringLiteral("-no-shell-escape"),
            QStringLiteral("-halt-on-error"), QStringLiteral("formula.tex") });
    QVERIFY(Tex.waitForFinished(120000));
    const QByteArray Output = Tex.readAllStandardOutput();
    QVERIFY2(Tex.exitStatus() == QProcess::NormalExit && Tex.exitCode() == 0,
        qPrintable(Formula + '\n' + QString::fromUtf8(Output.right(2000))));
    QVERIFY(QFileInfo(Dir.filePath(QStringLiteral("formula.pdf"))).size() > 0);
    // Nonstop mode goes on past a character the font lacks; the log says so.
    QFile Log(Dir.filePath(QStringLiteral("formula.log")));
    QVERIFY(Log.open(QIODevice::ReadOnly));
    const QByteArray LogText = Log.readAll();
    QVERIFY2(!LogText.contains("Missing character") && !LogText.contains("\n! "),
        LogText.right(2000).constData());
}

QTEST_MAIN(TstLatexFormula)
#include "tst_latexformula.moc"
