/*
 * Answers a web request from a local file, in the form in which a server's response would come.
 * The first Take opens the file and brings the head, and each Take hands over the next piece until
 * nothing remains.
 */
#include <algorithm>

#include "engine/net/Transfer.h"
#include "runtime/Exception.h"
#include "runtime/io/File.h"

namespace qz::engine {
namespace {

class FileTransfer final : public Transfer {
public:
    FileTransfer(std::string path, bool headOnly) : path_(std::move(path)), headOnly_(headOnly) {}

    Arrivals Take() override {
        Arrivals arrivals;
        try {
            if (!file_.IsOpen()) arrivals.head = Open();
            // A file of 70 MiB comes in pieces of 32, 32 and 6 MiB. With nothing remaining, as
            // after a 404 or for the head alone, the body is empty and the first Take is also the
            // last.
            arrivals.body.resize(std::min(remaining_, kReadAhead));
            if (file_.Read(arrivals.body) < arrivals.body.size()) throw EndOfStreamException(path_ + " ends early");
            remaining_ -= arrivals.body.size();
            arrivals.isOver = remaining_ == 0;
            return arrivals;
        } catch (const IOException& error) {
            return {.isOver = true, .error = error.Message()};
        }
    }

private:
    ResponseHead Open() {
        if (!FileExists(path_)) return {.status = 404, .statusLine = "HTTP/1.1 404 Not Found"};
        file_ = File(path_, File::Mode::Read);
        const std::int64_t size = file_.Size();
        // Content-Length still tells the full size when only the head is wanted.
        remaining_ = headOnly_ ? 0 : size;
        ResponseHead head{.status = 200, .statusLine = "HTTP/1.1 200 OK"};
        head.headers.Set("Content-Type", "application/octet-stream");
        head.headers.Set("Content-Length", std::to_string(size));
        return head;
    }

    std::string path_;
    bool headOnly_;
    File file_;
    std::size_t remaining_ = 0;
};

}  // namespace

std::unique_ptr<Transfer> Transfer::FromFile(std::string path, bool headOnly) {
    return std::make_unique<FileTransfer>(std::move(path), headOnly);
}

}  // namespace qz::engine
