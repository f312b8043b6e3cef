#pragma once

#include "frame/core/io/BinaryStream.h"
#include "runtime/Delegate.h"
#include "runtime/io/Zip.h"
#include "runtime/json/Json.h"

namespace qz {

/// Files, checksums, archives, JSON loading and the message scrambler. An operation throws on a file error unless it
/// says that it logs or has a result for failure. Any thread may call, except where a request is started.
/// Callbacks run on the main thread.
class FileUtils {
public:
    /// Receives a null tree on failure.
    using JsonCallback = Delegate<void(const Json&)>;

    static bool Exists(const std::string& path) { return FileExists(path); }
    static bool IsExistsDirectory(const std::string& path) { return FolderExists(path); }
    static void Delete(const std::string& path);
    /// Replaces the destination.
    static void Move(const std::string& sourceFileName, const std::string& destFileName);
    /// Logs a failure.
    static void CreateDirectory(const std::string& path);
    static void DeletedDirectory(const std::string& foldPath);
    /// -1 for a missing file.
    static std::int64_t getFileLength(const std::string& path);
    /// The URL of a packaged file.
    static std::string toUri(std::string_view filenaame);
    /// Forward slashes only, and single ones except after a scheme.
    static std::string fixedPath(std::string_view path);
    /// Free bytes on the volume of the persistent data folder.
    static std::int64_t GetAvailableSpace();

    /// 0 for a missing file.
    static std::uint32_t getCRC(const std::string& path);
    static std::string getCRCString(const std::string& path);
    /// The CRC of a window, which is cut to the file; returns the bytes checked. Logs a failure and leaves `crc` 0.
    static std::int64_t TryGetCRC(const std::string& path, std::uint32_t& crc, std::int64_t offset,
                                  std::int64_t length);
    static std::string getMD5(const std::string& path);

    /// None for a missing file.
    static std::optional<Bytes> getDataFromFile(const std::string& filePath);
    static std::optional<std::string> getString(const std::string& fileName);
    static std::string FsReadAllText(const std::string& path) { return ReadTextFile(path); }
    static void FsWriteAllText(const std::string& path, std::string_view content) { WriteAtomically(path, content); }
    static std::vector<std::string> FsReadAllLine(const std::string& path);
    static void FsWriteAllLine(const std::string& path, const std::vector<std::string>& content);
    /// Empty for a file that cannot be read.
    static std::vector<std::string> readStringsFromFile(const std::string& path);
    /// None deletes the file. Throws when its folder cannot be made; a failure to write is logged and gives false.
    static bool SaveFile(const std::string& filePath, std::optional<ByteView> bytes);
    /// These two log a failure.
    static void WriteAllBytes(const std::string& path, ByteView data);
    static void copyFileFromDirectory(const std::string& pathSrc, const std::string& pathDes);
    static std::optional<std::string> convertByteArrayToString(std::optional<ByteView> intput);
    /// Deletes the files below `destPath` that the list names, one a line.
    static void removeFileList(const std::string& removeList_FileName, const std::string& destPath);

    /// These log a failure, and then give none or -1.
    static FileStream FileOpen(const std::string& path, FileMode fileMode, FileAccess fileAccess);
    static std::shared_ptr<BinaryWriter> CreateBinaryWriter(const FileStream& fStream);
    static void BwWrite(const std::shared_ptr<BinaryWriter>& bw, int value);
    static void BwWrite(const std::shared_ptr<BinaryWriter>& bw, std::string_view value);
    static std::shared_ptr<BinaryReader> CreateBinaryReader(const FileStream& fStream);
    static int BrReadInt32(const std::shared_ptr<BinaryReader>& br);
    static std::optional<std::string> BrReadString(const std::shared_ptr<BinaryReader>& br);
    /// These ignore none.
    static void FileStreamClose(const FileStream& fStream);
    static void BinaryWriterClose(const std::shared_ptr<BinaryWriter>& bw);
    static void BinaryReaderClose(const std::shared_ptr<BinaryReader>& br);

    /// Extracts the files of an archive, each whole or not at all. False, after a log line, unless all of them were
    /// written. An error ends the extraction; a link, or a name that leads out of `outFolder`, is only left out.
    static bool ExtractZipFile(const std::string& archiveFileName, const std::string& outFolder,
                               const std::string& password = {});
    static bool ExtractZipFile(File s, const std::string& outFolder, const std::string& password = {});
    static bool ExtractZipFile(Bytes s, const std::string& outFolder, const std::string& password = {});
    static bool ExtractZipFile(const ZipReader& zf, const std::string& outFolder, const std::string& password = {});
    /// `callback` receives 0, or -1 on failure.
    static void ExtractZipFileInThread(const std::string& archiveFileName, const std::string& outFolder,
                                       const std::string& password, const Delegate<void(int)>& callback);
    /// Sizes are never encrypted, so any password will do.
    static std::int64_t GetExtractedZipSize(const std::string& filePath, const std::string& password = {});

    static Json GetJsonFromFile(const std::string& filePath);
    static void GetJsonFromWebRequest(const std::string& filePath, const JsonCallback& callback);
    static void LoadJsonFromFileAnsyn(const std::string& filePath, const JsonCallback& callback);
    /// Downloads a document and keeps it at `savePath` (empty for nowhere) if it parses. An archive is extracted into
    /// the folder of `savePath`, where it must yield the file `cachePath`.
    static void loadJsonFromHttpAnsyn(const std::string& url, const std::string& cachePath, const std::string& savePath,
                                      const JsonCallback& callback, bool isZip = false);
    /// The cache file is `cachePath` followed by a hash of the address.
    static void loadJsonFromHttpOrCache(const std::string& url, const std::string& cachePath,
                                        const JsonCallback& callback, bool isZip = false);

    /// Scrambles `length` bytes from `offset` in place. An empty key throws ArgumentException.
    static Bytes& encrypt(Bytes& bs, const std::string& key, int offset, int length);
    /// Unscrambles a message of `length` bytes, the first two of which are a plain header.
    static Bytes& decrypt(Bytes& bs, const std::string& key, int length);
    static const Bytes& getKeysFromCache(const std::string& key);
};

class CodingUtils {
public:
    /// Valid UTF-8: the bytes of an unpaired surrogate or of other damage become U+FFFD.
    static std::string ConvertToUTF8(std::string_view unicodeString);
};

}  // namespace qz
