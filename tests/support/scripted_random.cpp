// ScriptedRandom: scripted draws for generator and screen tests.
#include "support/scripted_random.h"

ScriptedRandom::ScriptedRandom(QList<int> draws)
    : draws_(std::move(draws))
{
    RandomSource::setProgramSourceForTesting(this);
}

ScriptedRandom::~ScriptedRandom()
{
    RandomSource::setProgramSourceForTesting(nullptr);
}

int ScriptedRandom::rnd(int n)
{
    // Every range is recorded, even when no draws were scripted.
    ranges.append(n);
    // With an empty script every draw is 0.
    if (draws_.isEmpty())
        return 0;
    const int value = draws_.at(next_);
    // The index wraps after the last draw: with {2, 5} the draws run 2, 5, 2, 5, and so on.
    next_ = (next_ + 1) % int(draws_.size());
    // The draw is still returned; the flag only lets the test check it afterwards.
    if (value < 0 || value >= n)
        outOfRange = true;
    return value;
}
