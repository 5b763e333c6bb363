#pragma once
// Checks a level's data for what the level's rules need, and logs each problem once at error
// level, naming the level and the field ("Level Level2: levelthing[1].Prntcheckpoints is
// missing"). The rules skip what is missing, so bad data neither crashes, completes nor fails
// the level.
class Level;

void CheckLevelData(const Level& level);
