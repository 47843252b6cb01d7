// pelumo-sim ladder: a round robin of the campaign's computer opponents.
#pragma once

namespace pelumo {

struct ScenePlan;

// Reads the ladder's command line (argv[1] is "ladder"), plays the round robin on the plan's
// content and prints its report; returns the exit status.
int RunLadder(int argc, char** argv, const ScenePlan& plan);

}  // namespace pelumo
