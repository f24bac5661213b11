// Device records, the device list, the program image and its decoding.
#include "cglobaldata.h"
#include "devicetext.h"
#include "emu/emuprocessor.h"
#include "hextext.h"

#include <QtTest>
#include <cstring>
#include <ctime>

// Pins how raw device bytes become CDeviceData fields and back into images, using literal bytes
// and expected numbers. Most tests build their own record, feed it hex text or patch images[1],
// run the parser or decodeprogram(), and compare single fields. Decoding and layout share one body
// driven by two row tables: the first takes its offsets from the proto header, the second spells
// them out. State that outlives a test is the global device list and the clock behind delayms(),
// so the tests that change either put it back before they finish.
class TestRecords : public QObject
{
    Q_OBJECT
private slots:
    void devicelistkeys();
    void replyparsing();
    void bandhelpers();
    void linkedgroups();
    void defaultprogram();
    void decoding_data();
    void decoding();
    void layout_data();
    // Qt Test pairs this slot with layout_data(), and QFETCH inside decoding() reads the current
    // layout row. Both tables must therefore keep the same four columns with the same names and
    // types.
    void layout() { decoding(); }
    void blockassembly();
    void imagecopies();
    void bandvalues_data();
    void bandvalues();
    void delaymswrapsthesecond();
    void delaymssleeps();
};

// Records are keyed by model and address together. getdevicedata() creates a missing record and
// returns the same pointer on later calls, while finddevicedata() only looks and yields null for
// an unknown pair.
void TestRecords::devicelistkeys()
{
    CDeviceData *a = getdevicedata(0x26, 5);
    QCOMPARE(getdevicedata(0x26, 5), a);
    QCOMPARE(devicelist().count(a), 1);
    QCOMPARE(a->model, byte(0x26));
    QCOMPARE(a->address, byte(5));
    QCOMPARE(a->name, QStringLiteral("PC Init Data"));
    QVERIFY(!finddevicedata(0x48, 5));
    QVERIFY(hasdevicedata(0x26, 5));
    const int size = int(devicelist().size());
    // Address 5 exists only under model 0x26, so removing it under 0x24 must leave the list as it
    // was.
    removedevicedata(0x24, 5);
    QCOMPARE(int(devicelist().size()), size);
    CDeviceData *b = getdevicedata(0x48, 9);
    removedevicedata(0x26, 5);
    QVERIFY(!hasdevicedata(0x26, 5));
    QCOMPARE(finddevicedata(0x48, 9), b);
    removedevicedata(0x48, 9);
    // Holds only if the list was empty at the start, so a test that leaves a record behind would
    // break it.
    QVERIFY(devicelist().isEmpty());
}

void TestRecords::replyparsing()
{
    CDeviceData d;
    // An entry is 22 bytes: program number, exists flag, 20 name bytes. The three Chinese
    // characters take six of those bytes, which is why 14 blanks come back behind them.
    QByteArray entry = QByteArray::fromHex("0301") + todevicetext(QStringLiteral("主音箱")) ;
    entry.append(QByteArray(22 - entry.size(), ' '));
    d.parseprogramname(bytestohexstr(entry));
    // Program numbers count from 1 and the array from 0, so number 3 lands at index 2.
    QCOMPARE(d.programnames[2].number, byte(3));
    QCOMPARE(d.programnames[2].exists, byte(1));
    QCOMPARE(d.programname(2), QStringLiteral("主音箱") + QString(14, QLatin1Char(' ')));

    d.parseprogramname(QStringLiteral("2e01414243")); // program 46: no such entry
    d.parseprogramname(QStringLiteral("0001414243"));
    QCOMPARE(d.programnames[0].number, byte(0));

    // A name cut at its first zero byte.
    QByteArray cut = QByteArray::fromHex("0100") + QByteArray("AB\0CD", 5);
    d.parseprogramname(bytestohexstr(cut));
    // The zero byte ends the name and no blanks are added, unlike a name that arrives already
    // padded to 20 bytes.
    QCOMPARE(d.programname(0), QStringLiteral("AB"));

    // A short mute read-back unmutes the channels it does not cover.
    d.parsemuterev(QStringLiteral("010100"));
    QCOMPARE(d.gains[0].mute, byte(1));
    QCOMPARE(d.gains[1].mute, byte(1));
    QCOMPARE(d.gains[2].mute, byte(0));
    // Channel 2 was sent as 0, but channel 11 lies past the three bytes sent and gets its 0 from
    // the parser.
    QCOMPARE(d.gains[11].mute, byte(0));

    d.setname(QStringLiteral("主音箱"));
    QCOMPARE(d.currentname(), QStringLiteral("主音箱") + QString(14, QLatin1Char(' ')));
    d.setname(QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // The limit is 20 bytes in the device's encoding: T is the twentieth letter, and the rest is
    // cut.
    QCOMPARE(d.currentname(), QStringLiteral("ABCDEFGHIJKLMNOPQRST"));
}

// In a band's type, bit 7 is the bypass and the low bits the filter type; in a graphic EQ word,
// bit 15 is the bypass. Each setter must change its own part and keep or replace the other: 0x81
// set to type 2 becomes 0x82, and 300 (0x012C) with bypass becomes 0x812C.
void TestRecords::bandhelpers()
{
    CDeviceData d;
    d.peq[3][2].type = 0x81;
    d.setpeqtype(3, 2, 2);
    QCOMPARE(d.peq[3][2].type, byte(0x82));
    d.setpeqbypass(3, 2, false);
    QCOMPARE(d.peq[3][2].type, byte(0x02));
    d.setpeqbypass(3, 2, true);
    QCOMPARE(d.peq[3][2].type, byte(0x82));
    d.setgeqvalue(0, 0, 0x812C, false);
    QCOMPARE(d.geq[0][0], 0x012C);
    d.setgeqvalue(0, 0, 300, true);
    QCOMPARE(d.geq[0][0], 0x812C);

    // Only the low four bits count, highest first: 0xFA ends in 1010, so matrix rows 0 to 3 get 1,
    // 0, 1, 0 in column 2. The set high bits show that they are ignored.
    d.routing[2] = 0xFA;
    d.expandbits();
    QCOMPARE(d.matrix[0][2], byte(1));
    QCOMPARE(d.matrix[1][2], byte(0));
    QCOMPARE(d.matrix[2][2], byte(1));
    QCOMPARE(d.matrix[3][2], byte(0));
}

// A link mask starts with just the channel's own bit, so 0x03, with two bits set, marks a link.
// Channels 0 to 3 are inputs and 4 to 11 outputs, and each group is judged apart from the other.
void TestRecords::linkedgroups()
{
    CDeviceData d;
    QVERIFY(!d.outputslinked());
    QVERIFY(!d.inputslinked());
    d.links[5] = 0x03;
    QVERIFY(d.outputslinked());
    QVERIFY(!d.inputslinked());
    d.links[0] = 0x03;
    QVERIFY(d.inputslinked());
}

// The built-in program, byte for byte as the emulated processor holds it, and
// a fresh record decodes to it.
void TestRecords::defaultprogram()
{
    CDeviceData fresh;
    const QByteArray emu = EmuProcessor::defaultImage();
    QCOMPARE(QByteArray(reinterpret_cast<const char *>(fresh.images[1].data()), proto::kImageSize).toHex(),
             emu.toHex());
    QVERIFY(std::all_of(fresh.images[1].begin() + proto::kImgSpare, fresh.images[1].end(), [](byte b) { return b == 0; }));

    CDeviceData decoded;
    for (chgain &g : decoded.gains)
        g = {};
    // The gains were blanked just before, so the mutes and gains checked below can come only from
    // decodeprogram() reading this image.
    decoded.images[1] = defaultimage();
    decoded.decodeprogram();
    QCOMPARE(decoded.currentname(), QStringLiteral("MEMORY              "));
    QCOMPARE(decoded.imageheader, byte(1));
    for (int ch = 0; ch < proto::kChannels; ++ch) {
        QCOMPARE(decoded.gains[ch].mute, byte(1));
        QCOMPARE(decoded.gains[ch].gain, 400);
        QCOMPARE(decoded.links[ch], fresh.links[ch]);
        // The blank in the literal is removed before comparing. The bytes are knee 0, threshold
        // 80, ratio 2, attack 10 and release 1.
        QCOMPARE(QByteArray(reinterpret_cast<const char *>(decoded.limits[ch].bytes), 5).toHex(), QByteArray("00500 20a01").replace(' ', ""));
        for (int b = 0; b < proto::kPeqBands; ++b) {
            QCOMPARE(decoded.peq[ch][b].freq, fresh.peq[ch][b].freq);
            QCOMPARE(decoded.peq[ch][b].q, 14);
            QCOMPARE(decoded.peq[ch][b].gain, 300);
        }
        for (int b = 0; b < proto::kGeqBands; ++b)
            QCOMPARE(decoded.geq[ch][b], 300);
        QCOMPARE(decoded.delaycode(ch), 0);
    }
    // The loop above compares frequencies and links only with the fresh record, so a wrong value
    // present in both would pass there. These literals fix the defaults themselves.
    QCOMPARE(fresh.peq[0][5].freq, 238);
    QCOMPARE(fresh.peq[4][0].freq, 91);
    QCOMPARE(fresh.peq[5][8].freq, 380);
    QCOMPARE(fresh.hpf[0].freq, 72);
    QCOMPARE(fresh.lpf[0].freq, 263);
    QCOMPARE(fresh.hpf[1].freq, 263);
    QCOMPARE(fresh.lpf[7].freq, 398);
    QCOMPARE(fresh.lpf[7].slope, byte(6));
    QCOMPARE(fresh.links[4], byte(0x01));
    QCOMPARE(fresh.links[11], byte(0x80));
    QCOMPARE(fresh.peqphase[7][7], 130);
    QCOMPARE(fresh.programname(44), QString(20, QLatin1Char(' ')));
}

void TestRecords::decoding_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");

    using namespace proto;
    auto b = [](const char *hex) { return QByteArray::fromHex(hex); };
    // A delay is three bytes, low byte first, with the on flag in bit 7 of the last. 07 74 81
    // gives 0x17407, which is 95239, with the flag set.
    QTest::newRow("delay on at the top code")
        << delayoffset(2) << b("077481") << "delaycode 2" << 95239;
    QTest::newRow("delay on flag") << delayoffset(2) << b("077481") << "delayon 2" << 0x80;
    QTest::newRow("delay beyond the top is clamped") << delayoffset(2) << b("ffff7f") << "delaycode 2" << 95239;
    // A band is type, frequency word, gain word and q byte. For type 5 the gain word carries the
    // phase instead: 0x0082 goes to peqphase as 130, and gain stays at 300, which is 0 dB.
    QTest::newRow("phase band: type kept") << peqoffset(11, 3) << b("85ee0082001a") << "peqtype 11 3" << 0x85;
    QTest::newRow("phase band: value") << peqoffset(11, 3) << b("85ee0082001a") << "peqphase 11 3" << 130;
    QTest::newRow("phase band: gain held at 0 dB") << peqoffset(11, 3) << b("85ee0082001a") << "peqgain 11 3" << 300;
    QTest::newRow("phase band: frequency") << peqoffset(11, 3) << b("85ee0082001a") << "peqfreq 11 3" << 238;
    // The q byte is stored reversed, as 40 minus the index: 0x1a is 26, giving 14.
    QTest::newRow("phase band: q") << peqoffset(11, 3) << b("85ee0082001a") << "peqq 11 3" << 14;
    QTest::newRow("geq word keeps its bypass") << geqoffset(1, 4) << b("2c81") << "geq 1 4" << 0x812C;
    QTest::newRow("geq gain clamped") << geqoffset(1, 4) << b("ff7f") << "geq 1 4" << 450;
    QTest::newRow("gain clamped") << gainoffset(0) + 1 << b("ff7f") << "gain 0" << 520;
    QTest::newRow("peq frequency clamped") << peqoffset(0, 0) + 1 << b("ff01") << "peqfreq 0 0" << 398;
    // 0xc8 is 200, so 40 minus 200 would be negative; the index is held at 0.
    QTest::newRow("peq q byte above 40") << peqoffset(0, 0) + 5 << b("c8") << "peqq 0 0" << 0;
    // The low four bits hold the type and are clamped to 5 while bit 7 survives: 0x8f becomes
    // 0x85.
    QTest::newRow("peq type beyond the list") << peqoffset(0, 0) << b("8f") << "peqtype 0 0" << 0x85;
    QTest::newRow("peq type: stray bits 4 to 6 dropped") << peqoffset(0, 0) << b("b3") << "peqtype 0 0" << 0x83;
    QTest::newRow("peq type: stray bits without bypass") << peqoffset(0, 0) << b("7f") << "peqtype 0 0" << 0x05;
    QTest::newRow("crossover slope clamped") << xoveroffset(3) << b("40") << "hpfslope 3" << 12;
    QTest::newRow("crossover frequency clamped") << xoveroffset(3) + 4 << b("0010") << "lpffreq 3" << 398;
    QTest::newRow("limiter ratio clamped") << limitoffset(6) + 2 << b("63") << "limit 6 2" << 9;
    QTest::newRow("limiter attack raised to 1") << limitoffset(6) + 3 << b("00") << "limit 6 3" << 1;
    QTest::newRow("limiter threshold clamped") << limitoffset(6) + 1 << b("ff") << "limit 6 1" << 80;
    // The field text names the column first and the row second, so this reads matrix[0][2], the
    // bit worth 8 in 0x0a.
    QTest::newRow("routing matrix") << kImgRouting + 2 << b("0a") << "matrix 2 0" << 1;
    QTest::newRow("flags") << kImgFlags + 9 << b("11") << "flags 9" << 0x11;
}

void TestRecords::decoding()
{
    QFETCH(int, offset);
    QFETCH(QByteArray, bytes);
    QFETCH(QString, field);
    QFETCH(int, value);

    // The patch goes over the default program, so whatever a row does not write keeps its default.
    // Offset plus length must stay inside the image, since memcpy checks nothing.
    CDeviceData d;
    std::memcpy(d.images[1].data() + offset, bytes.constData(), size_t(bytes.size()));
    d.decodeprogram();
    const QStringList f = field.split(QLatin1Char(' '));
    // A missing index reads as an empty string, which toInt() turns into 0, so fields such as
    // "header" need none.
    const int i = f.value(1).toInt();
    const int j = f.value(2).toInt();
    const QString &n = f[0];
    // No row expects -1, so a misspelt field name fails instead of passing unnoticed.
    int got = -1;
    if (n == QLatin1String("delaycode")) got = d.delaycode(i);
    else if (n == QLatin1String("delayon")) got = d.delays[i].on;
    else if (n == QLatin1String("peqtype")) got = d.peq[i][j].type;
    else if (n == QLatin1String("peqphase")) got = d.peqphase[i][j];
    else if (n == QLatin1String("peqgain")) got = d.peq[i][j].gain;
    else if (n == QLatin1String("peqfreq")) got = d.peq[i][j].freq;
    else if (n == QLatin1String("peqq")) got = d.peq[i][j].q;
    else if (n == QLatin1String("geq")) got = d.geq[i][j];
    else if (n == QLatin1String("gain")) got = d.gains[i].gain;
    else if (n == QLatin1String("hpfslope")) got = d.hpf[i].slope;
    else if (n == QLatin1String("lpffreq")) got = d.lpf[i].freq;
    else if (n == QLatin1String("limit")) got = d.limits[i].bytes[j];
    else if (n == QLatin1String("matrix")) got = d.matrix[j][i];
    else if (n == QLatin1String("flags")) got = d.flags[i];
    else if (n == QLatin1String("header")) got = d.imageheader;
    else if (n == QLatin1String("name")) got = d.imagename[i];
    else if (n == QLatin1String("mute")) got = d.gains[i].mute;
    else if (n == QLatin1String("hpffreq")) got = d.hpf[i].freq;
    else if (n == QLatin1String("lpfslope")) got = d.lpf[i].slope;
    else if (n == QLatin1String("phase")) got = d.phase[i];
    else if (n == QLatin1String("routing")) got = d.routing[i];
    else if (n == QLatin1String("links")) got = d.links[i];
    QCOMPARE(got, value);
}

// The image layout with its offsets written out, independent of the
// protocol header that the decoder and the emulated processor share: a
// field moved or two fields swapped there fails here.
void TestRecords::layout_data()
{
    QTest::addColumn<int>("offset");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("value");

    auto b = [](const char *hex) { return QByteArray::fromHex(hex); };
    QTest::newRow("header at 0") << 0 << b("07") << "header" << 7;
    QTest::newRow("name from 1") << 1 << b("5a") << "name 0" << 0x5A;
    QTest::newRow("name to 20") << 20 << b("51") << "name 19" << 0x51;
    QTest::newRow("mute of channel 5 at 36") << 36 << b("00") << "mute 5" << 0;
    QTest::newRow("gain of channel 5 at 37") << 37 << b("0501") << "gain 5" << 0x105;
    // Bands start at 57 with six bytes each and nine to a channel: 57 + 54 + 2 * 6 = 123.
    QTest::newRow("peq type of channel 1 band 2 at 123") << 123 << b("83") << "peqtype 1 2" << 0x83;
    QTest::newRow("peq frequency of channel 1 band 2 at 124") << 124 << b("2c01") << "peqfreq 1 2" << 300;
    QTest::newRow("peq gain of channel 1 band 2 at 126") << 126 << b("c800") << "peqgain 1 2" << 200;
    QTest::newRow("peq q of channel 1 band 2 at 128") << 128 << b("1e") << "peqq 1 2" << 10;
    // Graphic EQ words start at 705, with 31 to a channel: 705 + 2 * 62 + 5 * 2 = 839.
    QTest::newRow("geq of channel 2 band 5 at 839") << 839 << b("6400") << "geq 2 5" << 100;
    QTest::newRow("flags of channel 3 at 1452") << 1452 << b("11") << "flags 3" << 0x11;
    QTest::newRow("high-pass slope of output 3 at 1473") << 1473 << b("03") << "hpfslope 2" << 3;
    QTest::newRow("high-pass frequency of output 3 at 1474") << 1474 << b("6400") << "hpffreq 2" << 100;
    QTest::newRow("low-pass slope of output 3 at 1476") << 1476 << b("09") << "lpfslope 2" << 9;
    QTest::newRow("low-pass frequency of output 3 at 1477") << 1477 << b("2c01") << "lpffreq 2" << 300;
    QTest::newRow("delay of channel 4 at 1521") << 1521 << b("341281") << "delaycode 4" << 0x011234;
    // The write starts at the delay's first byte, 1521, so the flag byte 0x81 falls at 1523.
    QTest::newRow("delay on of channel 4 at 1523") << 1521 << b("341281") << "delayon 4" << 0x80;
    QTest::newRow("phase of output 6 at 1550") << 1550 << b("01") << "phase 5" << 1;
    QTest::newRow("routing of output 7 at 1559") << 1559 << b("0c") << "routing 6" << 0x0C;
    QTest::newRow("limiter knee of channel 7 at 1596") << 1596 << b("03") << "limit 7 0" << 3;
    QTest::newRow("limiter threshold of channel 7 at 1597") << 1597 << b("28") << "limit 7 1" << 40;
    QTest::newRow("limiter ratio of channel 7 at 1598") << 1598 << b("05") << "limit 7 2" << 5;
    QTest::newRow("limiter attack of channel 7 at 1599") << 1599 << b("32") << "limit 7 3" << 50;
    QTest::newRow("limiter release of channel 7 at 1600") << 1600 << b("07") << "limit 7 4" << 7;
    QTest::newRow("links of channel 11 at 1632") << 1632 << b("c0") << "links 11" << 0xC0;
}

void TestRecords::blockassembly()
{
    CDeviceData d;
    // The second byte is the block number. Block 25 (0x19) is the last one and fills bytes 25 * 64
    // = 1600 to 1663 of images[0].
    QByteArray data = QByteArray::fromHex("0019");
    for (int i = 0; i < 64; ++i)
        data.append(char(i + 1));
    d.parseprogramblock(bytestohexstr(data));
    QCOMPARE(d.blockreceived[25], byte(1));
    QCOMPARE(d.images[0][1600], byte(1));
    QCOMPARE(d.images[0][1663], byte(64));

    // Ten data bytes: a damaged block, not stored and still missing.
    std::fill(d.images[0].begin(), d.images[0].end(), byte(0xAA));
    d.parseprogramblock(QStringLiteral("0702") + QStringLiteral("0102030405060708"));
    QCOMPARE(d.blockreceived[2], byte(0));
    QCOMPARE(d.images[0][128], byte(0xAA));
    QCOMPARE(d.images[0][191], byte(0xAA));

    // 0x1a is block 26, one past the last, so neither call may touch the image or the written
    // flags.
    d.parseprogramblock(QStringLiteral("001a01"));
    d.setblockwritten(QStringLiteral("001a"));
    QCOMPARE(d.images[0][0], byte(0xAA));
    d.setblockwritten(QStringLiteral("0305"));
    QCOMPARE(d.blockwritten[5], byte(1));
    QCOMPARE(std::count(std::begin(d.blockwritten), std::end(d.blockwritten), byte(1)), 1);
}

// images[0] is the receive buffer and images[1] the working program, while stored program n sits
// at images[n + 1]. Storing 30 fills images[31]; the untouched zero in images[30] shows that the
// index was shifted.
void TestRecords::imagecopies()
{
    CDeviceData d;
    d.images[0].fill(7);
    d.storeprogram(30);
    QCOMPARE(d.images[31][1663], byte(7));
    d.storeworking();
    QCOMPARE(d.images[1][0], byte(7));
    d.copytoupload(30);
    QCOMPARE(d.uploadbuffer[100], byte(7));
    d.images[1].fill(9);
    d.copyworkingtoupload();
    QCOMPARE(d.uploadbuffer[1663], byte(9));
    QCOMPARE(d.images[30][0], byte(0));
}

void TestRecords::bandvalues_data()
{
    QTest::addColumn<int>("type");
    QTest::addColumn<int>("q");
    QTest::addColumn<int>("gain");
    QTest::addColumn<float>("qvalue");
    QTest::addColumn<float>("db");
    // Gain counts tenths of a dB from 300, so 450 is +15 and 0 is -30. The q index runs backwards,
    // from 86.6 at 0 to 0.2 at 40.
    QTest::newRow("peaking, q 14") << 0 << 14 << 300 << 2.9f << 0.0f;
    QTest::newRow("peaking, q 0") << 0x80 << 0 << 450 << 86.6f << 15.0f;
    QTest::newRow("peaking, q 40") << 0 << 40 << 0 << 0.2f << -30.0f;
    QTest::newRow("12 dB low shelf") << 2 << 14 << 300 << 0.95f << 0.0f;
    QTest::newRow("6 dB high shelf") << 3 << 14 << 300 << 0.707f << 0.0f;
    // Index 3 still gives 2.9, so this type uses a fixed Q, as the two shelves do with their own
    // values.
    QTest::newRow("phase band") << 5 << 3 << 310 << 2.9f << 1.0f;
}

void TestRecords::bandvalues()
{
    QFETCH(int, type);
    QFETCH(int, q);
    QFETCH(int, gain);
    QFETCH(float, qvalue);
    QFETCH(float, db);
    CGlobalData g;
    CDeviceData d;
    g.curdevice = &d;
    g.peqchannel = 7;
    d.peq[7][4] = {byte(type), 100, gain, q};
    QCOMPARE(g.peqqvalue(4), qvalue);
    QCOMPARE(g.peqgaindb(4), db);
}

// A 50 ms wait that starts at millisecond 980 ends at 30 in the next second.
static int fakems = 0;
// Each reading moves the clock on by one millisecond and wraps at 1000, so a loop polling it makes
// progress without real time passing.
static int fakeclock()
{
    const int now = fakems;
    fakems = (fakems + 1) % 1000;
    return now;
}

void TestRecords::delaymswrapsthesecond()
{
    fakems = 980;
    setdelaymsclock(fakeclock);
    const int elapsed = delayms(50);
    // Taken out before the comparisons, because a failing QCOMPARE returns at once and would leave
    // the fake clock in place for the next test.
    setdelaymsclock(nullptr);
    QCOMPARE(elapsed, 50);
    // The last reading returned 30, that is 30 - 980 + 1000 = 50 ms elapsed, and then stepped the
    // clock to 31.
    QCOMPARE(fakems, 31);
}

// A second of waits costs next to no processor time, and events still run
// during each wait.
void TestRecords::delaymssleeps()
{
    int fired = 0;
    QTimer tick;
    QObject::connect(&tick, &QTimer::timeout, [&fired] { ++fired; });
    tick.start(20);
    QElapsedTimer wall;
    wall.start();
    const std::clock_t cpu0 = std::clock();
    for (int i = 0; i < 5; ++i)
        QVERIFY(delayms(200) >= 200);
    // The cast comes before the multiplication so that a 32-bit clock_t cannot overflow.
    const qint64 cpu = qint64(std::clock() - cpu0) * 1000 / CLOCKS_PER_SEC;
    QVERIFY(wall.elapsed() >= 990);
    // A busy loop would use about 1000 ms here; 300 leaves room for a slow machine.
    QVERIFY2(cpu < 300, qPrintable(QStringLiteral("%1 ms of processor time").arg(cpu)));
    // A 20 ms timer could fire about 50 times in a second, but only while delayms() runs the event
    // loop. Ten is a loose lower bound.
    QVERIFY(fired >= 10);
}

// Creates a QCoreApplication, which the timer and event handling above need, without requiring a
// display.
QTEST_GUILESS_MAIN(TestRecords)
#include "tst_records.moc"
