#pragma once

#include <QString>
#include <QTest>

#include <cmath>

// QCOMPARE on doubles is relative and fails against 0.0 on noise: the tests' one absolute
// tolerance check, naming the expression, both values to the last digit and the bound.
#define VERIFY_NEAR(actual, expected, tolerance)                                                   \
    do {                                                                                           \
        const double NearActual = double(actual);                                                  \
        const double NearExpected = double(expected);                                              \
        QVERIFY2(std::abs(NearActual - NearExpected) <= (tolerance),                               \
            qPrintable(QStringLiteral("%1 = %2, expected %3 within %4")                            \
                           .arg(QLatin1String(#actual))                                            \
                           .arg(NearActual, 0, 'g', 17)                                            \
                           .arg(NearExpected, 0, 'g', 17)                                          \
                           .arg(double(tolerance), 0, 'g', 3)));                                   \
    } while (false)
