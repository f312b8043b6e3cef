#pragma once

#include "frame/core/model/QZModel.h"

namespace qz {

/// Whose files FileStorage reads and writes.
class LocalStorageModel : public QZModel {
    QZ_TYPE(LocalStorageModel, QZModel, "QZClient.LocalStorageModel")

public:
    std::string FormatKey(const std::string& key) const;

    /// Set by game code, usually to the signed-in user's id.
    std::string userKey;
};

/// Objects of described classes in files of the current user, replaced atomically. A file is read back only in the
/// form in which it was written. Saving none does nothing, and a missing file gives none.
class FileStorage {
public:
    /// Throws ArgumentException when the key or the user's holds "/", "\" or NUL.
    static std::string FormatPath(const std::string& key);

    /// With the name of its class, so that an object of another class loads as none.
    static void Save(const std::string& key, const std::shared_ptr<Object>& value);
    template <class T>
    static std::shared_ptr<T> Load(const std::string& key) {
        return Cast<T>(Load(key, TypeOf<T>()));
    }

    static void SaveJson(const std::string& key, const std::shared_ptr<Object>& value);
    template <class T>
    static std::shared_ptr<T> LoadJson(const std::string& key) {
        return Cast<T>(LoadJson(key, TypeOf<T>()));
    }

private:
    static std::shared_ptr<Object> Load(const std::string& key, const Type& wanted);
    static std::shared_ptr<Object> LoadJson(const std::string& key, const Type& type);
};

}  // namespace qz
