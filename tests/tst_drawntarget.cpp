#include <QTest>
class TstStub : public QObject
{
    Q_OBJECT
};
QTEST_GUILESS_MAIN(TstStub)
#include "tst_drawntarget.moc"
