// A pool of database connections shared by the server's request threads: a thread borrows one
// for a piece of work and gives it back; more are opened, up to a limit, while all are lent.
#pragma once

#include <condition_variable>
#include <cstddef>
#include <functional>
#include <memory>
#include <mutex>
#include <utility>
#include <vector>

namespace pelumo::server {

template <class Connection>
class ConnectionPool {
  public:
    using Opener = std::function<std::unique_ptr<Connection>()>;

    // Opens connections with `open`, at most `limit` at a time.
    ConnectionPool(Opener open, size_t limit) : open_(std::move(open)), limit_(limit) {}

    // A lent connection, given back when it goes; a connection marked broken is closed instead.
    class Lease {
      public:
        Lease(ConnectionPool& pool, std::unique_ptr<Connection> connection)
            : pool_(&pool), connection_(std::move(connection)) {}
        Lease(Lease&& other) noexcept
            : pool_(other.pool_),
              connection_(std::move(other.connection_)),
              broken_(other.broken_) {}
        Lease(const Lease&) = delete;
        Lease& operator=(const Lease&) = delete;
        Lease& operator=(Lease&&) = delete;
        ~Lease() {
            if (connection_)
                pool_->GiveBack(std::move(connection_), broken_);
        }
        Connection& operator*() { return *connection_; }
        Connection* operator->() { return connection_.get(); }
        // Marks the connection as one that must not be lent again.
        void MarkBroken() { broken_ = true; }

      private:
        ConnectionPool* pool_;
        std::unique_ptr<Connection> connection_;
        bool broken_ = false;
    };

    // Lends an idle connection, opens one while under the limit, or waits for one to come back.
    // Throws what the opener throws.
    Lease Borrow() {
        std::unique_lock lock(mutex_);
        for (;;) {
            if (!idle_.empty()) {
                std::unique_ptr<Connection> connection = std::move(idle_.back());
                idle_.pop_back();
                return Lease(*this, std::move(connection));
            }
            if (open_count_ < limit_)
                break;
            returned_.wait(lock);
        }
        ++open_count_;
        lock.unlock();
        try {
            return Lease(*this, open_());
        } catch (...) {
            lock.lock();
            --open_count_;
            returned_.notify_one();
            throw;
        }
    }

  private:
    void GiveBack(std::unique_ptr<Connection> connection, bool broken) {
        std::lock_guard lock(mutex_);
        if (broken) {
            --open_count_;
            connection.reset();
        } else {
            idle_.push_back(std::move(connection));
        }
        returned_.notify_one();
    }

    Opener open_;
    const size_t limit_;
    std::mutex mutex_;
    std::condition_variable returned_;
    std::vector<std::unique_ptr<Connection>> idle_;
    size_t open_count_ = 0;
};

}  // namespace pelumo::server
