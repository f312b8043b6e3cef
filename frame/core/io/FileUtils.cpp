#include "frame/core/io/FileUtils.h"

#include "engine/net/Url.h"
#include "engine/platform/Application.h"
#include "engine/platform/JavaBridge.h"
#include "frame/core/log/Log.h"
#include "frame/core/util/ByteHelper.h"
#include "runtime/Immortal.h"
#include "runtime/io/Digest.h"
#include "runtime/io/Path.h"
#include "runtime/text/Format.h"
#include "runtime/text/Regex.h"
#include "runtime/text/Text.h"

namespace qz {
namespace {

constexpr std::int64_t kCrcBlockSize = 65536;
constexpr int kMessageHeaderSize = 2;

void LogFailure(const std::string& heading, auto&& work) {
    try {
        work();
    } catch (const std::exception& error) {
        Log::Error(heading + TrimEnd(ExceptionText(error) + "\n" + ExceptionTrace(error)));
    }
}

template <class T>
T& Require(const std::shared_ptr<T>& pointer) {
    if (!pointer) throw NullReferenceException("There is no stream");
    return *pointer;
}

template <class T>
std::shared_ptr<T> Over(const FileStream& stream, const char* nullStreamText) {
    if (stream) return std::make_shared<T>(stream);
    Log::Error(nullStreamText);
    return nullptr;
}

void XorWithKey(std::span<std::uint8_t> bytes, ByteView key) {
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= key[i % key.size()];
}

void SwapPairs(std::span<std::uint8_t> bytes) {
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) std::swap(bytes[i], bytes[i + 1]);
}

}  // namespace

void FileUtils::Delete(const std::string& path) {
    if (FileExists(path)) RemoveFile(path);
}

void FileUtils::Move(const std::string& sourceFileName, const std::string& destFileName) {
    RenameFile(sourceFileName, destFileName);
}

void FileUtils::CreateDirectory(const std::string& path) {
    LogFailure("FileUtil CreateDirectory:", [&] { CreateFolder(path); });
}

void FileUtils::DeletedDirectory(const std::string& foldPath) {
    if (FolderExists(foldPath)) RemoveFolder(foldPath);
}

std::int64_t FileUtils::getFileLength(const std::string& path) {
    return FileExists(path) ? FileSize(path) : -1;
}

std::string FileUtils::toUri(std::string_view filenaame) {
    return engine::FileUrl(Path::Combine(engine::Application::Get().packagedPath, filenaame));
}

std::string FileUtils::fixedPath(std::string_view path) {
    static Immortal<Regex> repeatedSlashes("(?<![:/])//+");
    return repeatedSlashes->Replace(Replace(path, "\\", "/"), "/");
}

std::int64_t FileUtils::GetAvailableSpace() {
    const auto ask = [](std::string_view method) -> std::int64_t {
        return engine::JavaBridge::CallStatic<int>("android.os.StatFs", method,
                                                   engine::Application::Get().persistentPath);
    };
    return ask("getAvailableBlocks") * ask("getBlockSize");
}

std::uint32_t FileUtils::getCRC(const std::string& path) {
    return FileExists(path) ? Crc32(File(path, File::Mode::Read)) : 0;
}

std::string FileUtils::getCRCString(const std::string& path) {
    return Format("{0:X8}", getCRC(path));
}

std::int64_t FileUtils::TryGetCRC(const std::string& path, std::uint32_t& crc, std::int64_t offset,
                                  std::int64_t length) {
    crc = 0;
    if (!FileExists(path)) return 0;
    offset = std::max<std::int64_t>(offset, 0);
    std::int64_t checked = 0;
    LogFailure("FileUtils.TryGetCRC() error : ", [&] {
        const File file(path, File::Mode::Read);
        length = std::min(length, file.Size() - offset);
        std::uint32_t digest = 0;
        for (Bytes block; checked < length; checked += std::ssize(block)) {
            block.resize(std::min(kCrcBlockSize, length - checked));
            if (file.ReadAt(offset + checked, block) < block.size()) throw EndOfStreamException(path + " ends early");
            digest = Crc32(block, digest);
        }
        crc = digest;
    });
    return checked;
}

std::string FileUtils::getMD5(const std::string& path) {
    return ByteHelper::ToHex(Md5(File(path, File::Mode::Read)));
}

std::optional<Bytes> FileUtils::getDataFromFile(const std::string& filePath) {
    if (!FileExists(filePath)) return std::nullopt;
    return ReadFile(filePath);
}

std::optional<std::string> FileUtils::getString(const std::string& fileName) {
    return convertByteArrayToString(getDataFromFile(fileName));
}

std::vector<std::string> FileUtils::FsReadAllLine(const std::string& path) {
    return SplitLines(ReadTextFile(path));
}

void FileUtils::FsWriteAllLine(const std::string& path, const std::vector<std::string>& content) {
    FsWriteAllText(path, content.empty() ? "" : Join("\n", content) + "\n");
}

std::vector<std::string> FileUtils::readStringsFromFile(const std::string& path) try {
    return FsReadAllLine(path);
} catch (const IOException&) {
    return {};
}

bool FileUtils::SaveFile(const std::string& filePath, std::optional<ByteView> bytes) {
    if (!bytes) {
        Delete(filePath);
        return true;
    }
    CreateFolder(Path::Folder(filePath));
    try {
        WriteAtomically(filePath, *bytes);
        return true;
    } catch (const IOException& error) {
        Log::Error("【SaveFile】ERROR" + error.Message() + " filePath:" + filePath);
        return false;
    }
}

void FileUtils::WriteAllBytes(const std::string& path, ByteView data) {
    LogFailure("FileUtil FsWriteByte:", [&] { WriteAtomically(path, data); });
}

void FileUtils::copyFileFromDirectory(const std::string& pathSrc, const std::string& pathDes) try {
    CopyFile(pathSrc, pathDes);
} catch (const IOException& error) {
    Log::Error("FileUtil copyFileFromDirectory error :" + error.Message());
}

std::optional<std::string> FileUtils::convertByteArrayToString(std::optional<ByteView> intput) {
    if (!intput) return std::nullopt;
    return ByteHelper::ToStr(*intput);
}

void FileUtils::removeFileList(const std::string& removeList_FileName, const std::string& destPath) {
    for (const std::string& line : SplitLines(getString(removeList_FileName).value_or(""))) {
        if (line.starts_with('\0')) return;
        try {
            Delete(ConfinePath(destPath, line));
        } catch (const ArgumentException&) {
            // The line is empty or leads out of the folder, so it names nothing.
        }
    }
}

FileStream FileUtils::FileOpen(const std::string& path, FileMode fileMode, FileAccess fileAccess) {
    FileStream stream;
    LogFailure("FileUtil FileOpen:", [&] { stream = OpenFileStream(path, fileMode, fileAccess); });
    return stream;
}

std::shared_ptr<BinaryWriter> FileUtils::CreateBinaryWriter(const FileStream& fStream) {
    return Over<BinaryWriter>(fStream, "FileUtil CreateBinaryWriter fStream is null");
}

void FileUtils::BwWrite(const std::shared_ptr<BinaryWriter>& bw, int value) {
    LogFailure("FileUtil BwWriteInt32:", [&] { Require(bw).Write(value); });
}

void FileUtils::BwWrite(const std::shared_ptr<BinaryWriter>& bw, std::string_view value) {
    LogFailure("FileUtil BwWriteString:", [&] { Require(bw).Write(value); });
}

std::shared_ptr<BinaryReader> FileUtils::CreateBinaryReader(const FileStream& fStream) {
    return Over<BinaryReader>(fStream, "FileUtil CreateBinaryReader fStream is null");
}

int FileUtils::BrReadInt32(const std::shared_ptr<BinaryReader>& br) {
    int value = -1;
    LogFailure("FileUtil BrReadInt32:", [&] { value = Require(br).ReadInt32(); });
    return value;
}

std::optional<std::string> FileUtils::BrReadString(const std::shared_ptr<BinaryReader>& br) {
    std::optional<std::string> value;
    LogFailure("FileUtil BrReadString:", [&] { value = Require(br).ReadString(); });
    return value;
}

void FileUtils::FileStreamClose(const FileStream& fStream) {
    if (fStream) fStream->Close();
}

void FileUtils::BinaryWriterClose(const std::shared_ptr<BinaryWriter>& bw) {
    if (bw) bw->Close();
}

void FileUtils::BinaryReaderClose(const std::shared_ptr<BinaryReader>& br) {
    if (br) br->Close();
}

Bytes& FileUtils::encrypt(Bytes& bs, const std::string& key, int offset, int length) {
    if (length <= 0) return bs;
    const auto body = MutableSlice(bs, offset, length);
    XorWithKey(body, getKeysFromCache(key));
    SwapPairs(body);
    return bs;
}

Bytes& FileUtils::decrypt(Bytes& bs, const std::string& key, int length) {
    if (length <= kMessageHeaderSize) return bs;
    const auto body = MutableSlice(bs, kMessageHeaderSize, length - kMessageHeaderSize);
    const Bytes& keyBytes = getKeysFromCache(key);
    SwapPairs(body);
    XorWithKey(body, keyBytes);
    return bs;
}

const Bytes& FileUtils::getKeysFromCache(const std::string& key) {
    if (key.empty()) throw ArgumentException("The scrambling key is empty");
    static Immortal<std::mutex> mutex;
    static Immortal<std::unordered_map<std::string, Bytes>> keysCache;
    const std::scoped_lock lock(*mutex);
    return keysCache->try_emplace(key, key.begin(), key.end()).first->second;
}

std::string CodingUtils::ConvertToUTF8(std::string_view unicodeString) {
    return FromUtf32(ToUtf32(unicodeString));
}

}  // namespace qz
