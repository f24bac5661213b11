// The compiled resource tree: every skin of the skin table is there with its
// size, the tree holds nothing else, the style sheet's pictures resolve and
// its rules dress the widgets they name, and every resource path written in
// the program's sources resolves.
#include "skintable.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QtTest>

#ifndef PROCCTL_SOURCE_DIR
#error "PROCCTL_SOURCE_DIR must name the source tree"
#endif

namespace {

// The nine skin directories with the number of pictures in each.
struct SkinDir {
    // Starts and ends with a slash and has no leading colon. The closing slash keeps a prefix
    // match to whole directory names, and stripping the prefix leaves a bare file name.
    const char *path;
    int files;
};
// The counts add up to 167, the table size that skinTable() expects, so adding or removing a
// picture means changing its directory's count and that total together.
const SkinDir kSkinDirs[] = {
    {"/back/skin/", 15},  {"/buttons/skin/", 57}, {"/delay/skin/", 13},
    {"/eq/skin/", 22},    {"/gain/skin/", 18},    {"/geq/skin/", 14},
    {"/graph/skin/", 3},  {"/limit/skin/", 17},   {"/setview/skin/", 8},
};

// Turns a table path into one Qt reads from the compiled resources: "/eq/skin/x.png" becomes
// ":/eq/skin/x.png".
QString resourcePath(const char *path)
{
    return QLatin1Char(':') + QString::fromLatin1(path);
}

// Gives an empty string when the sheet can't be opened, which its callers notice only through
// their own checks. Latin-1 maps each byte to one character, so a non-ASCII byte survives as a
// value of 0x80 or more for styleSheetText() to find.
QString readStyleSheet()
{
    QFile f(QStringLiteral(":/style/style.txt"));
    if (!f.open(QIODevice::ReadOnly))
        return QString();
    return QString::fromLatin1(f.readAll());
}

QString withoutComments(QString text)
{
    // The lazy match ends at the first closing mark, so rules between two comments survive, and
    // the dot has to match newlines for comments of several lines. A comment that is never closed
    // stays in the text.
    static const QRegularExpression comment(QStringLiteral("/\\*.*?\\*/"),
                                            QRegularExpression::DotMatchesEverythingOption);
    return text.remove(comment);
}

// The resource paths inside url(...) of a text, quoted or not.
QStringList urls(const QString &text)
{
    // The captured path starts at ":/" and stops before a quote, bracket, space or backslash, so
    // url(":/a/b.png") and url(:/a/b.png) both give :/a/b.png.
    static const QRegularExpression url(QStringLiteral("url\\(\\s*[\"']?(:/[^)\"'\\s\\\\]+)"));
    QStringList found;
    for (auto it = url.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// The pixels of widget w, rendered with its style sheet, against the skin's
// opaque pixels.
bool looksLike(QWidget &w, const QString &skinPath)
{
    // Both images are brought to one format so that their pixels compare channel by channel. A
    // picture that fails to load stays null and is refused below.
    const QImage skin = QImage(skinPath).convertToFormat(QImage::Format_ARGB32);
    const QImage shot = w.grab().toImage().convertToFormat(QImage::Format_ARGB32);
    if (skin.isNull() || shot.size() != skin.size())
        return false;
    int compared = 0;
    for (int y = 0; y < skin.height(); ++y) {
        for (int x = 0; x < skin.width(); ++x) {
            const QRgb s = skin.pixel(x, y);
            // Where the skin is not fully opaque, the shot also holds what lies behind it, so only
            // pixels with alpha 255 can be compared.
            if (qAlpha(s) != 255)
                continue;
            ++compared;
            const QRgb g = shot.pixel(x, y);
            // Each channel may differ by up to 2: 200 against 202 passes, 200 against 203 fails.
            if (qAbs(qRed(s) - qRed(g)) > 2 || qAbs(qGreen(s) - qGreen(g)) > 2 || qAbs(qBlue(s) - qBlue(g)) > 2)
                return false;
        }
    }
    // A skin without one opaque pixel would otherwise match anything of its size.
    return compared > 0;
}

} // namespace

// Qt Test runs the slots in the order declared and calls a slot's _data function first to fetch
// its rows. A failed check ends only its own slot or row, so the later tests can't rely on
// skinTable() having passed.
class TestResources : public QObject
{
    Q_OBJECT
private slots:
    void skinTable();
    void skins_data();
    void skins();
    void treeHoldsTheTable();
    void styleSheetText();
    void styleSheetPictures();
    void styleSheetRules_data();
    void styleSheetRules();
    void sourcePaths();
};

void TestResources::skinTable()
{
    QCOMPARE(int(skin::count), 167);
    QSet<QString> seen;
    for (const skin::Spec &s : skin::table) {
        const QString path = QString::fromLatin1(s.path);
        // Paths must be unique, since a duplicate could otherwise make up for a missing picture in
        // the counts below.
        QVERIFY2(!seen.contains(path), qPrintable(path));
        seen.insert(path);
        QVERIFY2(s.width > 0 && s.height > 0, qPrintable(path));
        bool inDir = false;
        for (const SkinDir &d : kSkinDirs)
            inDir = inDir || path.startsWith(QLatin1String(d.path));
        QVERIFY2(inDir, qPrintable(path));
    }
    for (const SkinDir &d : kSkinDirs) {
        int n = 0;
        for (const skin::Spec &s : skin::table)
            n += QString::fromLatin1(s.path).startsWith(QLatin1String(d.path)) ? 1 : 0;
        // No directory in the list is a prefix of another, so a table path counts towards one
        // directory only.
        QVERIFY2(n == d.files, d.path);
    }
}

void TestResources::skins_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QSize>("size");
    for (const skin::Spec &s : skin::table)
        QTest::newRow(s.path) << resourcePath(s.path) << QSize(s.width, s.height);
}

void TestResources::skins()
{
    QFETCH(QString, path);
    QFETCH(QSize, size);
    // Checked apart from the decoding below, so that a missing file and an unreadable picture fail
    // on different lines.
    QVERIFY(QFile::exists(path));
    const QImage img(path);
    QVERIFY(!img.isNull());
    QCOMPARE(img.size(), size);
}

void TestResources::treeHoldsTheTable()
{
    for (const SkinDir &d : kSkinDirs) {
        QStringList expected;
        for (const skin::Spec &s : skin::table) {
            const QString path = QString::fromLatin1(s.path);
            // Cuts the directory off, as entryList() gives bare names: "/buttons/skin/abtn.png"
            // becomes "abtn.png".
            if (path.startsWith(QLatin1String(d.path)))
                expected << path.mid(int(qstrlen(d.path)));
        }
        QStringList present = QDir(resourcePath(d.path)).entryList(QDir::Files);
        // The table has its own order and entryList() another, so both lists are sorted the same
        // way before they are compared. Equality then catches a missing file as well as an extra
        // one.
        expected.sort();
        present.sort();
        QCOMPARE(present, expected);
        QCOMPARE(QDir(resourcePath(d.path)).entryList(QDir::Dirs | QDir::NoDotAndDotDot), QStringList());
    }
    QCOMPARE(QDir(QStringLiteral(":/style")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot),
             QStringList{QStringLiteral("style.txt")});
}

void TestResources::styleSheetText()
{
    const QString text = readStyleSheet();
    QVERIFY(!text.isEmpty());
    // Only the rules are checked, so comments may hold other characters or unpaired braces.
    const QString rules = withoutComments(text);
    for (const QChar c : rules)
        QVERIFY2(c.unicode() < 0x80, "the rules of the style sheet are ASCII");
    QCOMPARE(rules.count(QLatin1Char('{')), rules.count(QLatin1Char('}')));
    // A mark still here after the comments are removed belongs to a comment left open or closed
    // twice.
    QVERIFY(!rules.contains(QLatin1String("/*")));
    QVERIFY(!rules.contains(QLatin1String("*/")));
}

void TestResources::styleSheetPictures()
{
    const QStringList found = urls(withoutComments(readStyleSheet()));
    QVERIFY(found.size() >= 34); // the main window, toolbar and device list rules at least
    for (const QString &path : found) {
        QVERIFY2(QFile::exists(path), qPrintable(path));
        QVERIFY2(!QImage(path).isNull(), qPrintable(path));
    }
}

void TestResources::styleSheetRules_data()
{
    QTest::addColumn<QString>("objectName");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("checked");
    QTest::addColumn<QString>("skin");
    // Each size has to equal the picture's own, because looksLike() refuses a shot of another
    // size.
    QTest::newRow("page button") << "pushButton_3" << QSize(75, 30) << false << ":/buttons/skin/abtn.png";
    QTest::newRow("page button checked") << "pushButton_3" << QSize(75, 30) << true
                                         << ":/buttons/skin/abtndown.png";
    QTest::newRow("wide page button") << "pushButton_6" << QSize(110, 30) << false
                                      << ":/buttons/skin/abtn1.png";
    QTest::newRow("wide page button checked") << "pushButton_4" << QSize(110, 30) << true
                                              << ":/buttons/skin/abtndown1.png";
    QTest::newRow("online type") << "btnonlinetype" << QSize(90, 20) << false << ":/buttons/skin/aoutline.png";
    QTest::newRow("toolbar connect") << "btnExcel" << QSize(42, 37) << false << ":/buttons/skin/excel.png";
    QTest::newRow("toolbar overview") << "btnOpen" << QSize(42, 37) << false << ":/buttons/skin/fileopen.png";
    QTest::newRow("toolbar lock") << "btnLock" << QSize(42, 37) << false << ":/buttons/skin/lock.png";
    QTest::newRow("device") << "btnleft26X_2" << QSize(79, 34) << false << ":/buttons/skin/leftbutton.png";
    QTest::newRow("device checked") << "btnleft48X_11" << QSize(79, 34) << true
                                    << ":/buttons/skin/leftbutton1.png";
}

// The rules parse and dress the buttons they name with their pictures.
void TestResources::styleSheetRules()
{
    QFETCH(QString, objectName);
    QFETCH(QSize, size);
    QFETCH(bool, checked);
    QFETCH(QString, skin);

    // Qt only warns about a sheet it can't parse, so the warning is made a failure. This has to be
    // set before the sheet is applied.
    QTest::failOnWarning(QRegularExpression(QStringLiteral("[Cc]ould not parse")));
    QWidget parent;
    parent.setStyleSheet(readStyleSheet());
    QPushButton button(&parent);
    button.setObjectName(objectName);
    button.setFlat(true);
    // Has to come before setChecked(), which does nothing on a button that is not checkable.
    button.setCheckable(true);
    button.setChecked(checked);
    button.setFocusPolicy(Qt::NoFocus);
    button.setGeometry(QRect(QPoint(0, 0), size));
    parent.resize(size + QSize(10, 10));
    QVERIFY(looksLike(button, skin));
}

// Every resource path named in the program's sources and forms resolves, in
// this tree or in a build's own resource list (builds/<folder>/resources/).
void TestResources::sourcePaths()
{
    const QDir root(QStringLiteral(PROCCTL_SOURCE_DIR));
    // Fails early if the macro points somewhere other than the source tree.
    QVERIFY(root.exists(QStringLiteral("resources/resources.qrc")));

    static const QRegularExpression listed(QStringLiteral("<file(?:\\s+alias=\"([^\"]+)\")?>([^<]+)</file>"));
    QSet<QString> ownpaths;
    for (QDirIterator it(root.filePath(QStringLiteral("builds")), {QStringLiteral("*.qrc")}, QDir::Files,
                         QDirIterator::Subdirectories);
         it.hasNext();) {
        QFile list(it.next());
        QVERIFY2(list.open(QIODevice::ReadOnly), qPrintable(list.fileName()));
        for (auto m = listed.globalMatch(QString::fromUtf8(list.readAll())); m.hasNext();) {
            const QRegularExpressionMatch file = m.next();
            // An alias replaces the file name in the resource path: alias "style/build.txt" gives
            // ":/style/build.txt" whatever the file is called. The prefix in the list is not read,
            // so the entries are taken to sit at the root.
            ownpaths.insert(QStringLiteral(":/") + (file.captured(1).isEmpty() ? file.captured(2) : file.captured(1)));
        }
    }
    // Shows that the lists were found and parsed; an empty set would blame the sources for paths
    // that builds supply.
    QVERIFY(ownpaths.contains(QStringLiteral(":/style/build.txt")));

    // Matches a string literal that is a resource path from quote to quote. One with a placeholder
    // such as %1 matches too, and is looked up as it stands.
    static const QRegularExpression literal(QStringLiteral("\"(:/[^\"\\\\\\s]*)\""));
    // Matches a path that is the whole text of an XML element, as forms store their pictures.
    static const QRegularExpression element(QStringLiteral(">(:/[^<\\s]+)<"));

    const QStringList dirs = {QStringLiteral("app"),   QStringLiteral("link"),  QStringLiteral("pages"),
                              QStringLiteral("widgets"), QStringLiteral("builds"), QStringLiteral("forms")};
    QStringList missing;
    int files = 0;
    int paths = 0;
    for (const QString &dir : dirs) {
        if (!root.exists(dir))
            continue;
        QDirIterator it(root.filePath(dir),
                        {QStringLiteral("*.cpp"), QStringLiteral("*.h"), QStringLiteral("*.ui")}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString file = it.next();
            QFile f(file);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(file));
            ++files;
            const QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
            for (int n = 0; n < lines.size(); ++n) {
                const QString &line = lines.at(n);
                // The search goes line by line, so a path has to stand on one line to be found.
                // One that fits two patterns is counted twice, which affects only the total
                // printed at the end.
                QStringList found = urls(line);
                for (auto m = literal.globalMatch(line); m.hasNext();)
                    found << m.next().captured(1);
                if (file.endsWith(QLatin1String(".ui"))) {
                    for (auto m = element.globalMatch(line); m.hasNext();)
                        found << m.next().captured(1);
                }
                for (const QString &path : std::as_const(found)) {
                    ++paths;
                    // Misses are gathered instead of failing at once, so one run lists them all
                    // with file and line; n counts from 0.
                    if (!QFile::exists(path) && !ownpaths.contains(path))
                        missing << QStringLiteral("%1:%2: %3").arg(root.relativeFilePath(file)).arg(n + 1).arg(path);
                }
            }
        }
    }
    // Directories that don't exist are skipped above, so without this a run that read nothing
    // would pass.
    QVERIFY(files > 0);
    qInfo("%d resource paths in %d files", paths, files);
    QVERIFY2(missing.isEmpty(), qPrintable(QStringLiteral("unknown resource paths:\n") + missing.join(QLatin1Char('\n'))));
}

// styleSheetRules() creates widgets, which need a QApplication, so the guiless main won't do here.
QTEST_MAIN(TestResources)
#include "tst_resources.moc"
