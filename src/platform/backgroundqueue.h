#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

// One thread beside the UI thread that runs jobs one after another, in the
// order they were posted. The jobs must not touch what the UI thread works
// on; the poster waits for them with WaitUntilIdle before it reads what they
// write.
class CBackgroundQueue {
public:
    CBackgroundQueue() = default;
    // Drops the jobs not yet started and waits for the one running.
    ~CBackgroundQueue();
    CBackgroundQueue(const CBackgroundQueue&) = delete;
    CBackgroundQueue& operator=(const CBackgroundQueue&) = delete;

    // Queues a job; the thread starts with the first one. Should no thread
    // be had, the job runs at once on the caller's thread.
    void Post(std::function<void()> job);
    // Returns when every job posted so far has run.
    void WaitUntilIdle();
    // Jobs posted and not yet finished.
    size_t Pending() const;

private:
    void Run();

    mutable std::mutex m_mutex;
    std::condition_variable m_wake;  // a job was posted, or the queue stops
    std::condition_variable m_idle;  // a job finished
    std::deque<std::function<void()>> m_jobs;
    bool m_bRunning = false;  // a job is being run
    bool m_bStop = false;
    std::thread m_thread;
};
