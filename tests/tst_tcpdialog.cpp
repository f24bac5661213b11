// The TCP/IP settings dialog without a network: the address check of its OK
// step, and the settings it finds or creates. Nothing here connects.
#include "forsettcpip.h"
#include "linksettings.h"
#include "tempsettings.h"

#include <QLineEdit>
#include <QtTest>

// Checks forsettcpip at three places: its static address parser, its two line edits, and the key
// that linksettings opens. Qt Test runs a slot once for each row of its _data partner, and every
// test that needs a dialog builds its own. The stored settings outlive those dialogs, so
// storedsettings resets the key before each row, and the tests that type clear the field first.
class TestTcpDialog : public QObject
{
    Q_OBJECT
private slots:
    void addresscheck_data();
    void addresscheck();
    void storedsettings_data();
    void storedsettings();
    void editlimits();
    void portdigits_data();
    void portdigits();

private:
    TempSettings settings;
};

void TestTcpDialog::addresscheck_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QString>("stored");
    QTest::newRow("default address") << "192.168.2.3" << true << "192.168.2.3";
    QTest::newRow("blanks around it") << "  10.0.0.1  " << true << "10.0.0.1";
    QTest::newRow("three parts") << "1.2.3" << false << "";
    QTest::newRow("part above 255") << "1.2.3.256" << false << "";
    QTest::newRow("IPv6") << "::1" << false << "";
    QTest::newRow("empty") << "" << false << "";
    // Read as octal, 010 and 020 would give 8 and 16; the row expects 10 and 20.
    QTest::newRow("leading zeros are decimal, not octal") << "192.168.010.020" << true << "192.168.10.20";
    QTest::newRow("parts of three zeros") << "010.000.000.001" << true << "10.0.0.1";
    QTest::newRow("leading zero before a digit 8") << "10.0.0.08" << true << "10.0.0.8";
    // Octal 0256 would be 174 and pass the range check; as decimal it is 256 and must be refused.
    QTest::newRow("part above 255 with a leading zero") << "1.2.3.0256" << false << "";
}

void TestTcpDialog::addresscheck()
{
    QFETCH(QString, typed);
    QFETCH(bool, accepted);
    QFETCH(QString, stored);
    QHostAddress address;
    // Rows that are refused leave the stored column unused: only the return value counts for them.
    QCOMPARE(forsettcpip::parseaddress(typed, &address), accepted);
    if (accepted)
        QCOMPARE(address.toString(), stored);
}

void TestTcpDialog::storedsettings_data()
{
    // QVariant columns let a row say "not stored": an invalid value is never written to the key.
    QTest::addColumn<QVariant>("ip");
    QTest::addColumn<QVariant>("port");
    QTest::addColumn<QString>("shownip");
    QTest::addColumn<QString>("shownport");
    QTest::addColumn<bool>("portstored");
    QTest::newRow("nothing stored: defaults written") << QVariant() << QVariant() << "192.168.2.3"
                                                      << "5000" << true;
    // The default port is filled in only when the address is missing too; here the field stays
    // blank and no port is created.
    QTest::newRow("address without port") << QVariant("10.1.1.9") << QVariant() << "10.1.1.9" << ""
                                          << false;
    QTest::newRow("both stored") << QVariant("10.1.1.9") << QVariant(6000) << "10.1.1.9" << "6000"
                                 << true;
}

void TestTcpDialog::storedsettings()
{
    QFETCH(QVariant, ip);
    QFETCH(QVariant, port);
    QFETCH(QString, shownip);
    QFETCH(QString, shownport);
    QFETCH(bool, portstored);
    {
        auto key = linksettings::openkey(linksettings::kTcpKey);
        // The first row ends with a port stored, which would otherwise turn the next row's missing
        // port into a present one.
        key->remove(QString());
        if (ip.isValid())
            key->setValue(QLatin1String(linksettings::kIp), ip);
        if (port.isValid())
            key->setValue(QLatin1String(linksettings::kPort), port);
    }
    forsettcpip dialog;
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"))->text(), shownip);
    QCOMPARE(dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"))->text(), shownport);
    QVERIFY(!dialog.tcpconnected);
    QCOMPARE(dialog.linkmode(), 0);

    // Opened only after the dialog is built, to see what its construction wrote or left alone.
    auto key = linksettings::openkey(linksettings::kTcpKey);
    QCOMPARE(key->value(QLatin1String(linksettings::kIp)).toString(), shownip);
    QCOMPARE(key->contains(QLatin1String(linksettings::kPort)), portstored);
    if (portstored)
        QCOMPARE(key->value(QLatin1String(linksettings::kPort)).toInt(), shownport.toInt());
}

void TestTcpDialog::editlimits()
{
    forsettcpip dialog;
    auto *ip = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit"));
    auto *port = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    port->clear();
    // Four characters fit, so the last two keys are dropped and 655369 stays 6553.
    QTest::keyClicks(port, QStringLiteral("655369"));
    QCOMPARE(port->text(), QStringLiteral("6553"));
    ip->clear();
    QTest::keyClicks(ip, QStringLiteral("1234567890123456789"));
    QCOMPARE(ip->text().size(), 15);
}

void TestTcpDialog::portdigits_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("typed");
    QTest::newRow("C, a comma") << "C" << "5,000";
    QTest::newRow("C, a point") << "C" << "5.000";
    // In de_DE the point is the group separator, as the comma is in C.
    QTest::newRow("de_DE, a point") << "de_DE" << "5.000";
    QTest::newRow("de_DE, a comma") << "de_DE" << "5,000";
}

// The port takes digits only, whatever the locale's group separator: one let
// through would make the port read as 0.
void TestTcpDialog::portdigits()
{
    QFETCH(QString, locale);
    QFETCH(QString, typed);
    const QLocale saved;
    // The default locale must change before the dialog exists, since widgets and validators take
    // it when they are constructed.
    QLocale::setDefault(QLocale(locale));
    forsettcpip dialog;
    // Restored before any check, because a failing QCOMPARE returns at once and would leave the
    // locale changed for later rows.
    QLocale::setDefault(saved);
    auto *port = dialog.findChild<QLineEdit *>(QStringLiteral("lineEdit_2"));
    port->clear();
    QTest::keyClicks(port, typed);
    QCOMPARE(port->text(), QStringLiteral("5000"));
}

QTEST_MAIN(TestTcpDialog)
#include "tst_tcpdialog.moc"
