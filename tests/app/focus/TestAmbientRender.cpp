/*
 * Checks the noise synthesis sample by sample against worked values, without an engine or a sound
 * device. A render state is made for one kind and output rate, and each call to renderAmbient
 * moves it on by the number of frames asked for while filling one buffer per channel. The state
 * carries the generator, the filter and the phase of the wind's swell, so equal states give equal
 * samples and a sequence can be split over several calls.
 */
#include "app/focus/AmbientRender.h"

#include <QTest>
#include <bit>
#include <cmath>
#include <vector>

using namespace kavori;

namespace {

// Renders from a fresh state into one channel, so two calls with the same arguments give the same
// samples.
std::vector<float> renderFrames(AmbientSoundKind kind, double outputRate, qint64 frames)
{
    AmbientRenderState state = makeAmbientRenderState(kind, outputRate);
    std::vector<float> out(static_cast<size_t>(frames));
    float* buffers[1] = { out.data() };
    renderAmbient(state, buffers, 1, frames);
    return out;
}

// Distance in units in the last place between two floats of the same sign.
qint64 ulps(float a, float b)
{
    // Neighbouring floats of one sign have consecutive bit patterns, so their difference counts
    // the steps between them: 0x3F800000 and 0x3F800001 are 1 apart. Widening before the
    // subtraction keeps it from overflowing 32 bits.
    return std::abs(qint64(std::bit_cast<qint32>(a)) - qint64(std::bit_cast<qint32>(b)));
}

} // namespace

class TestAmbientRender : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void generatorSequence()
    {
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::off, 48000);
        // One frame moves the generator on by one step, for the silent kind too and even with no
        // channels to write to.
        const quint32 expected[] = { 0x510C4619u, 0xE02E553Eu, 0x7BB98F3Au, 0x0183A8B5u };
        for (quint32 value : expected) {
            renderAmbient(state, nullptr, 0, 1);
            QCOMPARE(state.generator, value);
        }
        // Off leaves the filter and the phase alone.
        QCOMPARE(state.filter, 0.0f);
        QCOMPARE(state.windPhase, 0.0f);
    }

    void workedSamples_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QStringList>("expected");
        QTest::newRow("rain") << int(AmbientSoundKind::rain)
                              << QStringList { "0.08942379", "0.04333460", "0.17452389", "0.15476193" };
        QTest::newRow("brown") << int(AmbientSoundKind::brown)
                               << QStringList { "0.03476321", "0.02043372", "0.07310130", "0.07231746" };
        QTest::newRow("off") << int(AmbientSoundKind::off)
                             << QStringList { "0.00000000", "0.00000000", "0.00000000", "0.00000000" };
    }

    // The worked values are given to eight decimal places; a single rounding more or less in the
    // chain moves a sample by about 4e-9 and shows up at that precision for some of them.
    void workedSamples()
    {
        QFETCH(int, kind);
        QFETCH(QStringList, expected);
        // Four frames from a fresh state at 48000 Hz; rain and brown share the same generator
        // steps and differ in how they are filtered.
        const std::vector<float> samples = renderFrames(AmbientSoundKind(kind), 48000, 4);
        QStringList actual;
        for (float s : samples)
            actual << QString::number(double(s), 'f', 8);
        QCOMPARE(actual, expected);
    }

    void whiteValuesFromGenerator()
    {
        const quint32 states[] = { 0x510C4619u, 0xE02E553Eu, 0x7BB98F3Au, 0x0183A8B5u };
        // The generator's 32 bits are read as a signed number and divided by 2^31, giving roughly
        // -1 to 1. 0x510C4619 gives 0.633, while 0xE02E553E has its top bit set and gives -0.249.
        const float white[] = { 0.63318706f, -0.24858603f, 0.96660030f, 0.011830414f };
        for (int i = 0; i < 4; ++i)
            QCOMPARE(float(qint32(states[i])) / 2147483648.0f, white[i]);
    }

    void windFirstSample()
    {
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::wind, 48000);
        // The swell advances 0.18 of a cycle per second, so at 48000 Hz one frame adds 0.00000375
        // and a full cycle takes about 5.6 seconds.
        QCOMPARE(0.18f / state.rate, 3.7500001e-06f);
        float sample = 0;
        float* buffers[1] = { &sample };
        renderAmbient(state, buffers, 1, 1);
        QCOMPARE(state.windPhase, 3.7500001e-06f);
        // The filtered noise times the swell, with the sine as exact as single precision allows.
        const float w = 0.63318706f;
        // The added 0.0 is the filter's previous value, which is zero in a fresh state: 0.63318706
        // * 0.05 / 1.05 is about 0.03015.
        const float f = (w * 0.05f + 0.0f) / 1.05f;
        // The swell moves between 0.10 and 1.00, as the sine swings 0.45 around 0.55. So early in
        // the cycle it is close to 0.55, and the sample is about 0.03015 * 2.2 * 0.55 = 0.0365.
        const float m
            = float(std::sin(double(3.7500001e-06f + 3.7500001e-06f) * double(std::bit_cast<float>(0x40490FDAu))))
                * 0.45f
            + 0.55f;
        // Sine results can differ in the last bit, so one step is allowed. The rounded figure
        // below is a second check that does not rest on the formula above.
        QVERIFY2(ulps(sample, (f * 2.2f) * m) <= 1, qPrintable(QString::number(double(sample), 'g', 9)));
        QVERIFY(std::abs(sample - 0.03648f) < 0.00001f);
    }

    void slowDevicesSynthesiseAt44100()
    {
        QCOMPARE(ambientSynthesisRate(22050), 44100.0f);
        QCOMPARE(ambientSynthesisRate(48000), 48000.0f);
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::wind, 22050);
        renderAmbient(state, nullptr, 0, 1);
        // The phase step must use the raised rate; with the device's 22050 the swell would advance
        // twice as far per frame.
        QCOMPARE(state.windPhase, 0.18f / 44100.0f);
    }

    void windPhaseWrapsOnlyAboveOne()
    {
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::wind, 48000);
        const float step = 0.18f / state.rate;
        // Placed one step below the end, so that the next frame lands on 1 or just beside it.
        state.windPhase = 1.0f - step;
        renderAmbient(state, nullptr, 0, 1);
        // Whether 1 − step + step lands exactly on 1 depends on rounding; the rule is "> 1 wraps".
        if (state.windPhase == 1.0f) {
            // A phase of exactly 1 has not wrapped yet; one more frame passes it and leaves about
            // one step.
            renderAmbient(state, nullptr, 0, 1);
            QVERIFY(state.windPhase < step * 2);
        } else {
            QVERIFY(state.windPhase < 1.0f);
        }
        state.windPhase = 1.0f;
        const float before = state.windPhase;
        renderAmbient(state, nullptr, 0, 1);
        // Wrapping subtracts 1 and does not reset to 0, so the overshoot is kept. The sum is
        // formed in the same order as expected of the renderer because rounding matters: next to 1
        // the step of 0.00000375 shrinks to about 0.0000036955.
        QCOMPARE(state.windPhase, (step + before) - 1.0f);
    }

    void everyChannelGetsTheSameSampleAndNullBuffersAreSkipped()
    {
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::rain, 48000);
        // -9 lies far outside the noise, so a buffer that was not written stands out. Equal
        // channels alone would not prove anything if both were left untouched, hence the check of
        // the first sample.
        std::vector<float> left(4, -9), right(4, -9);
        float* buffers[3] = { left.data(), nullptr, right.data() };
        renderAmbient(state, buffers, 3, 4);
        QCOMPARE(left, right);
        QCOMPARE(left[0], 0.08942379f);
    }

    void zeroFramesWritesNothing()
    {
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::rain, 48000);
        float sentinel = 42;
        float* buffers[1] = { &sentinel };
        renderAmbient(state, buffers, 1, 0);
        QCOMPARE(sentinel, 42.0f);
        // An empty request must not use up a generator step either; this is the generator's value
        // in a fresh state.
        QCOMPARE(state.generator, 0x9E3779B9u);
    }

    // Audio devices ask for blocks of varying size, so 333 frames followed by 667 must match 1000
    // in one go. Anything the renderer failed to keep in the state would show as a break at sample
    // 333.
    void sequenceContinuesAcrossCalls()
    {
        const std::vector<float> whole = renderFrames(AmbientSoundKind::brown, 48000, 1000);
        AmbientRenderState state = makeAmbientRenderState(AmbientSoundKind::brown, 48000);
        std::vector<float> split(1000);
        float* a[1] = { split.data() };
        renderAmbient(state, a, 1, 333);
        float* b[1] = { split.data() + 333 };
        renderAmbient(state, b, 1, 667);
        QCOMPARE(split, whole);
    }
};

QTEST_GUILESS_MAIN(TestAmbientRender)
#include "TestAmbientRender.moc"
