#include "PicturePrefetch.h"

#include <condition_variable>
#include <mutex>
#include <thread>
#include <utility>

struct PicturePrefetch::Shared {
    enum class Progress { Waiting, Reading, Read, Taken };
    struct Entry {
        PictureRequest Request;
        Progress Now = Progress::Waiting;
        PictureFile File;
    };

    std::mutex Mutex;
    std::condition_variable Read;
    std::vector<Entry> Entries;
    bool Stopping = false;
    std::thread Worker;
};

namespace {

// The running prefetch, for readPictureFile; guarded by runningMutex.
std::mutex runningMutex;
std::shared_ptr<PicturePrefetch::Shared> running;

std::shared_ptr<PicturePrefetch::Shared> current()
{
    const std::lock_guard lock(runningMutex);
    return running;
}

} // namespace

PicturePrefetch::PicturePrefetch(std::vector<PictureRequest> requests)
{
    {
        const std::lock_guard lock(runningMutex);
        if (running)
            return;
        shared_ = running = std::make_shared<Shared>();
    }
    for (PictureRequest& request : requests)
        shared_->Entries.push_back({std::move(request), Shared::Progress::Waiting, {}});
    // The entries are fixed from here on. The worker reads them in order, skipping those the
    // program has meanwhile taken to read itself.
    shared_->Worker = std::thread([shared = shared_] {
        for (Shared::Entry& entry : shared->Entries) {
            {
                const std::lock_guard lock(shared->Mutex);
                if (shared->Stopping)
                    break;
                if (entry.Now != Shared::Progress::Waiting)
                    continue;
                entry.Now = Shared::Progress::Reading;
            }
            PictureFile file = readPictureFileFromDisk(entry.Request.Path, entry.Request.Ratio);
            {
                const std::lock_guard lock(shared->Mutex);
                entry.File = std::move(file);
                entry.Now = Shared::Progress::Read;
            }
            shared->Read.notify_all();
        }
    });
}

void PicturePrefetch::finish()
{
    if (shared_ && shared_->Worker.joinable())
        shared_->Worker.join();
}

PicturePrefetch::~PicturePrefetch()
{
    if (!shared_)
        return;
    {
        const std::lock_guard lock(runningMutex);
        running.reset();
    }
    {
        const std::lock_guard lock(shared_->Mutex);
        shared_->Stopping = true;
    }
    finish();
}

std::optional<PictureFile> PicturePrefetch::take(const std::string& path, qreal ratio)
{
    const std::shared_ptr<Shared> shared = current();
    if (!shared)
        return std::nullopt;
    std::unique_lock lock(shared->Mutex);
    for (Shared::Entry& entry : shared->Entries) {
        if (entry.Now == Shared::Progress::Taken || entry.Request.Path != path || entry.Request.Ratio != ratio)
            continue;
        if (entry.Now == Shared::Progress::Waiting) {
            // Not begun yet: reading it here is quicker than waiting for the files before it.
            entry.Now = Shared::Progress::Taken;
            lock.unlock();
            return readPictureFileFromDisk(path, ratio);
        }
        shared->Read.wait(lock, [&] { return entry.Now == Shared::Progress::Read; });
        entry.Now = Shared::Progress::Taken;
        // The picture now belongs to the caller; the entry keeps nothing of it.
        return std::exchange(entry.File, PictureFile{});
    }
    return std::nullopt;
}

std::vector<PictureRequest> PicturePrefetch::untaken()
{
    std::vector<PictureRequest> requests;
    const std::shared_ptr<Shared> shared = current();
    if (!shared)
        return requests;
    const std::lock_guard lock(shared->Mutex);
    for (const Shared::Entry& entry : shared->Entries)
        if (entry.Now != Shared::Progress::Taken)
            requests.push_back(entry.Request);
    return requests;
}
