/*
 * Drives the main window's show-values command and checks the slider numbers it puts up, by text,
 * by pixels and by geometry. Each test row runs against a window built in init() and torn down in
 * cleanup(), so the command starts from its initial state every time. The tests reach the action
 * and the values object by searching the form, and trigger() works as a toggle, so the count of
 * triggers decides whether the numbers are up.
 */
#include "ScrollBar.h"
#include "SliderValues.h"
#include "WindowFixture.h"
#include "umainfrm.h"

#include <QAction>
#include <QFontMetrics>
#include <QLabel>
#include <QLocale>
#include <QTest>

class TstSliderValues : public QObject, public TWindowFixture
{
    Q_OBJECT

private slots:
    void init() { BuildWindow(); }
    void cleanup()
    {
        DestroyWindow();
        // The default locale is process-wide, so a row that sets another one would otherwise carry
        // it into the next window.
        QLocale::setDefault(QLocale::c());
    }

    // Each number is its slider's position, in the reader's locale, also after changes made
    // while the values were hidden.
    void valuesFollowTheSliders_data();
    void valuesFollowTheSliders();
    // Off, the window paints as at a fresh start; on, the numbers and row names are there.
    void offPaintsTheFreshWindow();
    // The numbers and names sit in free space: they cover no control and fit their room.
    void valuesCoverNoControl();

private:
    // Searched for on every call, because a stored pointer would dangle once the next row rebuilds
    // the window.
    QAction *ShowValues() const
    {
        return FForm->findChild<QAction *>(QStringLiteral("ShowValuesCommand"));
    }
    TSliderValues *Values() const { return FForm->findChild<TSliderValues *>(); }
};

void TstSliderValues::valuesFollowTheSliders_data()
{
    QTest::addColumn<QString>("Locale");
    QTest::addColumn<int>("Slider");
    QTest::addColumn<int>("Position");
    QTest::addColumn<QString>("Shown");
    QTest::newRow("x0 real, lowest") << QStringLiteral("C") << 0 << -100 << QStringLiteral("-100");
    QTest::newRow("x7 real") << QStringLiteral("en_GB") << 7 << 42 << QStringLiteral("42");
    QTest::newRow("x3 imaginary") << QStringLiteral("C") << 11 << 100 << QStringLiteral("100");
    QTest::newRow("Eastern Arabic digits")
        << QStringLiteral("ar_EG") << 9 << 42 << QStringLiteral("\u0664\u0662");
}

void TstSliderValues::valuesFollowTheSliders()
{
    QFETCH(QString, Locale);
    QFETCH(int, Slider);
    QFETCH(int, Position);
    QFETCH(QString, Shown);
    // Set after init() has built the window, so the numbers must pick up the locale later than
    // construction.
    QLocale::setDefault(QLocale(Locale));
    // Sliders are numbered row by row: with eight terms to a row, slider 11 is row 1, column 3,
    // and its widget is ScrollBar12.
    const int Row = Slider / int(Synthesis::TermCount);
    const int Column = Slider % int(Synthesis::TermCount);
    TScrollBar *Bar = FForm->findChild<TScrollBar *>(QStringLiteral("ScrollBar%1").arg(Slider + 1));
    QVERIFY(Bar);

    // Half the position, such as 21 for 42, is set while hidden; the full one below then has to
    // arrive as a live update.
    Bar->setValue(Position / 2);
    ShowValues()->trigger();
    QVERIFY(Values()->Shown());
    QCOMPARE(
        Values()->ValueRow(Row)->Values().value(Column), QLocale(Locale).toString(Position / 2));
    Bar->setValue(Position);
    QCOMPARE(Values()->ValueRow(Row)->Values().value(Column), Shown);

    ShowValues()->trigger();
    Bar->setValue(0);
    ShowValues()->trigger();
    QCOMPARE(Values()->ValueRow(Row)->Values().value(Column), QLocale(Locale).toString(0));
}

void TstSliderValues::offPaintsTheFreshWindow()
{
    QVERIFY(ShowExposed());
    const QImage Fresh = FForm->grab().toImage();
    ShowValues()->trigger();
    const QImage On = FForm->grab().toImage();
    // Without this, a command that paints nothing would pass the final comparison with the fresh
    // image.
    QVERIFY(On != Fresh);
    for (int Row = 0; Row < 2; ++Row) {
        QVERIFY(Values()->ValueRow(Row)->isVisible());
        QVERIFY(Values()->RowName(Row)->isVisible());
    }
    QCOMPARE(Values()->RowName(0)->text(), QStringLiteral("cos"));
    QCOMPARE(Values()->RowName(1)->text(), QStringLiteral("sin"));
    ShowValues()->trigger();
    QCOMPARE(FForm->grab().toImage(), Fresh);
}

void TstSliderValues::valuesCoverNoControl()
{
    QVERIFY(ShowExposed());
    ShowValues()->trigger();
    QList<QWidget *> Own;
    for (int Row = 0; Row < 2; ++Row)
        Own << Values()->ValueRow(Row) << Values()->RowName(Row);
    // geometry() is relative to the parent, so only direct children of the same parent can be
    // compared.
    QWidget *Area = Own.constFirst()->parentWidget();
    for (QWidget *Added : Own)
        for (QWidget *Control : Area->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (!Own.contains(Control) && Control->isVisible())
                QVERIFY2(!Added->geometry().intersects(Control->geometry()),
                    qPrintable(Added->objectName() + QLatin1Char(' ') + Control->objectName()));
    for (int Row = 0; Row < 2; ++Row) {
        const QLabel *Name = Values()->RowName(Row);
        // A label clips text wider than itself, which the overlap check above cannot notice.
        QVERIFY2(QFontMetrics(Name->font()).horizontalAdvance(Name->text()) <= Name->width(),
            qPrintable(Name->text()));
    }
}

QTEST_MAIN(TstSliderValues)
#include "tst_slidervalues.moc"
