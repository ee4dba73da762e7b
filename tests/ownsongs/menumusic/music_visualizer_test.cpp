/*
 * Checks how MusicVisualizer turns a spectrum into eight bands, and rises in those bands into
 * beats and a count of recent peaks. MakeFrequencyBands is tried alone on made-up spectra. The
 * peak tests write freqBand themselves and call DetectPeaks through Frame, so they need no playing
 * music. The spectrum and the count are static, which is why the fixture resets them before and
 * after each test.
 */
#include "ownsongs/menumusic/music_visualizer.h"

#include "platform/engine/engine.h"

#include <gtest/gtest.h>

namespace {

TEST(MusicVisualizerBands, EightBandsOfDoublingWidthTakeAllBinsWeightedByTheirIndex) {
    MusicVisualizer::Samples flat;
    flat.fill(1);
    std::array<float, MusicVisualizer::kBands> bands{};
    // Band 0 holds bins 0 and 1: (1 + 2) / 2 = 1.5. Band 1 holds bins 2 to 5: (3 + 4 + 5 + 6) / 6
    // = 3. Band 7 holds bins 254 to 511, with the weights 255 to 512 adding up to 98943.
    MusicVisualizer::MakeFrequencyBands(flat, bands);
    // Band k: the sum of (i + 1) over its bins, over its last bin's index + 1. Widths 2, 4, 8,
    // 16, 32, 64, 128 and 258.
    const std::array<float, 8> expected = {1.5f,  3.0f,  6.0f,  12.0f,
                                           24.0f, 48.0f, 96.0f, 98943.0f / 512};
    for (size_t k = 0; k < bands.size(); ++k)
        EXPECT_FLOAT_EQ(bands[k], expected[k]) << "band " << k;

    MusicVisualizer::Samples lastBin{};
    // Its weight 512 over the divisor 512 gives exactly 1. Band 6 still holds 96 from the call
    // before, so its zero also shows that old values are replaced.
    lastBin.back() = 1;  // bin 511 belongs to band 7
    MusicVisualizer::MakeFrequencyBands(lastBin, bands);
    EXPECT_FLOAT_EQ(bands[7], 1.0f);
    EXPECT_FLOAT_EQ(bands[6], 0.0f);
}

class MusicVisualizerTest : public ::testing::Test {
  protected:
    MusicVisualizerTest() {
        MusicVisualizer::ResetStaticState();
        engine.Build([this] {
            engine::GameObject& object = engine.CreateGameObject("Visualizer");
            visualizer = &object.AddComponent<MusicVisualizer>();
            for (int band = 0; band < 2; ++band) {
                visualizer->particlInfos.emplace_back(
                    object.CreateChild("Band").AddComponent<ParticlInfo>());
            }
        });
        visualizer->visualizeMusic.Subscribe([this] { ++beats; });
        engine.Step();
    }
    ~MusicVisualizerTest() override { MusicVisualizer::ResetStaticState(); }

    // One frame in which the visualiser sees band 0 at `band0` (boosted ×4) and band 1 at
    // `band1`.
    void Frame(float band0, float band1 = 0) {
        visualizer->freqBand = {band0, band1};
        // Called before the engine's step, because FixedUpdate fills freqBand from the spectrum
        // again and would replace the values just set.
        visualizer->DetectPeaks();
        engine.Step();
    }

    engine::Engine engine;
    MusicVisualizer* visualizer = nullptr;
    int beats = 0;
};

TEST_F(MusicVisualizerTest, ARiseOverThresholdFiresOnceAndCoolsDownForAThirdOfASecond) {
    Frame(0.1f);  // 0.4 above the silence: under 0.45
    EXPECT_EQ(beats, 0);
    // Back to silence first, since the rise from the previous value counts: from 0.1 to 0.2 it
    // would be 0.4 after the boost, again under the threshold.
    Frame(0);
    Frame(0.2f);  // 0.8: a peak of band 0, counted twice and a beat
    EXPECT_EQ(beats, 1);
    EXPECT_EQ(MusicVisualizer::GetMusicSpeed(), 2);
    // Down and up again within the cool-down: nothing.
    Frame(0);
    Frame(0.2f);
    EXPECT_EQ(beats, 1);
    // Slightly more than the cool-down of a third of a second, so the next rise counts again.
    engine.RunFor(0.35);
    Frame(0);
    Frame(0.2f);
    EXPECT_EQ(beats, 2);
}

TEST_F(MusicVisualizerTest, OtherBandsCountPeaksWithoutABeatAndTheCountFadesAfterASecond) {
    Frame(0, 0);
    // Band 1 is not boosted; 0.5 passes the threshold of 0.45 as it is and adds one to the count,
    // where band 0 adds two.
    Frame(0, 0.5f);
    EXPECT_EQ(beats, 0);
    EXPECT_EQ(MusicVisualizer::GetMusicSpeed(), 1);
    // The looks at about 0.9 and 1.1 s enclose the second for which a peak is counted.
    engine.RunFor(0.9);
    EXPECT_EQ(MusicVisualizer::GetMusicSpeed(), 1);
    engine.RunFor(0.2);
    EXPECT_EQ(MusicVisualizer::GetMusicSpeed(), 0);
}

TEST_F(MusicVisualizerTest, ADestroyedVisualiserTakesItsPeaksOutOfTheCount) {
    Frame(0);
    Frame(0.2f);
    ASSERT_EQ(MusicVisualizer::GetMusicSpeed(), 2);
    // Just a few frames after the peak, so the count cannot have faded by itself: the drop to zero
    // comes from the destruction.
    engine.Destroy(visualizer->gameObject());
    engine.Step();
    EXPECT_EQ(MusicVisualizer::GetMusicSpeed(), 0);
}

TEST_F(MusicVisualizerTest, WithoutASourceTheSpectrumIsSilence) {
    // Filled with something other than silence, so that values left standing would be noticed.
    MusicVisualizer::samples.fill(0.5f);
    visualizer->FixedUpdate();
    EXPECT_EQ(MusicVisualizer::samples[0], 0.0f);
    EXPECT_EQ(visualizer->freqBand[0], 0.0f);
}

TEST_F(MusicVisualizerTest, ItIsInitialisedOnceEveryBandHasItsTile) {
    // Seven tiles for eight bands. The same object serves for all of them, as the number of calls
    // is what matters.
    for (int tile = 0; tile < 7; ++tile)
        visualizer->AddTile(visualizer->gameObject());
    EXPECT_FALSE(visualizer->initialized);
    visualizer->AddTile(visualizer->gameObject());
    EXPECT_TRUE(visualizer->initialized);
}

}  // namespace
