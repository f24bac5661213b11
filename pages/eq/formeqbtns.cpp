/*
 * Turns moves of the band controls into changes of the device record, and record values back into
 * control positions. Step buttons, typed text, arrow keys and calls to btnschangegainvalue all end
 * in a slider's setValue, so freqchanged, gainchanged and qchanged are where those values are
 * stored, counted for sending and copied. Loading runs the same slots; the Reload guard behind
 * batch.loading() and the per-band store flags keep it from storing anything. updateeqtypes has to
 * run before the other loaders, because it sets the shown channel and the slider ranges they
 * depend on.
 */
#include "formeqbtns.h"

#include "channellinks.h"
#include "ui_formeqbtns.h"

#include "cglobaldata.h"
#include "commands.h"
#include "freqgrid.h"
#include "profile.h"
#include "textplaces.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <cmath>

namespace {

// Number of rows in kTypeTable. The low four bits of a type byte can hold up to 15, so a type is
// compared with this before it is used as an index.
const int kTypes = 6;
const int kPhaseType = 5;
// Highest frequency code; setfreqtext uses the code as an index into freqtable.
const int kTopFreq = 398;
// Gain codes count tenths of a decibel: 0 is -30.0, kZeroGain is 0.0 and 450 is 15.0.
const int kTopGain = 450;
const int kZeroGain = 300;
// Q codes run backwards through bwtable: code 0 reads entry 40 and code 40 reads entry 0.
const int kTopQ = 40;
// Highest value the Q slider takes while it carries a phase; it has to agree with qmax in the type
// 5 row.
const int kTopPhase = 178;
// Shares a byte with the band type, so 0x85 is type 5 with bypass on. Code that wants the type
// masks with 0x0F.
const byte kBypassBit = 0x80;

// Ranges, enabled controls and the defaults a user's type change applies.
struct typerow {
    // Slider codes, both ends included. The Q slider starts at 0 for every type, so only its upper
    // end is listed.
    int freqmin, freqmax, qmax;
    bool gainon, qon;
    int freqdefault, qdefault;   // qdefault -1: the band's stored phase
};
// Indexed by the type number, which is also the combo box index, so the rows must stay in the
// order of the items. Types 1 to 4 keep gain but lock Q; type 5 locks gain and lets the Q slider
// run to 178. Each frequency default lies inside its own row's range.
const typerow kTypeTable[kTypes] = {
    {35, 398, 40, true, true, 238, 14},
    {35, 274, 40, true, false, 118, 1},
    {35, 274, 40, true, false, 118, 2},
    {308, 398, 40, true, false, 358, 3},
    {308, 398, 40, true, false, 358, 4},
    {65, 382, 178, false, true, 238, -1},
};

// Builds a control's object name. The first band has no suffix and the others count from 2, so
// band 0 gives sldreqfreq and band 8 gives sldreqfreq_9.
QString member(const char *family, int band)
{
    return band == 0 ? QString::fromLatin1(family)
                     : QStringLiteral("%1_%2").arg(QLatin1String(family)).arg(band + 1);
}

// A typed number, 0 when the text is none; values that are not finite or far
// out of any range are bounded before they are converted to a code.
double typednumber(const QString &text, double low, double high)
{
    bool ok = false;
    const double x = text.trimmed().toDouble(&ok);
    // The text nan parses successfully, and min and max would pass it on because comparisons with
    // it are false.
    if (!ok || std::isnan(x))
        return 0.0;
    // Infinity stops at a bound too, which keeps the callers' later conversion to int defined.
    return std::min(std::max(x, low), high);
}

}

Formeqbtns::Formeqbtns(QWidget *parent)
    : QWidget(parent)
    , ui(new Ui::Formeqbtns)
{
    // setupUi also connects the on_ slots by object name, so from here on a control that changes
    // runs its slot at once.
    ui->setupUi(this);
    // The loop variable hides the member array types, which is filled further down.
    for (QComboBox *types : findChildren<QComboBox *>())
        if (types->objectName().startsWith(QLatin1String("cbxHPFSlope")))
            types->setItemText(proto::kPeqTypePhase, profile::placetext(profile::textplace::eqbtns_phasetype));
    static const char *const sliderfamily[3] = {"sldreqfreq", "sldreqgain", "sldreqq"};
    static const char *const boxfamily[3] = {"Editeqfreq", "Editeqgain", "Editeqq"};
    static const char *const upfamily[3] = {"btnupeqfreq", "btnupeqgain", "btnupeqq"};
    static const char *const downfamily[3] = {"btndowneqfreq", "btndowneqgain", "btndowneqq"};
    for (int b = 0; b < kBands; ++b) {
        for (int q = 0; q < 3; ++q) {
            // Every name must exist in the form: findChild returns null otherwise, and the code
            // below uses the pointers directly.
            sliders[q][b] = findChild<QSlider *>(member(sliderfamily[q], b));
            boxes[q][b] = findChild<QLineEdit *>(member(boxfamily[q], b));
            upbuttons[q][b] = findChild<QPushButton *>(member(upfamily[q], b));
            downbuttons[q][b] = findChild<QPushButton *>(member(downfamily[q], b));
        }
        types[b] = findChild<QComboBox *>(member("cbxHPFSlope", b));
        bypassbuttons[b] = findChild<QPushButton *>(member("btneqbypass", b));
        bandbuttons[b] = findChild<QPushButton *>(member("btn1eqbtn", b));
    }
    // Full ranges until a type is applied. The arrays are filled first because a range change that
    // moves a slider runs its slot, which writes to the box.
    for (int b = 0; b < kBands; ++b)
        sliders[kFreq][b]->setRange(0, kTopFreq);
    for (int b = 0; b < kBands; ++b)
        sliders[kGain][b]->setRange(0, kTopGain);
    for (int b = 0; b < kBands; ++b)
        sliders[kQ][b]->setRange(0, kTopQ);
    channel = 0;
    // Owned by this widget through its parent. It is only set up here and then handed to the
    // batch.
    sendtimer = new QTimer(this);
    sendtimer->setObjectName(QStringLiteral("sendtimer"));
    sendtimer->setInterval(kSendInterval);
    connect(sendtimer, &QTimer::timeout, this, &Formeqbtns::timetosend);
    // The batch names a band as channel * 9 + band.
    batch.bind(sendtimer, [](const QList<int> &keys) {
        // Undoes the numbering of countedit: key 31 is channel 3, band 4.
        for (int key : keys)
            sendpeqband(key / kBands, key % kBands);
    });
    sendband = 0;
    if (!profile::typedderivedunits) {
        // The band values only show what the sliders hold, for the panel's life.
        for (int q = 0; q < 3; ++q)
            for (int b = 0; b < kBands; ++b)
                boxes[q][b]->setEnabled(false);
    }
}

Formeqbtns::~Formeqbtns()
{
    // Frees only the struct of pointers; the controls and the timer are children that the QWidget
    // destructor deletes.
    delete ui;
}

QSlider *Formeqbtns::slider(Quantity what, int band) const
{
    return sliders[what][band];
}

QLineEdit *Formeqbtns::box(Quantity what, int band) const
{
    return boxes[what][band];
}

// Every band changed since the last send goes out, each for the channel it
// was edited on and with what that channel's record holds then.
void Formeqbtns::timetosend()
{
    // Without a device the batch is not ticked, so the bands counted so far stay counted.
    if (!gdata || !gdata->curdevice)
        return;
    batch.tick(gdata->nosendpeq != 0);
}

void Formeqbtns::countedit(int band)
{
    // The copy functions write to this band, so an edit has to be counted before it is copied to
    // the linked channels.
    sendband = band;
    // The channel is part of the key, so showing another channel does not redirect an edit that is
    // already counted.
    batch.count(channel * kBands + band);
}

// A loader's move to the stored value: the slot shows it and stores nothing.
void Formeqbtns::loadslider(QSlider *s, int value)
{
    // valueChanged is delivered inside setValue, so the guard has to live until that call has
    // returned.
    const SendBatch::Reload reload(batch);
    s->setValue(value);
}

void Formeqbtns::updateeqbtns(int btn)
{
    // The cast turns a negative number into a very large one, so one comparison rejects both ends.
    if (unsigned(btn) >= unsigned(kBands))
        return;
    // setChecked does not emit clicked, so lighting a button here does not run bandclicked.
    for (int b = 0; b < kBands; ++b)
        bandbuttons[b]->setChecked(b == btn);
}

void Formeqbtns::btnschanged(int btn)
{
    // Marks the band without emitting peqredraw, unlike bandclicked.
    updateeqbtns(btn);
}

void Formeqbtns::btnschangegainvalue(int btnnum, int freqvalue, int gainvalue)
{
    if (unsigned(btnnum) >= unsigned(kBands))
        return;
    // These moves count as edits and are stored, copied and announced by the slots. The slider
    // holds the value to the band type's range, so 300 on a type 1 band becomes 274.
    sliders[kFreq][btnnum]->setValue(freqvalue);
    // gainvalue counts down from the top in steps of 0.2 dB: 0 gives code 450 or 15.0 dB, 75 gives
    // 300 or 0.0 dB, and 225 gives 0 or -30.0 dB.
    sliders[kGain][btnnum]->setValue(kTopGain - 2 * gainvalue);
}

void Formeqbtns::applytyperanges(int b, int type)
{
    const typerow &row = kTypeTable[type];
    // A narrower range can move the slider and so run freqchanged in the middle of this call. The
    // store flag is expected to be down already, so that such a forced move changes the text and
    // not the record.
    sliders[kFreq][b]->setRange(row.freqmin, row.freqmax);
    // Raised here as well: if the range forced no move, freqchanged has not raised it, and the
    // next real edit would be skipped.
    freqstorearmed[b] = true;
    // A type 5 band at phase 120 that becomes type 0 drops to 40 here, which is no edit either.
    sliders[kQ][b]->setRange(0, row.qmax);
    qstorearmed[b] = true;
}

void Formeqbtns::applytypestate(int b, int type)
{
    // The frequency controls are left alone, as every type uses them. A disabled slider still
    // obeys setValue, so loads and defaults reach it.
    const typerow &row = kTypeTable[type];
    sliders[kGain][b]->setEnabled(row.gainon);
    upbuttons[kGain][b]->setEnabled(row.gainon);
    downbuttons[kGain][b]->setEnabled(row.gainon);
    sliders[kQ][b]->setEnabled(row.qon);
    upbuttons[kQ][b]->setEnabled(row.qon);
    downbuttons[kQ][b]->setEnabled(row.qon);
}

void Formeqbtns::applytypestates()
{
    if (!gdata || !gdata->curdevice)
        return;
    for (int b = 0; b < kBands; ++b) {
        // The mask removes the bypass bit. Types 6 to 15 have no row, and their bands keep the
        // enabled state they had.
        const int type = gdata->curdevice->peq[channel][b].type & 0x0F;
        if (type < kTypes)
            applytypestate(b, type);
    }
}

void Formeqbtns::typechanged(int b, int index)
{
    // An index outside the table (a type byte above 5 from a processor or a
    // file) has no row: nothing is applied or stored.
    if (index < 0 || index >= kTypes)
        return;
    updateeqbtns(b);
    // Tells seteqtype that the combo box did change and that the ranges are taken care of here.
    typeapplied[b] = true;
    // During a load the record already holds this type, so only the controls are adjusted.
    if (!batch.loading()) {
        // Set directly because copytypetolinked reads it before countedit has run for this band.
        sendband = b;
        // The new type must be in the record before a slider moves. qchanged reads it there to
        // choose between q and peqphase, so with the old type a default would land in the wrong
        // field.
        gdata->curdevice->setpeqtype(channel, b, byte(index & 0x0F));
        copytypetolinked(index & 0x0F);
    }
    // Moves forced by the new ranges are not edits, so both store flags are lowered first.
    qstorearmed[b] = freqstorearmed[b] = false;
    applytyperanges(b, index);
    applytypestate(b, index);
    const typerow &row = kTypeTable[index];
    // A load keeps the stored values; only a user's change goes on to the defaults.
    if (!defaultsarmed[b] || batch.loading()) {
        defaultsarmed[b] = true;
        return;
    }
    // Each of these moves runs its slot, which stores, counts and copies the default as an
    // ordinary edit.
    sliders[kGain][b]->setValue(kZeroGain);
    // Needs the new range in place. Going from type 3 to type 1, the default 118 would otherwise
    // have stopped at 308, the low end of the old range.
    sliders[kFreq][b]->setValue(row.freqdefault);
    // Only type 5 has -1 here, and so returns to the phase kept for this band separately from its
    // q.
    sliders[kQ][b]->setValue(row.qdefault < 0 ? gdata->curdevice->peqphase[channel][b] : row.qdefault);
    // The box follows the type even when the Q slider kept its value.
    setqtext(b, sliders[kQ][b]->value());
}

void Formeqbtns::seteqtype(int b, int type)
{
    {
        // The guard ends with this block. The ranges applied further down are covered by the store
        // flags instead.
        const SendBatch::Reload reload(batch);
        // Index -1 leaves the combo box without a selection, and typechanged turns it away without
        // setting typeapplied.
        types[b]->setCurrentIndex(type < kTypes ? type : -1);
    }
    // A combo box emits only when its index changes. If the new channel has the same type as the
    // last one, no slot has run and the ranges still have to be applied below.
    if (typeapplied[b])
        return;
    typeapplied[b] = defaultsarmed[b] = true;
    if (type >= kTypes)
        return;
    applytyperanges(b, type);
}

void Formeqbtns::setfreqtext(int b, int v)
{
    // v is used as an index without a test; the slider's range, which stays within 0 to 398, is
    // what bounds it.
    boxes[kFreq][b]->setText(QString::number(float(freqtable[v]), 'f', 1));
}

void Formeqbtns::setgaintext(int b, int v)
{
    // Code 300 shows 0.0, 305 shows 0.5 and 268 shows -3.2.
    const float db = float(v - kZeroGain) / 10.0f;
    boxes[kGain][b]->setText(QString::number(db, 'f', 1));
}

void Formeqbtns::freqchanged(int b, int v)
{
    // The text follows every move, forced and loaded ones included, so it comes before the checks
    // that return early.
    setfreqtext(b, v);
    // Skipping a single move is enough, since one setRange call moves the slider at most once.
    if (!freqstorearmed[b]) {
        freqstorearmed[b] = true;
        return;
    }
    if (batch.loading())
        return;
    gdata->curdevice->peq[channel][b].freq = v;
    countedit(b);
    copyfreqtolinked(v);
    // Before the strips are first loaded, the first stored move neither marks the band nor emits
    // peqredraw.
    if (!freqredrawarmed[b]) {
        freqredrawarmed[b] = true;
        return;
    }
    updateeqbtns(b);
    emit peqredraw(b);
}

void Formeqbtns::gainchanged(int b, int v)
{
    setgaintext(b, v);
    // Gain has no store flag to test: its range is the same for all types, so a type change forces
    // no move.
    if (batch.loading())
        return;
    gdata->curdevice->peq[channel][b].gain = v;
    countedit(b);
    copygaintolinked(v);
    if (!gainredrawarmed[b]) {
        gainredrawarmed[b] = true;
        return;
    }
    updateeqbtns(b);
    emit peqredraw(b);
}

void Formeqbtns::setqtext(int b, int v)
{
    // Looks the type up through channel, so that must already be the channel being loaded.
    const int type = gdata->curdevice->peq[channel][b].type & 0x0F;
    // A phase is shown as the plain number and a type 0 width through bwtable; the remaining types
    // show dashes. The test in the last branch keeps the table index within 0 to 40.
    if (type == kPhaseType)
        boxes[kQ][b]->setText(QString::number(v));
    else if (type != 0)
        boxes[kQ][b]->setText(QStringLiteral("-------"));
    else if (v >= 0 && v <= kTopQ)
        boxes[kQ][b]->setText(QString::number(float(bwtable[kTopQ - v]), 'f', 3));
}

void Formeqbtns::qchanged(int b, int v)
{
    CDeviceData *dev = gdata->curdevice;
    // One slider serves two record fields, peqphase for type 5 and q for the others, so each keeps
    // its value while the other is in use.
    const bool phase = (dev->peq[channel][b].type & 0x0F) == kPhaseType;
    setqtext(b, v);
    if (!qstorearmed[b]) {
        qstorearmed[b] = true;
        return;
    }
    if (batch.loading())
        return;
    if (phase) {
        dev->peqphase[channel][b] = v;
        countedit(b);
        copyphasetolinked(v);
    } else {
        dev->peq[channel][b].q = v;
        countedit(b);
        copyqtolinked(v);
    }
    if (!qredrawarmed[b]) {
        qredrawarmed[b] = true;
        return;
    }
    updateeqbtns(b);
    emit peqredraw(b);
}

void Formeqbtns::bypassclicked(int b)
{
    // clicked arrives after the button has toggled, so this is already the new state.
    const bool on = bypassbuttons[b]->isChecked();
    // Bypass has no slider slot behind it, so storing, counting and copying are all done here, in
    // the same order as there.
    gdata->curdevice->setpeqbypass(channel, b, on);
    countedit(b);
    copybypasstolinked(on);
    updateeqbtns(b);
    emit peqredrawbypass();
}

void Formeqbtns::bandclicked(int b)
{
    // Choosing a band changes no value, but it is still announced so that the curve can follow the
    // selection.
    updateeqbtns(b);
    emit peqredraw(b);
}

void Formeqbtns::resetclicked(int b)
{
    // Stored through gainchanged like any other edit. If the gain is already 0.0 dB the slider
    // emits nothing and no edit is counted.
    sliders[kGain][b]->setValue(kZeroGain);
}

void Formeqbtns::step(Quantity what, int b, int delta)
{
    QSlider *s = sliders[what][b];
    // The slider holds the sum to its range, so a step past either end changes nothing and is not
    // counted.
    s->setValue(s->value() + delta);
}

// Typed entries count only when finished with Return or Enter; a click
// elsewhere leaves the typed text until the slider next changes.
void Formeqbtns::boxfinished(Quantity what, int b)
{
    // QLineEdit also emits editingFinished on losing the focus, and by then hasFocus is false.
    if (!boxes[what][b]->hasFocus())
        return;
    typedvalue(what, b);
}

void Formeqbtns::typedvalue(Quantity what, int b)
{
    const QString text = boxes[what][b]->text();
    if (what == kFreq) {
        // The offset comes off before the lookup, so a typed 1000 is looked up as about 999.995.
        // setValue then narrows the result to the band type's range.
        const float x = float(typednumber(text, 0.0, 1e6)) - 0.005f;
        sliders[kFreq][b]->setValue(std::min(freqtoindex(x), kTopFreq));
    } else if (what == kGain) {
        const double g = typednumber(text, -1000.0, 1000.0);
        // Further decimals are cut toward zero: 3.27 gives code 332 and shows 3.2, while -3.27
        // gives 268 and shows -3.2.
        const int code = kZeroGain + int(std::trunc(10.0 * g));
        // A typed 20 gives 500 and ends at 450, which is 15.0 dB.
        sliders[kGain][b]->setValue(std::min(std::max(code, 0), kTopGain));
    } else if ((gdata->curdevice->peq[channel][b].type & 0x0F) == kPhaseType) {
        // A phase band shows its phase: what is typed there is a phase too.
        sliders[kQ][b]->setValue(int(std::lround(typednumber(text, 0.0, kTopPhase))));
    } else {
        // A typed width within 0.005 above a shown one takes that one; 0.02
        // lies closer than that to 0.017 and is kept. The subtraction is done
        // in double precision so that a typed 0.025 stays above 0.02.
        const float typed = float(typednumber(text, 0.0, 1000.0));
        const double w = typed == 0.02f ? double(typed) : double(typed) - 0.005;
        // Stays in force when no table entry reaches w.
        int code = kTopQ;
        // Takes the first code, counting up from 0, whose entry is at least w; that reads bwtable
        // from entry 40 towards entry 0.
        for (int c = 0; c <= kTopQ; ++c) {
            if (bwtable[kTopQ - c] >= w) {
                code = c;
                break;
            }
        }
        sliders[kQ][b]->setValue(code);
    }
}

bool Formeqbtns::stepfocusedbox(int key)
{
    if (key != Qt::Key_Up && key != Qt::Key_Down)
        return false;
    for (int q = 0; q < 3; ++q) {
        for (int b = 0; b < kBands; ++b) {
            // The box with the focus picks the slider. Up adds one code and Down takes one away,
            // whatever unit the box shows; without a focused box the key is reported as unused.
            if (boxes[q][b]->hasFocus()) {
                step(Quantity(q), b, key == Qt::Key_Up ? 1 : -1);
                return true;
            }
        }
    }
    return false;
}

void Formeqbtns::updateeqtypes(int ch)
{
    if (ch < 0 || ch >= proto::kChannels)
        return;
    // Raised before the channel changes, so the hold is in place for the whole load.
    gdata->nosendpeq = 1;
    // Set before a control moves, because the slots and setqtext look up the record through it.
    channel = ch;
    // The controls still show the previous channel at this point, while currentchannel() already
    // gives the new one.
    emit peqredrawallbtns();
    // Lowered for all bands before the first type is loaded: typeapplied to notice whether the
    // combo box emits, and the store flags to absorb range moves that happen outside the load
    // guard.
    for (int b = 0; b < kBands; ++b)
        typeapplied[b] = defaultsarmed[b] = freqstorearmed[b] = qstorearmed[b] = false;
    for (int b = 0; b < kBands; ++b)
        seteqtype(b, gdata->curdevice->peq[ch][b].type & 0x0F);
}

void Formeqbtns::updateeqfreq(int ch)
{
    if (ch < 0 || ch >= proto::kChannels)
        return;
    gdata->nosendpeq = 1;
    std::fill(std::begin(freqredrawarmed), std::end(freqredrawarmed), false);
    for (int b = 0; b < kBands; ++b) {
        // Relies on the range from updateeqtypes. Under a type 1 range left by the previous
        // channel, a stored 300 would stop at 274.
        loadslider(sliders[kFreq][b], gdata->curdevice->peq[ch][b].freq);
        freqredrawarmed[b] = true;
        // A slider that already held the value left any typed text standing.
        setfreqtext(b, sliders[kFreq][b]->value());
    }
}

void Formeqbtns::updateeqgain(int ch)
{
    if (ch < 0 || ch >= proto::kChannels)
        return;
    // Lowered again at the end only if the wait reports true. Another channel may be loaded during
    // that wait, so code placed after it must not assume that channel still equals ch.
    gdata->nosendpeq = 1;
    std::fill(std::begin(gainredrawarmed), std::end(gainredrawarmed), false);
    for (int b = 0; b < kBands; ++b) {
        loadslider(sliders[kGain][b], gdata->curdevice->peq[ch][b].gain);
        gainredrawarmed[b] = true;
        setgaintext(b, sliders[kGain][b]->value());
    }
    // A channel loaded during the wait has set the flag as it needs it.
    if (loads.wait(this, loads.start(), 150))
        gdata->nosendpeq = 0;
}

void Formeqbtns::updateeqq(int ch)
{
    if (ch < 0 || ch >= proto::kChannels)
        return;
    gdata->nosendpeq = 1;
    std::fill(std::begin(qredrawarmed), std::end(qredrawarmed), false);
    for (int b = 0; b < kBands; ++b) {
        const peqband &band = gdata->curdevice->peq[ch][b];
        if ((band.type & 0x0F) == kPhaseType) {
            // Needs the range 0 to 178 that updateeqtypes gave this slider; under 0 to 40 a phase
            // of 120 would stop at 40.
            loadslider(sliders[kQ][b], gdata->curdevice->peqphase[ch][b]);
            boxes[kQ][b]->setText(QString::number(gdata->curdevice->peqphase[ch][b]));
        } else {
            loadslider(sliders[kQ][b], band.q);
        }
        qredrawarmed[b] = true;
    }
    // A slider that already held the value kept the previous channel's text,
    // which may belong to another type.
    for (int b = 0; b < kBands; ++b)
        setqtext(b, sliders[kQ][b]->value());
}

void Formeqbtns::updateeqbypass(int ch)
{
    if (ch < 0 || ch >= proto::kChannels)
        return;
    gdata->nosendpeq = 1;
    // No load guard is needed here, as setChecked does not run the clicked slots.
    for (int b = 0; b < kBands; ++b)
        bypassbuttons[b]->setChecked((gdata->curdevice->peq[ch][b].type & kBypassBit) != 0);
}

// The linked channels' records follow the edited band; only the edited
// channel is sent.
void Formeqbtns::copyfreqtolinked(int value)
{
    // Writes the records directly, without countedit and without touching a control.
    if (channellinked(channel))
        for (int m : linkmembers(channel))
            gdata->curdevice->peq[m][sendband].freq = value;
}

void Formeqbtns::copygaintolinked(int value)
{
    if (channellinked(channel))
        for (int m : linkmembers(channel))
            gdata->curdevice->peq[m][sendband].gain = value;
}

void Formeqbtns::copyqtolinked(int value)
{
    // Runs for types other than 5 and leaves the linked channels' stored phases alone.
    if (channellinked(channel))
        for (int m : linkmembers(channel))
            gdata->curdevice->peq[m][sendband].q = value;
}

void Formeqbtns::copyphasetolinked(int value)
{
    // The counterpart for type 5 bands; the linked channels keep their q.
    if (channellinked(channel))
        for (int m : linkmembers(channel))
            gdata->curdevice->peqphase[m][sendband] = value;
}

void Formeqbtns::copytypetolinked(int type)
{
    // Runs before the defaults are set, so the linked records have the new type first and then
    // receive the values through the copies that the slider moves cause.
    if (channellinked(channel))
        for (int m : linkmembers(channel))
            gdata->curdevice->setpeqtype(m, sendband, byte(type));
}

void Formeqbtns::copybypasstolinked(bool on)
{
    // The state is copied as it is, not toggled, so linked channels that differed before end up
    // equal.
    if (channellinked(channel))
        for (int m : linkmembers(channel))
            gdata->curdevice->setpeqbypass(m, sendband, on);
}

// Connected by name: on_, the object name, then the signal. Renaming a control or a slot breaks
// the connection without a compile error. The suffix is one more than the band, so _2 passes 1.
void Formeqbtns::on_cbxHPFSlope_currentIndexChanged(int index) { typechanged(0, index); }
void Formeqbtns::on_cbxHPFSlope_2_currentIndexChanged(int index) { typechanged(1, index); }
void Formeqbtns::on_cbxHPFSlope_3_currentIndexChanged(int index) { typechanged(2, index); }
void Formeqbtns::on_cbxHPFSlope_4_currentIndexChanged(int index) { typechanged(3, index); }
void Formeqbtns::on_cbxHPFSlope_5_currentIndexChanged(int index) { typechanged(4, index); }
void Formeqbtns::on_cbxHPFSlope_6_currentIndexChanged(int index) { typechanged(5, index); }
void Formeqbtns::on_cbxHPFSlope_7_currentIndexChanged(int index) { typechanged(6, index); }
void Formeqbtns::on_cbxHPFSlope_8_currentIndexChanged(int index) { typechanged(7, index); }
void Formeqbtns::on_cbxHPFSlope_9_currentIndexChanged(int index) { typechanged(8, index); }
void Formeqbtns::on_btneqbypass_clicked() { bypassclicked(0); }
void Formeqbtns::on_btneqbypass_2_clicked() { bypassclicked(1); }
void Formeqbtns::on_btneqbypass_3_clicked() { bypassclicked(2); }
void Formeqbtns::on_btneqbypass_4_clicked() { bypassclicked(3); }
void Formeqbtns::on_btneqbypass_5_clicked() { bypassclicked(4); }
void Formeqbtns::on_btneqbypass_6_clicked() { bypassclicked(5); }
void Formeqbtns::on_btneqbypass_7_clicked() { bypassclicked(6); }
void Formeqbtns::on_btneqbypass_8_clicked() { bypassclicked(7); }
void Formeqbtns::on_btneqbypass_9_clicked() { bypassclicked(8); }
// valueChanged fires for drags, setValue and range changes alike, hence the checks inside
// freqchanged.
void Formeqbtns::on_sldreqfreq_valueChanged(int value) { freqchanged(0, value); }
void Formeqbtns::on_sldreqfreq_2_valueChanged(int value) { freqchanged(1, value); }
void Formeqbtns::on_sldreqfreq_3_valueChanged(int value) { freqchanged(2, value); }
void Formeqbtns::on_sldreqfreq_4_valueChanged(int value) { freqchanged(3, value); }
void Formeqbtns::on_sldreqfreq_5_valueChanged(int value) { freqchanged(4, value); }
void Formeqbtns::on_sldreqfreq_6_valueChanged(int value) { freqchanged(5, value); }
void Formeqbtns::on_sldreqfreq_7_valueChanged(int value) { freqchanged(6, value); }
void Formeqbtns::on_sldreqfreq_8_valueChanged(int value) { freqchanged(7, value); }
void Formeqbtns::on_sldreqfreq_9_valueChanged(int value) { freqchanged(8, value); }
void Formeqbtns::on_sldreqgain_valueChanged(int value) { gainchanged(0, value); }
void Formeqbtns::on_sldreqgain_2_valueChanged(int value) { gainchanged(1, value); }
void Formeqbtns::on_sldreqgain_3_valueChanged(int value) { gainchanged(2, value); }
void Formeqbtns::on_sldreqgain_4_valueChanged(int value) { gainchanged(3, value); }
void Formeqbtns::on_sldreqgain_5_valueChanged(int value) { gainchanged(4, value); }
void Formeqbtns::on_sldreqgain_6_valueChanged(int value) { gainchanged(5, value); }
void Formeqbtns::on_sldreqgain_7_valueChanged(int value) { gainchanged(6, value); }
void Formeqbtns::on_sldreqgain_8_valueChanged(int value) { gainchanged(7, value); }
void Formeqbtns::on_sldreqgain_9_valueChanged(int value) { gainchanged(8, value); }
// Also receives phases, up to 178, while the band is type 5.
void Formeqbtns::on_sldreqq_valueChanged(int value) { qchanged(0, value); }
void Formeqbtns::on_sldreqq_2_valueChanged(int value) { qchanged(1, value); }
void Formeqbtns::on_sldreqq_3_valueChanged(int value) { qchanged(2, value); }
void Formeqbtns::on_sldreqq_4_valueChanged(int value) { qchanged(3, value); }
void Formeqbtns::on_sldreqq_5_valueChanged(int value) { qchanged(4, value); }
void Formeqbtns::on_sldreqq_6_valueChanged(int value) { qchanged(5, value); }
void Formeqbtns::on_sldreqq_7_valueChanged(int value) { qchanged(6, value); }
void Formeqbtns::on_sldreqq_8_valueChanged(int value) { qchanged(7, value); }
void Formeqbtns::on_sldreqq_9_valueChanged(int value) { qchanged(8, value); }
// The last argument is a step in slider codes, which here means one entry of freqtable.
void Formeqbtns::on_btnupeqfreq_clicked() { step(kFreq, 0, 1); }
void Formeqbtns::on_btndowneqfreq_clicked() { step(kFreq, 0, -1); }
void Formeqbtns::on_btnupeqfreq_2_clicked() { step(kFreq, 1, 1); }
void Formeqbtns::on_btndowneqfreq_2_clicked() { step(kFreq, 1, -1); }
void Formeqbtns::on_btnupeqfreq_3_clicked() { step(kFreq, 2, 1); }
void Formeqbtns::on_btndowneqfreq_3_clicked() { step(kFreq, 2, -1); }
void Formeqbtns::on_btnupeqfreq_4_clicked() { step(kFreq, 3, 1); }
void Formeqbtns::on_btndowneqfreq_4_clicked() { step(kFreq, 3, -1); }
void Formeqbtns::on_btnupeqfreq_5_clicked() { step(kFreq, 4, 1); }
void Formeqbtns::on_btndowneqfreq_5_clicked() { step(kFreq, 4, -1); }
void Formeqbtns::on_btnupeqfreq_6_clicked() { step(kFreq, 5, 1); }
void Formeqbtns::on_btndowneqfreq_6_clicked() { step(kFreq, 5, -1); }
void Formeqbtns::on_btnupeqfreq_7_clicked() { step(kFreq, 6, 1); }
void Formeqbtns::on_btndowneqfreq_7_clicked() { step(kFreq, 6, -1); }
void Formeqbtns::on_btnupeqfreq_8_clicked() { step(kFreq, 7, 1); }
void Formeqbtns::on_btndowneqfreq_8_clicked() { step(kFreq, 7, -1); }
void Formeqbtns::on_btnupeqfreq_9_clicked() { step(kFreq, 8, 1); }
void Formeqbtns::on_btndowneqfreq_9_clicked() { step(kFreq, 8, -1); }
// One step is 0.1 dB, half of what one unit of gainvalue means in btnschangegainvalue.
void Formeqbtns::on_btnupeqgain_clicked() { step(kGain, 0, 1); }
void Formeqbtns::on_btndowneqgain_clicked() { step(kGain, 0, -1); }
void Formeqbtns::on_btnupeqgain_2_clicked() { step(kGain, 1, 1); }
void Formeqbtns::on_btndowneqgain_2_clicked() { step(kGain, 1, -1); }
void Formeqbtns::on_btnupeqgain_3_clicked() { step(kGain, 2, 1); }
void Formeqbtns::on_btndowneqgain_3_clicked() { step(kGain, 2, -1); }
void Formeqbtns::on_btnupeqgain_4_clicked() { step(kGain, 3, 1); }
void Formeqbtns::on_btndowneqgain_4_clicked() { step(kGain, 3, -1); }
void Formeqbtns::on_btnupeqgain_5_clicked() { step(kGain, 4, 1); }
void Formeqbtns::on_btndowneqgain_5_clicked() { step(kGain, 4, -1); }
void Formeqbtns::on_btnupeqgain_6_clicked() { step(kGain, 5, 1); }
void Formeqbtns::on_btndowneqgain_6_clicked() { step(kGain, 5, -1); }
void Formeqbtns::on_btnupeqgain_7_clicked() { step(kGain, 6, 1); }
void Formeqbtns::on_btndowneqgain_7_clicked() { step(kGain, 6, -1); }
void Formeqbtns::on_btnupeqgain_8_clicked() { step(kGain, 7, 1); }
void Formeqbtns::on_btndowneqgain_8_clicked() { step(kGain, 7, -1); }
void Formeqbtns::on_btnupeqgain_9_clicked() { step(kGain, 8, 1); }
void Formeqbtns::on_btndowneqgain_9_clicked() { step(kGain, 8, -1); }
// A step up reads bwtable one entry lower on a type 0 band and adds 1 to the phase on a type 5
// band.
void Formeqbtns::on_btnupeqq_clicked() { step(kQ, 0, 1); }
void Formeqbtns::on_btndowneqq_clicked() { step(kQ, 0, -1); }
void Formeqbtns::on_btnupeqq_2_clicked() { step(kQ, 1, 1); }
void Formeqbtns::on_btndowneqq_2_clicked() { step(kQ, 1, -1); }
void Formeqbtns::on_btnupeqq_3_clicked() { step(kQ, 2, 1); }
void Formeqbtns::on_btndowneqq_3_clicked() { step(kQ, 2, -1); }
void Formeqbtns::on_btnupeqq_4_clicked() { step(kQ, 3, 1); }
void Formeqbtns::on_btndowneqq_4_clicked() { step(kQ, 3, -1); }
void Formeqbtns::on_btnupeqq_5_clicked() { step(kQ, 4, 1); }
void Formeqbtns::on_btndowneqq_5_clicked() { step(kQ, 4, -1); }
void Formeqbtns::on_btnupeqq_6_clicked() { step(kQ, 5, 1); }
void Formeqbtns::on_btndowneqq_6_clicked() { step(kQ, 5, -1); }
void Formeqbtns::on_btnupeqq_7_clicked() { step(kQ, 6, 1); }
void Formeqbtns::on_btndowneqq_7_clicked() { step(kQ, 6, -1); }
void Formeqbtns::on_btnupeqq_8_clicked() { step(kQ, 7, 1); }
void Formeqbtns::on_btndowneqq_8_clicked() { step(kQ, 7, -1); }
void Formeqbtns::on_btnupeqq_9_clicked() { step(kQ, 8, 1); }
void Formeqbtns::on_btndowneqq_9_clicked() { step(kQ, 8, -1); }
void Formeqbtns::on_btn1eqbtn_clicked() { bandclicked(0); }
void Formeqbtns::on_btn1eqbtn_2_clicked() { bandclicked(1); }
void Formeqbtns::on_btn1eqbtn_3_clicked() { bandclicked(2); }
void Formeqbtns::on_btn1eqbtn_4_clicked() { bandclicked(3); }
void Formeqbtns::on_btn1eqbtn_5_clicked() { bandclicked(4); }
void Formeqbtns::on_btn1eqbtn_6_clicked() { bandclicked(5); }
void Formeqbtns::on_btn1eqbtn_7_clicked() { bandclicked(6); }
void Formeqbtns::on_btn1eqbtn_8_clicked() { bandclicked(7); }
void Formeqbtns::on_btn1eqbtn_9_clicked() { bandclicked(8); }
// Resets the gain alone; the band keeps its type, frequency and Q.
void Formeqbtns::on_btneqset0_clicked() { resetclicked(0); }
void Formeqbtns::on_btneqset0_2_clicked() { resetclicked(1); }
void Formeqbtns::on_btneqset0_3_clicked() { resetclicked(2); }
void Formeqbtns::on_btneqset0_4_clicked() { resetclicked(3); }
void Formeqbtns::on_btneqset0_5_clicked() { resetclicked(4); }
void Formeqbtns::on_btneqset0_6_clicked() { resetclicked(5); }
void Formeqbtns::on_btneqset0_7_clicked() { resetclicked(6); }
void Formeqbtns::on_btneqset0_8_clicked() { resetclicked(7); }
void Formeqbtns::on_btneqset0_9_clicked() { resetclicked(8); }
