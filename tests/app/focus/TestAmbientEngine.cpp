/*
 * Drives AmbientAudioEngine through its set and stop calls and looks at the streams it asks a fake
 * backend for. The cases pin down when the engine keeps a stream, when it replaces it and what it
 * reports if no stream can run. A change of volume must leave the noise running, while a change of
 * kind starts a new stream from a fresh state. The last case uses the real Qt backend and accepts
 * machines with and without a sound device.
 */
#include "FakeAmbientBackend.h"
#include "app/focus/AmbientAudioEngine.h"
#include "app/focus/QtAmbientBackend.h"

#include <QTest>
#include <cmath>
#include <limits>

using namespace kavori;
using kavori::test::FakeAmbientBackend;

class TestAmbientEngine : public QObject {
    Q_OBJECT

    FakeAmbientBackend* m_backend = nullptr;
    // Owns the backend that m_backend points into, so that pointer is good only until the engine
    // is replaced.
    std::unique_ptr<AmbientAudioEngine> m_engine;

private Q_SLOTS:
    // Runs before every case and every data row, so each starts with an idle engine and no
    // streams.
    void init()
    {
        auto backend = std::make_unique<FakeAmbientBackend>();
        m_backend = backend.get();
        m_engine = std::make_unique<AmbientAudioEngine>(std::move(backend));
    }

    void startsWithMixerGainFromVolume()
    {
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::off);
        m_engine->set(AmbientSoundKind::rain, 0.45);
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::rain);
        QCOMPARE(m_backend->streams.size(), size_t(1));
        QVERIFY(m_backend->last()->running);
        // The mixer gets a quarter of the user's volume: 0.45 becomes 0.1125. Full volume
        // therefore reaches the stream as 0.25.
        QCOMPARE(m_backend->last()->volume, 0.45f * 0.25f);
        QCOMPARE(m_backend->last()->state.kind, AmbientSoundKind::rain);
    }

    void sameKindOnlyChangesVolume()
    {
        m_engine->set(AmbientSoundKind::rain, 0.45);
        auto stream = m_backend->last();
        stream->render(100);
        // Taken after 100 rendered frames, so a stream reset to its starting state would show up
        // as a different generator value.
        const quint32 generatorBefore = stream->state.generator;
        m_engine->set(AmbientSoundKind::rain, 0.8);
        QCOMPARE(m_backend->streams.size(), size_t(1));
        QCOMPARE(stream->volume, 0.2f);
        QVERIFY(!stream->stopped);
        // The noise continues where it was.
        QCOMPARE(stream->state.generator, generatorBefore);
    }

    void otherKindRestartsFromFreshState()
    {
        m_engine->set(AmbientSoundKind::rain, 0.45);
        m_backend->last()->render(500);
        m_engine->set(AmbientSoundKind::brown, 0.45);
        QCOMPARE(m_backend->streams.size(), size_t(2));
        QVERIFY(m_backend->streams[0]->stopped);
        // This is the first sample of brown noise from a new state. Had the 500 frames of rain
        // left their generator or filter behind, the value would differ.
        QCOMPARE(m_backend->last()->render(1).front(), 0.03476321f);
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::brown);
    }

    // The volume given together with off is stored even though nothing plays, and the next start
    // uses it: 0.3 gives a gain of 0.075.
    void offStopsButKeepsVolume()
    {
        m_engine->set(AmbientSoundKind::wind, 0.5);
        m_engine->set(AmbientSoundKind::off, 0.3);
        QVERIFY(m_backend->last()->stopped);
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::off);
        QCOMPARE(m_engine->currentVolume(), 0.3f);
        m_engine->set(AmbientSoundKind::wind, 0.3);
        QCOMPARE(m_backend->last()->volume, 0.3f * 0.25f);
    }

    void volumeIsClamped_data()
    {
        QTest::addColumn<double>("given");
        QTest::addColumn<float>("stored");
        QTest::newRow("negative") << -1.0 << 0.0f;
        QTest::newRow("above one") << 2.0 << 1.0f;
        // Comparisons with NaN are false, so a plain clamp would hand it on to the mixer; it has
        // to end as 0.
        QTest::newRow("nan") << std::numeric_limits<double>::quiet_NaN() << 0.0f;
        QTest::newRow("infinite") << std::numeric_limits<double>::infinity() << 1.0f;
        QTest::newRow("inside") << 0.7 << 0.7f;
    }

    void volumeIsClamped()
    {
        QFETCH(double, given);
        QFETCH(float, stored);
        m_engine->set(AmbientSoundKind::rain, given);
        QCOMPARE(m_engine->currentVolume(), stored);
        // Checks that the stream gets the clamped value too: a request of 2.0 gives 0.25, not 0.5.
        QCOMPARE(m_backend->last()->volume, stored * 0.25f);
    }

    void streamThatStoppedByItselfIsRebuilt()
    {
        m_engine->set(AmbientSoundKind::rain, 0.45);
        // Imitates a stream that ends without the engine asking for it. The engine still has rain
        // noted as its kind, so it must look at the stream itself before treating the next call as
        // a mere change of volume.
        m_backend->last()->running = false;
        m_engine->set(AmbientSoundKind::rain, 0.45);
        QCOMPARE(m_backend->streams.size(), size_t(2));
        QVERIFY(m_backend->last()->running);
    }

    // Without a stream the engine must report off, not the kind that was asked for. The failure
    // must not stick either, since a device may be plugged in later.
    void missingDeviceLeavesEngineIdleQuietly()
    {
        m_backend->hasDevice = false;
        m_engine->set(AmbientSoundKind::rain, 0.45);
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::off);
        QVERIFY(!m_engine->isPlaying());
        // The next call simply tries again.
        m_backend->hasDevice = true;
        m_engine->set(AmbientSoundKind::rain, 0.45);
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::rain);
    }

    // Here a device is present but the stream will not start, which must leave the engine in the
    // same idle state as having no device.
    void refusedStartLeavesEngineIdle()
    {
        m_backend->refuseStart = true;
        m_engine->set(AmbientSoundKind::wind, 0.45);
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::off);
        QVERIFY(!m_engine->isPlaying());
    }

    void stopWhenIdleIsHarmless()
    {
        m_engine->stop();
        m_engine->stop();
        QCOMPARE(m_engine->currentKind(), AmbientSoundKind::off);
        // Stopping must not create a stream just to stop it.
        QVERIFY(m_backend->streams.empty());
    }

    // A device at 22050 Hz still gets noise computed at 44100, the lowest rate used, so the
    // state's rate is not simply the device's.
    void slowDeviceSynthesisesAt44100()
    {
        m_backend->sampleRate = 22050;
        m_engine->set(AmbientSoundKind::wind, 0.45);
        QCOMPARE(m_backend->last()->state.rate, 44100.0f);
    }

    void twoChannelsCarryTheSameSamples()
    {
        m_engine->set(AmbientSoundKind::rain, 0.45);
        auto stream = m_backend->last();
        // The state is saved and put back so that both renders start from the same point. Without
        // that the second would begin eight frames later and differ for that reason alone.
        AmbientRenderState copy = stream->state;
        const std::vector<float> mono = stream->render(8, 1);
        stream->state = copy;
        QCOMPARE(stream->render(8, 2), mono);
    }

    // The real backend on a machine without a sound device: no stream, no error, engine off.
    void realBackendWithoutDeviceTurnsOff()
    {
        AmbientAudioEngine engine(std::make_unique<QtAmbientBackend>());
        engine.set(AmbientSoundKind::rain, 0.45);
        // Whether a device exists depends on the machine, so playing and idle are both accepted
        // and the gain is checked only while a stream runs.
        if (engine.isPlaying()) {
            // A machine with a device: the stream runs on its own thread and stops cleanly.
            engine.set(AmbientSoundKind::rain, 0.9);
            QCOMPARE(engine.outputGain(), 0.9f * 0.25f);
            engine.stop();
        }
        QVERIFY(!engine.isPlaying() || engine.currentKind() == AmbientSoundKind::rain);
        // In either case this stop may meet an engine that is already idle and must still end in
        // off.
        engine.stop();
        QCOMPARE(engine.currentKind(), AmbientSoundKind::off);
    }
};

QTEST_GUILESS_MAIN(TestAmbientEngine)
#include "TestAmbientEngine.moc"
