/*
 * Cuts a song into sections by finding the points where its pitch and timbre change most. Long
 * frames are averaged into blocks, the timbre part is standardised over the song, and each
 * candidate boundary is scored by comparing the blocks on its two sides. Peaks above a threshold
 * taken from the scores themselves are accepted strongest first, subject to a minimum spacing,
 * then sorted back into time order and turned into segments. Positions are block indices until the
 * last step converts them to seconds.
 */
#include "platform/analysis/segmenter.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace engine::analysis {
namespace {

constexpr double kBlockSeconds = 0.75;      // features are averaged over blocks this long
constexpr int kKernelBlocks = 12;           // half width of the checkerboard kernel (9 s)
constexpr double kShortestSegment = 6.0;    // seconds
constexpr double kNoveltyDeviations = 0.5;  // a boundary stands this many deviations above the mean

using Feature = std::vector<float>;

// Rounded to whole frames, so a block is only roughly kBlockSeconds long: frames 93 ms apart give
// 8 per block, or 0.744 s. Code that turns blocks into seconds must use this count, not the
// constant.
size_t FramesPerBlock(const LongFrames& frames) {
    return std::max<size_t>(1, static_cast<size_t>(std::lround(kBlockSeconds / frames.Seconds(1))));
}

// Unit-length pitch profile followed by the timbre energies, averaged over one block.
std::vector<Feature> BlockFeatures(const LongFrames& frames) {
    const size_t perBlock = FramesPerBlock(frames);
    std::vector<Feature> blocks;
    // Frames left over after the last full block are dropped; the final segment still reaches the
    // end because Segments closes it with `duration`.
    for (size_t first = 0; first + perBlock <= frames.chroma.size(); first += perBlock) {
        Feature block(kPitchClasses + kTimbreBands, 0.0f);
        for (size_t i = first; i < first + perBlock; ++i) {
            const auto& chroma = frames.chroma[i];
            const float norm =
                std::sqrt(std::inner_product(chroma.begin(), chroma.end(), chroma.begin(), 0.0f));
            for (int c = 0; c < kPitchClasses; ++c) {
                // A frame with an empty profile adds nothing to the pitch part, yet still counts
                // in the division by perBlock.
                if (norm > 0)
                    block[static_cast<size_t>(c)] += chroma[static_cast<size_t>(c)] / norm;
            }
            for (int b = 0; b < kTimbreBands; ++b) {
                block[static_cast<size_t>(kPitchClasses + b)] +=
                    frames.timbre[i][static_cast<size_t>(b)];
            }
        }
        for (float& value : block)
            value /= static_cast<float>(perBlock);
        blocks.push_back(std::move(block));
    }
    return blocks;
}

// Timbre dimensions as deviations from the song's mean, so loudness alone does not dominate.
void StandardiseTimbre(std::vector<Feature>& blocks) {
    // Needs at least one block, which the length check in Segments guarantees. The pitch
    // dimensions are left as they are.
    for (size_t d = kPitchClasses; d < kPitchClasses + kTimbreBands; ++d) {
        double mean = 0, square = 0;
        for (const Feature& block : blocks)
            mean += block[d];
        mean /= static_cast<double>(blocks.size());
        for (const Feature& block : blocks)
            square += (block[d] - mean) * (block[d] - mean);
        // The small term keeps a band that never changes from dividing by zero; its values become
        // 0.
        const double deviation = std::sqrt(square / static_cast<double>(blocks.size())) + 1e-6;
        for (Feature& block : blocks)
            block[d] = static_cast<float>((block[d] - mean) / deviation);
    }
}

float Similarity(const Feature& a, const Feature& b) {
    float dot = 0, aa = 0, bb = 0;
    for (size_t d = 0; d < a.size(); ++d) {
        dot += a[d] * b[d];
        aa += a[d] * a[d];
        bb += b[d] * b[d];
    }
    // Cosine of the angle between the two features, from -1 to 1; an all-zero feature counts as
    // unrelated to everything.
    return aa > 0 && bb > 0 ? dot / std::sqrt(aa * bb) : 0.0f;
}

// Novelty of a boundary before block `at`: similarity within each side minus across.
float Novelty(const std::vector<Feature>& blocks, int at) {
    const int count = static_cast<int>(blocks.size());
    float sum = 0;
    for (int a = 1; a <= kKernelBlocks; ++a) {
        for (int b = 1; b <= kKernelBlocks; ++b) {
            // Indices run outwards from the boundary: a = 1 gives the last block before it and the
            // first one after. The kernel reaches 12 blocks, further than the shortest segment, so
            // near the song's ends some pairs are skipped.
            const int before1 = at - a, before2 = at - b, after1 = at + a - 1, after2 = at + b - 1;
            if (before1 < 0 || before2 < 0 || after1 >= count || after2 >= count) continue;
            // Pairs near the boundary weigh most: about 0.97 at a = b = 1, falling to about 0.02
            // at a = b = 12.
            const float taper = std::exp(-0.5f * static_cast<float>(a * a + b * b) /
                                         (0.25f * kKernelBlocks * kKernelBlocks));
            // The factor 2 balances the two within-side terms, so music that is equally similar
            // everywhere sums to 0.
            sum += taper * (Similarity(blocks[static_cast<size_t>(before1)],
                                       blocks[static_cast<size_t>(before2)]) +
                            Similarity(blocks[static_cast<size_t>(after1)],
                                       blocks[static_cast<size_t>(after2)]) -
                            2 * Similarity(blocks[static_cast<size_t>(before1)],
                                           blocks[static_cast<size_t>(after2)]));
        }
    }
    return sum;
}

std::vector<int> BoundaryBlocks(const std::vector<Feature>& blocks, int shortest) {
    const int count = static_cast<int>(blocks.size());
    std::vector<float> novelty(static_cast<size_t>(count), 0.0f);
    // Only positions with `shortest` blocks on both sides are scored; the others keep 0 and still
    // count in the mean and deviation below.
    for (int at = shortest; at + shortest <= count; ++at)
        novelty[static_cast<size_t>(at)] = Novelty(blocks, at);
    double mean = 0, square = 0;
    for (float value : novelty)
        mean += value;
    mean /= count;
    for (float value : novelty)
        square += (value - mean) * (value - mean);
    const double threshold = mean + kNoveltyDeviations * std::sqrt(square / count);

    // Strongest first, so a weaker boundary never blocks a stronger one nearby.
    std::vector<int> order(static_cast<size_t>(count));
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
        return novelty[static_cast<size_t>(a)] > novelty[static_cast<size_t>(b)];
    });
    std::vector<int> chosen;
    for (int at : order) {
        // The order is descending, so nothing after this can pass. The strict comparison means an
        // all-zero novelty yields no boundary.
        if (novelty[static_cast<size_t>(at)] <= threshold) break;
        // With `shortest` = 8 and 40 already chosen, 45 is rejected and 48 is kept.
        const bool farEnough = std::all_of(chosen.begin(), chosen.end(), [&](int other) {
            return std::abs(other - at) >= shortest;
        });
        if (farEnough) chosen.push_back(at);
    }
    // Chosen by strength so far; Segments needs them in time order to take each end from the next
    // start.
    std::sort(chosen.begin(), chosen.end());
    return chosen;
}

}  // namespace

std::vector<Segment> Segments(const LongFrames& frames, double duration) {
    std::vector<Feature> blocks = BlockFeatures(frames);
    const int shortest = static_cast<int>(std::ceil(kShortestSegment / kBlockSeconds));
    std::vector<double> starts{0.0};
    // 6 s in blocks of 0.75 s makes `shortest` 8, so a song under 16 blocks stays one segment.
    if (static_cast<int>(blocks.size()) >= 2 * shortest) {
        StandardiseTimbre(blocks);
        const double blockSeconds = frames.Seconds(static_cast<double>(FramesPerBlock(frames)));
        for (int at : BoundaryBlocks(blocks, shortest))
            starts.push_back(at * blockSeconds);
    }
    std::vector<Segment> segments;
    for (size_t i = 0; i < starts.size(); ++i) {
        const double end = i + 1 < starts.size() ? starts[i + 1] : duration;
        segments.push_back({static_cast<float>(starts[i]), static_cast<float>(end - starts[i])});
    }
    return segments;
}

}  // namespace engine::analysis
