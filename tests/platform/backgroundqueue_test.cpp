// The background queue runs its jobs one after another in the order they
// were posted, and tells when all of them have run.
#include "platform/backgroundqueue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace {

TEST(BackgroundQueue, JobsRunInPostingOrderOffTheCallersThread) {
    CBackgroundQueue queue;
    std::vector<int> order;
    std::vector<std::thread::id> threads;
    for (int i = 0; i < 200; ++i)
        queue.Post([&, i] {
            order.push_back(i);
            threads.push_back(std::this_thread::get_id());
        });
    queue.WaitUntilIdle();
    EXPECT_EQ(queue.Pending(), 0u);
    ASSERT_EQ(order.size(), 200u);
    for (int i = 0; i < 200; ++i) EXPECT_EQ(order[size_t(i)], i);
    for (const std::thread::id& id : threads) {
        EXPECT_NE(id, std::this_thread::get_id());
        EXPECT_EQ(id, threads.front());
    }
    // Idle, it takes new jobs.
    queue.Post([&] { order.push_back(200); });
    queue.WaitUntilIdle();
    EXPECT_EQ(order.back(), 200);
}

TEST(BackgroundQueue, WaitingOnAQueueThatNeverRanReturnsAtOnce) {
    CBackgroundQueue queue;
    queue.WaitUntilIdle();
    EXPECT_EQ(queue.Pending(), 0u);
}

}  // namespace
