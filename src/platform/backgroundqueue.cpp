#include "platform/backgroundqueue.h"

#include <system_error>
#include <utility>

CBackgroundQueue::~CBackgroundQueue() {
    {
        std::lock_guard lock(m_mutex);
        m_bStop = true;
        m_jobs.clear();
    }
    m_wake.notify_one();
    if (m_thread.joinable()) m_thread.join();
}

void CBackgroundQueue::Post(std::function<void()> job) {
    bool bQueued = false;
    {
        std::lock_guard lock(m_mutex);
        if (!m_thread.joinable()) {
            try {
                m_thread = std::thread(&CBackgroundQueue::Run, this);
            } catch (const std::system_error&) {
                // No thread to be had: the job runs here and now (no other job is queued).
            }
        }
        if (m_thread.joinable()) {
            m_jobs.push_back(std::move(job));
            bQueued = true;
        }
    }
    if (bQueued)
        m_wake.notify_one();
    else
        job();
}

void CBackgroundQueue::WaitUntilIdle() {
    std::unique_lock lock(m_mutex);
    m_idle.wait(lock, [this] { return m_jobs.empty() && !m_bRunning; });
}

size_t CBackgroundQueue::Pending() const {
    std::lock_guard lock(m_mutex);
    return m_jobs.size() + (m_bRunning ? 1 : 0);
}

void CBackgroundQueue::Run() {
    std::unique_lock lock(m_mutex);
    for (;;) {
        m_wake.wait(lock, [this] { return m_bStop || !m_jobs.empty(); });
        if (m_bStop) return;
        std::function<void()> job = std::move(m_jobs.front());
        m_jobs.pop_front();
        m_bRunning = true;
        lock.unlock();
        try {
            job();
        } catch (...) {
            // A job reports its own failures; one that throws anyway is dropped.
        }
        lock.lock();
        m_bRunning = false;
        m_idle.notify_all();
    }
}
