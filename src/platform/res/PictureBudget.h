#pragma once
// A cap on the bytes of decoded pixels that the pictures decoded against it hold at once (see
// PictureLimits::budget). A picture's bytes are taken before its pixels are allocated and given
// back when the last texture over them goes, which may be after the budget itself: each share
// keeps the count alive. Main thread only.
#include <cstddef>
#include <memory>

namespace engine {

class PictureBudget {
  public:
    explicit PictureBudget(std::size_t capBytes);

    std::size_t cap() const { return count_->cap; }
    std::size_t held() const { return count_->held; }
    // Takes `bytes` for one picture: null when they would take what is held over the cap, else a
    // share that gives them back when its last copy goes.
    std::shared_ptr<const void> Take(std::size_t bytes);

  private:
    struct Count {
        std::size_t cap;
        std::size_t held = 0;
    };
    std::shared_ptr<Count> count_;
};

}  // namespace engine
