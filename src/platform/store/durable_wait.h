#pragma once
// Waits, without blocking, for the writes made so far to be durable, so the game says
// "saved" only of a save that a crash or a closed tab would keep. Poll it once a frame.
#include <cstdint>

#include "platform/store/store.h"

namespace lt {

class DurableWait {
public:
    enum class State {
        Idle,     // nothing armed
        Waiting,  // the batch is not durable yet
        Kept,     // durable: reported once, then Idle
        Lost,     // saving went off before it was durable: reported once, then Idle
    };

    // Waits for the batch that holds every write made so far.
    void Arm(const Store& store) { batch_ = store.PendingBatch(); }

    State Poll(Store& store) {
        if (batch_ == 0) return State::Idle;
        if (store.DurableBatch() >= batch_) {
            batch_ = 0;
            return State::Kept;
        }
        // Saving off: the store's notice tells the player; the confirmation must not.
        if (!store.Saving()) {
            batch_ = 0;
            return State::Lost;
        }
        return State::Waiting;
    }

private:
    std::uint64_t batch_ = 0;
};

}  // namespace lt
