// A FIFO at a name the program reads, watched: code that would wait on it for ever is let go after a
// while (the watch opens the other end) and the test is told so, rather than the suite hanging.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <filesystem>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace prova {

class FifoSorvegliata {
public:
    explicit FifoSorvegliata(std::filesystem::path file, std::chrono::milliseconds pazienza = std::chrono::seconds(8))
        : file_(std::move(file)), creata_(::mkfifo(file_.c_str(), 0666) == 0)
    {
        // A writer let go with no reader left would end the test program.
        std::signal(SIGPIPE, SIG_IGN);
        guardia_ = std::thread([this, pazienza] {
            std::unique_lock<std::mutex> chiave(mutex_);
            if (fine_cv_.wait_for(chiave, pazienza, [this] { return fine_; }))
                return;
            atteso_ = true;
            // Both ends opened for a moment: an opening waiting for the other end goes on, and its
            // read then finds the end of the file.
            while (!fine_) {
                chiave.unlock();
                const int lettore = ::open(file_.c_str(), O_RDONLY | O_NONBLOCK);
                const int scrittore = ::open(file_.c_str(), O_WRONLY | O_NONBLOCK);
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
                if (scrittore >= 0)
                    ::close(scrittore);
                if (lettore >= 0)
                    ::close(lettore);
                chiave.lock();
                fine_cv_.wait_for(chiave, std::chrono::milliseconds(100), [this] { return fine_; });
            }
        });
    }
    ~FifoSorvegliata()
    {
        {
            const std::lock_guard<std::mutex> chiave(mutex_);
            fine_ = true;
        }
        fine_cv_.notify_all();
        guardia_.join();
    }
    FifoSorvegliata(const FifoSorvegliata&) = delete;
    FifoSorvegliata& operator=(const FifoSorvegliata&) = delete;

    bool creata() const { return creata_; }
    // Whether anything waited on the FIFO past the watch's patience.
    bool ha_atteso() const { return atteso_; }
    // Whether a FIFO still stands at the name: nothing was written over it.
    bool ancora_fifo() const
    {
        struct stat stato {};
        return ::lstat(file_.c_str(), &stato) == 0 && S_ISFIFO(stato.st_mode);
    }

private:
    std::filesystem::path file_;
    bool creata_ = false;
    std::mutex mutex_;
    std::condition_variable fine_cv_;
    bool fine_ = false;
    std::atomic<bool> atteso_ = false;
    std::thread guardia_;
};

}  // namespace prova
