#include "economy/RewardedVideo.h"

void RequestRewardedVideo(PlaceholderName /*placement*/, RewardedResult /*onResult*/) {
    // No ads manager of this build shows rewarded videos yet: the request is skipped, as for a
    // missing manager.
}
