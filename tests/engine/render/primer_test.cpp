/*
 * Checks how a WorkList shares numbered pieces between workers, who ask for the next one, and a
 * caller who needs a particular piece and either takes it over or waits for whoever has it.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "engine/render/primer.h"

namespace {

using engine::render::WorkList;

TEST(WorkList, WorkersTakeInOrderWhatNobodyTookAndStopWhenAsked) {
    WorkList work(4);
    EXPECT_EQ(work.next(), 0);
    // The piece counts as finished on return, so `next` goes from 0 to 2.
    work.finish_or_take(1);  // nobody had it, so it is the caller's
    EXPECT_TRUE(work.is_finished(1));
    EXPECT_EQ(work.next(), 2);
    // Asking to stop yields nothing and uses up no piece: 3 is still there for the next plain
    // call.
    EXPECT_EQ(work.next(true), std::nullopt);
    EXPECT_EQ(work.next(), 3);
    EXPECT_EQ(work.next(), std::nullopt);
    EXPECT_FALSE(work.is_finished(0));
    work.finish(0);
    EXPECT_TRUE(work.is_finished(0));
    work.finish(2);
    EXPECT_FALSE(work.is_all_finished());
    work.finish(3);
    EXPECT_TRUE(work.is_all_finished());
}

TEST(WorkList, TheCallerWaitsForAPieceInHandUntilItIsFinishedOrGivenBack) {
    for (const bool given_back : {false, true}) {
        SCOPED_TRACE(given_back);
        WorkList work(1);
        ASSERT_EQ(work.next(), 0);
        std::atomic<bool> returned = false;
        std::jthread caller([&] {
            work.finish_or_take(0);
            returned = true;
        });
        // Gives the thread time to reach the wait; a call that did not block would very likely
        // have set the flag by then.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        EXPECT_FALSE(returned);
        given_back ? work.give_back(0) : work.finish(0);
        caller.join();
        EXPECT_TRUE(returned);
        EXPECT_EQ(work.next(), std::nullopt);  // a piece given back is the caller's now, not a worker's
    }
}

}  // namespace
