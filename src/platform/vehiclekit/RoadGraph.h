#pragma once
// The city's roads as a graph: nodes at junctions and bends, links along the road between them,
// traffic driving on the right. Route() plans a drive along the links that never turns back on
// a road (a bus cannot turn on the spot), starting the way the vehicle faces.
#include <vector>

#include "platform/base/Handle.h"
#include "platform/base/Math.h"
#include "platform/engine/Behaviour.h"

namespace engine {

class RoadGraph : public Behaviour {
  public:
    struct Link {
        static void Describe(Fields<Link>& f);
        int from = 0;
        int to = 0;
    };

    static void Describe(Fields<RoadGraph>& f);
    // The graph of the loaded scenes; null when there is none.
    static RoadGraph* Instance(Engine& engine);

    // The road points from a vehicle at `position` facing `heading` to `target`, ending with
    // `target` itself; just `target` when no road leads there.
    std::vector<Vector3> Route(Vector3 position, Vector3 heading, Vector3 target) const;
    // The points with each moved sideways to the right of the way through it by `offset`: the
    // lane to drive in.
    static std::vector<Vector3> Lane(Vector3 start, const std::vector<Vector3>& points,
                                     float offset);

    std::vector<Vector3> nodes;
    std::vector<Link> links;

    void Awake() override;

  private:
    // The link nearest to `point`, and how far along it (0..1) the point lies; -1 when none.
    int NearestLink(Vector3 point, float* along) const;
};

}  // namespace engine
