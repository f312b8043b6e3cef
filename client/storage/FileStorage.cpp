/*
 * Maps a key to a file per product and user, and writes objects there as JSON, with or without a
 * leading line that names their class. Saving and loading both take their path from FormatPath, so
 * its check on the name covers reads as well as writes.
 */
#include "client/storage/FileStorage.h"

#include "client/util/JsonHelper.h"
#include "engine/platform/Application.h"
#include "frame/core/model/InstanceManager.h"
#include "runtime/io/File.h"

namespace qz {

using engine::Application;

std::string LocalStorageModel::FormatKey(const std::string& key) const {
    return Application::Get().productName + "_" + userKey + "_" + key;
}

std::string FileStorage::FormatPath(const std::string& key) {
    const std::string name = InstanceManager::GetModel<LocalStorageModel>()->FormatKey(key);
    // The length 3 is given because a plain C string would end at the NUL and leave it out of the
    // search.
    if (name.find_first_of(std::string_view("/\\\0", 3)) != name.npos)
        throw ArgumentException("A storage key must not hold a separator");
    return Application::Get().persistentPath + "/" + name + ".lof";
}

void FileStorage::Save(const std::string& key, const std::shared_ptr<Object>& value) {
    if (value) WriteAtomically(FormatPath(key), value->GetType().FullName() + "\n" + JsonHelper::ToJson(value));
}

void FileStorage::SaveJson(const std::string& key, const std::shared_ptr<Object>& value) {
    if (value) WriteAtomically(FormatPath(key), JsonHelper::ToJson(value));
}

std::shared_ptr<Object> FileStorage::Load(const std::string& key, const Type& wanted) {
    const std::string path = FormatPath(key);
    if (!FileExists(path)) return nullptr;
    const std::string text = ReadTextFile(path);
    const auto lineEnd = text.find('\n');
    const Type* stored = Type::Find(text.substr(0, lineEnd));
    // The stored class may derive from the wanted one, and the object is then built as the stored
    // class.
    if (!stored || !stored->IsA(wanted)) return nullptr;
    return JsonHelper::ToObject(*stored, text.substr(lineEnd + 1)).As<std::shared_ptr<Object>>();
}

std::shared_ptr<Object> FileStorage::LoadJson(const std::string& key, const Type& type) {
    const std::string path = FormatPath(key);
    // There is no class line here, so the caller's type alone decides how the text is read.
    return FileExists(path) ? JsonHelper::ToObject(type, ReadTextFile(path)).As<std::shared_ptr<Object>>() : nullptr;
}

}  // namespace qz
