/*
 * Runs one always-passing case to confirm the test harness works.
 */
#include <QtTest>
class TstSmoke : public QObject { Q_OBJECT private slots: void ok() { QVERIFY(true); } };
QTEST_GUILESS_MAIN(TstSmoke)
#include "tst_smoke.moc"
