#include "quiz/ScoreBand.h"

namespace {

struct Threshold {
    double atLeast;
    ScoreBand band;
};

constexpr Threshold kThresholds[] = {{90.0, ScoreBand::Brilliant},
                                     {75.0, ScoreBand::Good},
                                     {55.0, ScoreBand::Fair},
                                     {40.0, ScoreBand::NotBad}};

}  // namespace

ScoreBand ScoreBandOf(double percentage) {
    for (const Threshold& threshold : kThresholds) {
        if (percentage >= threshold.atLeast) {
            return threshold.band;
        }
    }
    return ScoreBand::TryAgain;
}
