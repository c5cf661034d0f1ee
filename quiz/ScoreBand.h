#pragma once

// The five result bands, best first.
enum class ScoreBand { Brilliant, Good, Fair, NotBad, TryAgain };

// The band of an unrounded percentage, tested from the top; a percentage exactly on a
// threshold belongs to the higher band.
ScoreBand ScoreBandOf(double percentage);
