// The 2013-11 build's configuration file: where it is looked for, its
// encodings, its line grammar, the box when it is missing, and the About box
// and title it fills.
#include "appglobals.h"
#include "cconfigfile.h"
#include "dialogabout.h"
#include "msgbox.h"

#include <QBuffer>
#include <QDir>
#include <QLabel>
#include <QStringConverter>
#include <QTemporaryDir>
#include <QtTest>

using Entries = QMap<QString, QString>;
// The alias also serves the macro: written out, the map type has a comma, which would split the
// macro's argument in two.
Q_DECLARE_METATYPE(Entries)

namespace {

// Feeds raw bytes to the parser without touching the disk. Text mode turns carriage return and
// line feed pairs into plain line feeds on reading, as the row with carriage returns needs.
Entries parsed(const QByteArray &bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly | QIODevice::Text);
    return CConfigFile::parse(buffer);
}

QByteArray encoded(const QString &text, QStringConverter::Encoding enc, bool bom)
{
    QStringEncoder encoder(enc, bom ? QStringConverter::Flag::WriteBom : QStringConverter::Flag::Default);
    return encoder.encode(text);
}

// Runs `body` with the working directory set to a fresh folder holding
// `config` as config.txt (none when null).
template <typename F>
void inworkdir(const QByteArray *config, F body)
{
    // A failed QVERIFY in this helper returns from the helper only; the calling test is marked as
    // failed but runs on.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    if (config) {
        // Local to this block, so the file is closed and its contents written out before the body
        // looks for it.
        QFile f(dir.filePath(QStringLiteral("config.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(*config);
    }
    // The directory is remembered and restored before the temporary folder is destroyed, since
    // some systems refuse to delete a folder that is in use as the working directory. A check
    // failing inside the body leaves only the lambda, so the restore still runs.
    const QString before = QDir::currentPath();
    QVERIFY(QDir::setCurrent(dir.path()));
    body(dir.path());
    QDir::setCurrent(before);
}

} // namespace

class TestCfgConfig : public QObject
{
    Q_OBJECT
private slots:
    void init();
    void cleanup();
    void grammar_data();
    void grammar();
    void encodings_data();
    void encodings();
    void hugecount();
    void malformed();
    void missingfile();
    void notbesidetheprogram();
    void aboutandtitle();
    void shippedexample();

private:
    QList<msgbox::Shown> boxes;
};

// Message boxes are caught and recorded instead of shown; a real one would wait for a click and
// stall the run. The handler holds this object's pointer, so cleanup takes it out again after each
// test.
void TestCfgConfig::init()
{
    boxes.clear();
    msgbox::sethandler([this](const msgbox::Shown &b) {
        boxes << b;
        return QMessageBox::Ok;
    });
}

void TestCfgConfig::cleanup()
{
    msgbox::sethandler(nullptr);
}

// A line splits at blanks into key, count and rest. Count 1 takes the first word of the rest; a
// larger count takes that many following lines, each ended by a line feed; zero, a negative number
// or a non-number makes the line void. So "AboutText 2" followed by L3 and L4 yields "L3\nL4\n".
void TestCfgConfig::grammar_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<Entries>("entries");
    QTest::newRow("empty file") << QByteArray() << Entries{};
    QTest::newRow("worked example") << QByteArray("Title 1 W\nAboutText 2\nL3\nL4\n")
                                    << Entries{{"Title", "W"}, {"AboutText", "L3\nL4\n"}};
    QTest::newRow("three words after count 1: the first") << QByteArray("Title 1 one two three\n")
                                                           << Entries{{"Title", "one"}};
    QTest::newRow("nothing after count 1: empty") << QByteArray("Title 1\n") << Entries{{"Title", ""}};
    QTest::newRow("the later entry wins") << QByteArray("Title 1 A\nTitle 1 B\n") << Entries{{"Title", "B"}};
    QTest::newRow("keys are case-sensitive") << QByteArray("title 1 low\n") << Entries{{"title", "low"}};
    // The blank in front makes the key empty and pushes "Title" into the count's place, where it
    // is not a number. In the empty-key row further down, " 1 v" has a valid count in that place
    // and does make an entry.
    QTest::newRow("leading blank: the count part is the key text") << QByteArray(" Title 1 X\n") << Entries{};
    QTest::newRow("tabs and runs of blanks cut alike") << QByteArray("Title\t \t1  \tX\n") << Entries{{"Title", "X"}};
    // Lines taken up by a value are not read again as entries, so no Title appears here even
    // though one line looks like it.
    QTest::newRow("multi-line value holds an entry-like line")
        << QByteArray("AboutText 3\na b\nTitle 1 Z\nc\n")
        << Entries{{"AboutText", "a b\nTitle 1 Z\nc\n"}};
    // Lines asked for beyond the end of the file count as empty: one real line and two absent ones
    // give "last" and three line feeds.
    QTest::newRow("count 3 on the second-to-last line: two more line feeds")
        << QByteArray("AboutText 3\nlast") << Entries{{"AboutText", "last\n\n\n"}};
    QTest::newRow("negative count: no effect") << QByteArray("Title -2 X\nnext\n") << Entries{};
    QTest::newRow("count 0, prose and blank lines skipped")
        << QByteArray("Title 0 X\nsome words here\n\nAboutText 1 T\n") << Entries{{"AboutText", "T"}};
    QTest::newRow("not a number") << QByteArray("Title one X\n") << Entries{};
    QTest::newRow("carriage returns end lines too") << QByteArray("Title 1 W\r\nAboutText 2\r\nx y\r\nz\r\n")
                                                    << Entries{{"Title", "W"}, {"AboutText", "x y\nz\n"}};
    QTest::newRow("the empty key") << QByteArray(" 1 v\n") << Entries{{"", "v"}};
    QTest::newRow("trailing blank after count 1: empty last part") << QByteArray("Title 1 \n") << Entries{{"Title", ""}};
}

void TestCfgConfig::grammar()
{
    QFETCH(QByteArray, file);
    QFETCH(Entries, entries);
    QCOMPARE(parsed(file), entries);
}

void TestCfgConfig::encodings_data()
{
    QTest::addColumn<QByteArray>("file");
    // Non-ASCII text stands both in a one-word value and in a multi-line value, so the decoding is
    // tested on each path through the grammar.
    const QString text = QString::fromUtf8("Title 1 控制器\nAboutText 2\n数字 处理器\nline\n");
    QTest::newRow("UTF-8 with mark") << encoded(text, QStringConverter::Utf8, true);
    QTest::newRow("UTF-16 LE with mark") << encoded(text, QStringConverter::Utf16LE, true);
    QTest::newRow("UTF-16 BE with mark") << encoded(text, QStringConverter::Utf16BE, true);
    QTest::newRow("UTF-32 LE with mark") << encoded(text, QStringConverter::Utf32LE, true);
    QTest::newRow("UTF-32 BE with mark") << encoded(text, QStringConverter::Utf32BE, true);
}

// The mark picks the decoding and is not part of the first key.
void TestCfgConfig::encodings()
{
    QFETCH(QByteArray, file);
    const Entries e = parsed(file);
    QCOMPARE(e.value(QStringLiteral("Title")), QString::fromUtf8("控制器"));
    QCOMPARE(e.value(QStringLiteral("AboutText")), QString::fromUtf8("数字 处理器\nline\n"));
    QCOMPARE(e.size(), 2);
}

// A count of 2^31 - 1 near the end of the file pads a bounded value, at
// once; the next lines of the file are still its own.
void TestCfgConfig::hugecount()
{
    QElapsedTimer t;
    t.start();
    const Entries e = parsed("Title 1 T\nAboutText 2147483647\nonly line\n");
    QCOMPARE(e.value(QStringLiteral("Title")), QStringLiteral("T"));
    const QString about = e.value(QStringLiteral("AboutText"));
    QVERIFY(about.startsWith(QStringLiteral("only line\n")));
    // The one real line takes 10 characters with its line feed; after it come exactly kMaxPadLines
    // line feeds, however large the count. Without that limit this file would ask for a value of
    // about two thousand million characters.
    QCOMPARE(about.size(), int(QStringLiteral("only line\n").size()) + CConfigFile::kMaxPadLines);
    QVERIFY(about.mid(10).count(QLatin1Char('\n')) == CConfigFile::kMaxPadLines);
    // A count beyond 32 bits is not a number.
    QCOMPARE(parsed("Title 99999999999 X\n"), Entries{});
}

void TestCfgConfig::malformed()
{
    QByteArray junk;
    // Since 37 is odd, each run of 256 steps yields every byte value once, line feeds and zeros
    // included, 16 times over. The sequence starts 0B 30 55, which is no byte order mark, and the
    // line feed added after it puts the Title entry on a line of its own.
    for (int i = 0; i < 4096; ++i)
        junk.append(char((i * 37 + 11) & 0xFF));
    const Entries e = parsed(junk + "\nTitle 1 after\n");
    QCOMPARE(e.value(QStringLiteral("Title")), QStringLiteral("after"));
}

void TestCfgConfig::missingfile()
{
    inworkdir(nullptr, [this](const QString &dir) {
        QCOMPARE(CConfigFile::readfile(), Entries{});
        QCOMPARE(boxes.size(), 1);
        QCOMPARE(boxes.at(0).icon, QMessageBox::Information);
        QCOMPARE(boxes.at(0).title, QStringLiteral("File 'config.txt' not found."));
        // The canonical path is compared because a temporary folder may be reached through a
        // symbolic link, while the reported current directory is the resolved one.
        QCOMPARE(boxes.at(0).text, QStringLiteral("Current dir is:") + QDir::toNativeSeparators(QDir(dir).canonicalPath()));
        QCOMPARE(boxes.at(0).buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    });
    // A file that exists but is empty is not a missing file: the result is just as empty, but no
    // box may appear.
    const QByteArray empty;
    inworkdir(&empty, [this](const QString &) {
        boxes.clear();
        QCOMPARE(CConfigFile::readfile(), Entries{});
        QVERIFY(boxes.isEmpty());
    });
}

// The file beside the program is not read when the working directory is elsewhere.
void TestCfgConfig::notbesidetheprogram()
{
    const QString beside = QCoreApplication::applicationDirPath() + QStringLiteral("/config.txt");
    // Checked first so that the test never overwrites, and later deletes, a configuration file
    // that was already there.
    QVERIFY(!QFile::exists(beside));
    QFile f(beside);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("Title 1 beside\n");
    f.close();
    inworkdir(nullptr, [this](const QString &) {
        QCOMPARE(CConfigFile::readfile().value(QStringLiteral("Title")), QString());
        QCOMPARE(boxes.size(), 1);
    });
    // Reached even when a check in the lambda fails, so the file does not stay behind for the next
    // run.
    QFile::remove(beside);
}

// The one holder: read at the first lookup (the About box), never again.
void TestCfgConfig::aboutandtitle()
{
    // AboutText takes three lines, the last of which looks like a Title entry, so Title must
    // remain "Desk". The holder keeps what it reads first for the life of the process, so this
    // must be the first use of instance(); the other tests call parse or readfile directly.
    const QByteArray config = "Title 1 Desk\nAboutText 3\n<b>Acme</b> audio\nline two\nTitle 1 Ignored\n";
    inworkdir(&config, [this](const QString &dir) {
        DialogAbout about;
        auto *text = about.findChild<QLabel *>(QStringLiteral("labeltext"));
        QVERIFY(text);
        QCOMPARE(text->text(), QStringLiteral("<b>Acme</b> audio\nline two\nTitle 1 Ignored\n"));
        QVERIFY(!text->wordWrap());
        QCOMPARE(CConfigFile::instance().value(QStringLiteral("Title")), QStringLiteral("Desk"));
        QCOMPARE(CConfigFile::instance().value(QStringLiteral("Missing")), QString());
        // Changing the file now changes nothing.
        QFile f(QDir(dir).filePath(QStringLiteral("config.txt")));
        QVERIFY(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write("Title 1 Other\n");
        f.close();
        QCOMPARE(CConfigFile::instance().value(QStringLiteral("Title")), QStringLiteral("Desk"));
        QVERIFY(boxes.isEmpty());

        // The form: 460 by 205, free to grow; the logo, the revision, the text.
        QCOMPARE(about.size(), QSize(460, 205));
        QCOMPARE(about.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        QCOMPARE(about.windowTitle(), QStringLiteral("Dialog"));
        // The dialog is never shown, so isVisible would be false for every child. isHidden tells
        // the explicitly hidden ones apart.
        QVERIFY(about.findChild<QLabel *>(QStringLiteral("label"))->isHidden());
        QCOMPARE(about.findChild<QLabel *>(QStringLiteral("label_7"))->text(), QStringLiteral("rev: 130510001"));
        for (const char *empty : {"label_5", "label_2", "label_logo", "label_4"}) {
            auto *l = about.findChild<QLabel *>(QLatin1String(empty));
            QVERIFY(l && l->text().isEmpty() && !l->isEnabled());
        }
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("label_3")));
        QVERIFY(!about.findChild<QLabel *>(QStringLiteral("label_6")));
        QCOMPARE(text->geometry(), QRect(270, 40, 171, 111));
        QVERIFY(!about.findChild<QWidget *>(QStringLiteral("widgetlog"))->isHidden());
    });
}

// The example that ships beside the build: read where it lies, it gives the
// title and a three-line About text, Chinese included, and no box.
void TestCfgConfig::shippedexample()
{
    QFile shipped(QStringLiteral(QT_TESTCASE_SOURCEDIR "/../builds/2013-11/config.txt"));
    QVERIFY(shipped.open(QIODevice::ReadOnly));
    // Read into memory before the working directory changes; the copy placed in the temporary
    // folder is what readfile then finds.
    const QByteArray config = shipped.readAll();
    inworkdir(&config, [this](const QString &) {
        const Entries read = CConfigFile::readfile();
        QVERIFY(boxes.isEmpty());
        // QMap returns its keys sorted, so AboutText comes first whatever the order in the file.
        QCOMPARE(read.keys(), QStringList({QStringLiteral("AboutText"), QStringLiteral("Title")}));
        QCOMPARE(read.value(QStringLiteral("Title")), QStringLiteral("procctl-cfg"));
        const QStringList about = read.value(QStringLiteral("AboutText")).split(QLatin1Char('\n'));
        QCOMPARE(about.size(), 4);   // three lines, each ended
        QVERIFY(about.at(1).contains(QStringLiteral("串口")));
    });
}

// The About box is made of widgets, which need a full QApplication.
QTEST_MAIN(TestCfgConfig)
#include "tst_cfgconfig.moc"
