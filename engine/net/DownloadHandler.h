#pragma once

#include "runtime/Reflection.h"
#include "runtime/io/File.h"

namespace qz::engine {

class WebRequest;

/// Receives the body of a web request, on the main thread and whatever the status. Derive from it to stream.
/// An exception that leaves one of its steps fails the request with that message.
class DownloadHandler : public Object {
    QZ_TYPE(DownloadHandler, Object, "Engine.DownloadHandler")

public:
    /// The request's status and headers have arrived.
    virtual void ReceiveResponse(const WebRequest&) {}
    /// Follows at once, with 0 when no length was announced.
    virtual void ReceiveContentLengthHeader(std::uint64_t) {}
    /// False stops the transfer and fails the request.
    virtual bool ReceiveData(ByteView data) = 0;
    /// Only once the whole body has been received, and not for a status of 400 or more.
    virtual void CompleteContent() {}
    /// From 0 to 1; none leaves it to the request's own count.
    virtual std::optional<float> GetProgress() const { return std::nullopt; }
    /// Lets go of what it holds.
    virtual void Dispose() {}

    /// The body so far; empty for a handler that does not keep it.
    virtual ByteView Data() const { return {}; }
    std::string Text() const;

    /// The most that one ReceiveData is given.
    std::size_t PieceSize() const { return pieceSize_; }

protected:
    explicit DownloadHandler(std::size_t pieceSize = 1 << 20) : pieceSize_(std::max<std::size_t>(pieceSize, 1)) {}

private:
    std::size_t pieceSize_;
};

/// Keeps the body in memory, up to a limit: a longer body fails the request, and belongs in a file handler.
class DownloadHandlerBuffer : public DownloadHandler {
    QZ_TYPE(DownloadHandlerBuffer, DownloadHandler, "Engine.DownloadHandlerBuffer")

public:
    static constexpr std::size_t kDefaultMaxSize = std::size_t{128} << 20;

    explicit DownloadHandlerBuffer(std::size_t maxSize = kDefaultMaxSize) : maxSize(maxSize) {}

    /// Refuses an announced length over the limit before the body comes.
    void ReceiveContentLengthHeader(std::uint64_t length) override;
    bool ReceiveData(ByteView data) override;
    void Dispose() override { data_ = Bytes(); }
    ByteView Data() const override { return data_; }

    /// The longest body kept, in bytes.
    std::size_t maxSize;

protected:
    Bytes TakeData() { return std::exchange(data_, {}); }

private:
    Bytes data_;
};

/// Writes the body to a file, which is not touched before there is a response. Missing folders are made.
class DownloadHandlerFile : public DownloadHandler {
    QZ_TYPE(DownloadHandlerFile, DownloadHandler, "Engine.DownloadHandlerFile")

public:
    explicit DownloadHandlerFile(std::string path, bool append = false) : append(append), path_(std::move(path)) {}

    void ReceiveResponse(const WebRequest& request) override;
    bool ReceiveData(ByteView data) override;
    void CompleteContent() override { file_.Close(); }
    void Dispose() override { file_ = File(); }
    const std::string& FilePath() const { return path_; }

    /// Whether the body goes after what the file holds, instead of replacing it.
    bool append;

private:
    std::string path_;
    File file_;
};

}  // namespace qz::engine
