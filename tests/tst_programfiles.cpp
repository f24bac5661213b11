// What the program page writes apart from the page itself: the store name's
// 20 bytes, the file formats' sizes, extensions and filters per model, the
// default file name, and the logo bitmap of small fixture pictures; also the
// name-input dialog.
#include "dialoginputstr.h"
#include "programfiles.h"
#include "ui_dialoginputstr.h"

#include <QImage>
#include <QLineEdit>
#include <QComboBox>
#include <QtTest>

// Checks the helpers in `programfiles` and `logobitmap::frompicture` with tables of inputs and
// exact expected outputs, then drives the name dialog through its widgets. Qt Test runs each
// private slot in turn; a slot with a `_data` partner runs once per row of that partner's table.
// QFETCH finds a column by its name, so the name and type given to `addColumn` must match the
// fetch. The slots share no members, so a new row or slot can't disturb another.
class TestProgramFiles : public QObject
{
    Q_OBJECT
private slots:
    void storename_data();
    void storename();
    void formats_data();
    void formats();
    void defaultname_data();
    void defaultname();
    void savename_data();
    void savename();
    void logo_data();
    void logo();
    void inputdialog();
};

void TestProgramFiles::storename_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    // `leftJustified` pads on the right: 2 letters and 18 spaces make the 20 bytes.
    QTest::newRow("two letters, padded") << "AB" << QByteArray("AB").leftJustified(20, ' ');
    QTest::newRow("empty: 20 spaces") << "" << QByteArray(20, ' ');
    QTest::newRow("inner and trailing spaces kept") << "A B " << QByteArray("A B ").leftJustified(20, ' ');
    QTest::newRow("exactly 20 ASCII") << "ABCDEFGHIJKLMNOPQRST" << QByteArray("ABCDEFGHIJKLMNOPQRST");
    // 中 is D6 D0 in GBK: ten of them fill the 20 bytes exactly.
    QTest::newRow("eleven two-byte characters: ten go out")
        << QString::fromUtf8("中中中中中中中中中中中") << QByteArray::fromHex("d6d0").repeated(10);
    // 19 ASCII bytes and one two-byte character: it would end at byte 21, so
    // it is left out and a space fills byte 20.
    QTest::newRow("two-byte character at the 20-byte edge")
        << QString::fromUtf8("ABCDEFGHIJKLMNOPQRS中") << QByteArray("ABCDEFGHIJKLMNOPQRS ");
    // 18 ASCII bytes plus 2 make exactly 20, so here the character stays; together with the row
    // above this pins the limit from both sides.
    QTest::newRow("two-byte character ending on byte 20")
        << QString::fromUtf8("ABCDEFGHIJKLMNOPQR中") << QByteArray("ABCDEFGHIJKLMNOPQR") + QByteArray::fromHex("d6d0");
}

void TestProgramFiles::storename()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    const QByteArray out = programfiles::storenamebytes(name);
    // The length is compared first, so a padding or cutting error shows as a number; hex then
    // keeps GBK bytes readable in a failure message.
    QCOMPARE(out.size(), 20);
    QCOMPARE(out.toHex(), bytes.toHex());
}

void TestProgramFiles::formats_data()
{
    QTest::addColumn<int>("model");
    QTest::addColumn<QString>("single");
    QTest::addColumn<QString>("all");
    // The extension is P for one program or A for all, followed by the model's hex digits: 0x48
    // gives P48 and A48.
    QTest::newRow("4 in 8 out") << 0x48 << "Program File (*.P48)" << "Program File (*.A48)";
    QTest::newRow("2 in 6 out") << 0x26 << "Program File (*.P26)" << "Program File (*.A26)";
    QTest::newRow("2 in 4 out") << 0x24 << "Program File (*.P24)" << "Program File (*.A24)";
    QTest::newRow("unknown model: no filter") << 0x33 << "" << "";
}

void TestProgramFiles::formats()
{
    QFETCH(int, model);
    QFETCH(QString, single);
    QFETCH(QString, all);
    QCOMPARE(programfiles::singlefilter(byte(model)), single);
    QCOMPARE(programfiles::allfilter(byte(model)), all);
    QCOMPARE(programfiles::kSingleSize, qint64(1664));
    // 30 programs of 1664 bytes each: 30 * 1664 = 49920.
    QCOMPARE(programfiles::kAllSize, qint64(49920));

    // Image p of an all-program file sits at 1664 * (p - 1), unchanged.
    QByteArray file;
    // Each image is filled with its own number, 1 to 30, so a read from a wrong offset shows up in
    // the bytes.
    for (int p = 0; p < 30; ++p)
        file.append(QByteArray(1664, char(p + 1)));
    programimage img{};
    // `readimage` counts from 0: index 29 covers bytes 48256 to 49919, the last image, filled with
    // 30.
    QVERIFY(programfiles::readimage(file, 29, img));
    QCOMPARE(programfiles::imagebytes(img), QByteArray(1664, char(30)));
    QVERIFY(programfiles::readimage(file, 4, img));
    QCOMPARE(int(img[0]), 5);
    // Index 30 would start at 49920, the end of the file, and one byte less than an image is
    // refused even at index 0.
    QVERIFY(!programfiles::readimage(file, 30, img));
    QVERIFY(!programfiles::readimage(file.left(1663), 0, img));
}

void TestProgramFiles::defaultname_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("file");
    QTest::newRow("spaces around removed") << "  LIVE 1         " << "LIVE 1";
    // Only the separators go; the four dots stay, and the C++ literal `\\` is a single backslash.
    QTest::newRow("path separators removed") << "../../etc/x\\y" << "....etcxy";
    QTest::newRow("drive colon removed") << "C:boot" << "Cboot";
    // The `\n` must stay between `\x01` and `B`: a hex escape takes every hex digit that follows,
    // so `\x01B` would be the one character 0x1B.
    QTest::newRow("control characters removed") << QString::fromUtf8("A\x01\nB\tC") << "ABC";
    QTest::newRow("Chinese kept") << QString::fromUtf8(" 会议室 ") << QString::fromUtf8("会议室");
}

void TestProgramFiles::defaultname()
{
    QFETCH(QString, name);
    QFETCH(QString, file);
    QCOMPARE(programfiles::defaultfilename(name), file);
}

void TestProgramFiles::savename_data()
{
    QTest::addColumn<QString>("chosen");
    QTest::addColumn<QString>("proposed");
    QTest::addColumn<QString>("ext");
    QTest::addColumn<QString>("saved");
    QTest::newRow("proposed name, single 0x26") << "/d/FILL 04" << "FILL 04" << "P26" << "/d/FILL 04.P26";
    QTest::newRow("proposed name, single 0x48") << "/d/FILL 04" << "FILL 04" << "P48" << "/d/FILL 04.P48";
    QTest::newRow("proposed name, single 0x24") << "/d/FILL 04" << "FILL 04" << "P24" << "/d/FILL 04.P24";
    QTest::newRow("typed name, all 0x48") << "/d/all" << "" << "A48" << "/d/all.A48";
    QTest::newRow("typed name, all 0x26") << "/d/all" << "" << "A26" << "/d/all.A26";
    QTest::newRow("typed name, all 0x24") << "/d/all" << "" << "A24" << "/d/all.A24";
    QTest::newRow("extension typed") << "/d/x.P26" << "FILL 04" << "P26" << "/d/x.P26";
    // The typed extension is matched without regard to case and keeps its spelling, so no second
    // one is added.
    QTest::newRow("extension typed in small letters") << "/d/x.p26" << "FILL 04" << "P26" << "/d/x.p26";
    QTest::newRow("another extension typed") << "/d/x.bak" << "" << "A26" << "/d/x.bak";
    // The chosen name equals the proposed one, so ".5" counts as part of the program's name and
    // the extension is still added. With nothing proposed, ".bak" above counts as an extension.
    QTest::newRow("proposed name with a dot") << "/d/MIX 1.5" << "MIX 1.5" << "P48" << "/d/MIX 1.5.P48";
    // The dot already there is used, giving "x.P48" and not "x..P48".
    QTest::newRow("trailing dot") << "/d/x." << "" << "P48" << "/d/x.P48";
    QTest::newRow("Chinese name") << QString::fromUtf8("/d/会议室") << QString::fromUtf8("会议室") << "P24"
                                  << QString::fromUtf8("/d/会议室.P24");
    // An empty choice must stay empty, or a cancelled dialog would yield a file called ".P26".
    QTest::newRow("nothing chosen") << "" << "FILL 04" << "P26" << "";
    QTest::newRow("unknown model") << "/d/FILL 04" << "FILL 04" << "" << "/d/FILL 04";
}

void TestProgramFiles::savename()
{
    QFETCH(QString, chosen);
    QFETCH(QString, proposed);
    QFETCH(QString, ext);
    QFETCH(QString, saved);
    QCOMPARE(programfiles::savefilename(chosen, proposed, ext), saved);
}

void TestProgramFiles::logo_data()
{
    QTest::addColumn<QImage>("picture");
    QTest::addColumn<QByteArray>("bitmap");
    auto white = [](int w, int h) {
        QImage img(w, h, QImage::Format_RGB32);
        img.fill(Qt::white);
        return img;
    };
    // The picture is passed by value, so calls can be nested to set several pixels without
    // changing the caller's image.
    auto with = [](QImage img, int x, int y, QRgb c) {
        img.setPixel(x, y, c);
        return img;
    };
    // Builds the expected bitmap from (offset, value) pairs over zeros; 132 columns * 32 rows / 8
    // bits = 528 bytes.
    auto bytes = [](std::initializer_list<std::pair<int, int>> set) {
        QByteArray b(528, '\0');
        for (auto [at, v] : set)
            b[at] = char(v);
        return b;
    };
    QImage black = white(132, 32);
    black.fill(Qt::black);
    QTest::newRow("all white") << white(132, 32) << bytes({});
    QTest::newRow("all black") << black << QByteArray(528, char(0xFF));
    QTest::newRow("black top-left pixel") << with(white(132, 32), 0, 0, qRgb(0, 0, 0)) << bytes({{0, 0x01}});
    QTest::newRow("black pixel at (0, 7)") << with(white(132, 32), 0, 7, qRgb(0, 0, 0)) << bytes({{0, 0x80}});
    // Pixel (x, y) is bit y % 8 of byte 132 * (y / 8) + x, the top row in the lowest bit: (131,
    // 31) gives 132 * 3 + 131 = 527 and bit 7, 0x80.
    QTest::newRow("black pixel at (131, 31)") << with(white(132, 32), 131, 31, qRgb(0, 0, 0)) << bytes({{527, 0x80}});
    QTest::newRow("pixel at (5, 9): page 1") << with(white(132, 32), 5, 9, qRgb(0, 0, 0)) << bytes({{132 + 5, 0x02}});
    // This row and the next fix the threshold for grays: 252 is the lightest that sets a bit.
    QTest::newRow("gray 253 is clear") << with(white(132, 32), 0, 0, qRgb(253, 253, 253)) << bytes({});
    QTest::newRow("gray 252 is set") << with(white(132, 32), 0, 0, qRgb(252, 252, 252)) << bytes({{0, 0x01}});
    // One pixel lies right of column 131 and the other below row 31; scaling the picture down
    // instead of cropping it could bring them in.
    QTest::newRow("larger picture: top-left part only")
        << with(with(white(200, 50), 150, 10, qRgb(0, 0, 0)), 10, 40, qRgb(0, 0, 0)) << bytes({});
    QTest::newRow("smaller picture: the rest stays clear") << with(white(10, 10), 9, 9, qRgb(0, 0, 0))
                                                           << bytes({{132 + 9, 0x02}});
}

void TestProgramFiles::logo()
{
    QFETCH(QImage, picture);
    QFETCH(QByteArray, bitmap);
    byte out[528];
    std::memset(out, 0xAA, sizeof out);   // an earlier preparation leaves nothing
    logobitmap::frompicture(picture, out);
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(out), 528).toHex(), bitmap.toHex());
}

void TestProgramFiles::inputdialog()
{
    DialogInputStr dlg;
    QCOMPARE(dlg.ui->cbxnewid->count(), 30);
    QCOMPARE(dlg.ui->cbxnewid->itemText(29), QStringLiteral("ID: 30"));
    QCOMPARE(dlg.accepted, false);
    // The padding has to go: 6 letters and 14 spaces would already fill the field's 20 characters.
    dlg.setnametext(QStringLiteral("MEMORY              "));
    QCOMPARE(dlg.ui->EditNewName->text(), QStringLiteral("MEMORY"));
    dlg.ui->cbxnewid->setCurrentIndex(3);
    // 22 letters exceed the limit whether they replace "MEMORY" or follow it, so only the length
    // is checked.
    QTest::keyClicks(dlg.ui->EditNewName, QStringLiteral("ABCDEFGHIJKLMNOPQRSTUV"));
    QCOMPARE(dlg.ui->EditNewName->text().size(), 20);
    QTest::mouseClick(dlg.ui->pushButton, Qt::LeftButton);
    QVERIFY(dlg.accepted);
    QCOMPARE(dlg.index, 3);
    QCOMPARE(dlg.name, dlg.ui->EditNewName->text());

    DialogInputStr none;
    // With no entry selected, -1 must reach `index` unchanged, not become a valid first entry.
    none.ui->cbxnewid->setCurrentIndex(-1);
    QTest::mouseClick(none.ui->pushButton, Qt::LeftButton);
    QCOMPARE(none.index, -1);
    // Pressed after `pushButton` on the same dialog, so `accepted` must end false whatever the
    // earlier click left in it.
    QTest::mouseClick(none.ui->pushButton_2, Qt::LeftButton);
    QVERIFY(!none.accepted);
}

// Supplies `main` with the application object that the dialog's widgets need.
QTEST_MAIN(TestProgramFiles)
#include "tst_programfiles.moc"
