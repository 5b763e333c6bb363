/*
 * Counts bytes against a cap through shares that add to a common count when built and subtract
 * when destroyed.
 */
#include "platform/res/PictureBudget.h"

namespace engine {

namespace {

// A template because Count is private to PictureBudget and cannot be named here.
template <class Count>
struct Share {
    Share(std::shared_ptr<Count> count, std::size_t bytes) : count(std::move(count)), bytes(bytes) {
        this->count->held += bytes;
    }
    ~Share() { count->held -= bytes; }
    Share(const Share&) = delete;
    Share& operator=(const Share&) = delete;

    std::shared_ptr<Count> count;
    std::size_t bytes;
};

}  // namespace

PictureBudget::PictureBudget(std::size_t capBytes)
    : count_(std::make_shared<Count>(Count{capBytes})) {}

std::shared_ptr<const void> PictureBudget::Take(std::size_t bytes) {
    // Subtracting avoids overflow in a sum: with cap 100 and 60 held, 50 exceeds 40 and is
    // refused.
    if (bytes > count_->cap - count_->held)
        return nullptr;
    return std::make_shared<const Share<Count>>(count_, bytes);
}

}  // namespace engine
