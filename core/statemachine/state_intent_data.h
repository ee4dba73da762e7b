#pragma once
// The parameter bag handed to a state when it is entered, and the result bag handed back when a
// pushed state is popped. One intent is shared by reference between the state that makes it
// and the states that read it; nobody copies it. Objects go in as shared pointers to the type
// readers ask for (songs as ISongData, a run's outcome as SongPerformance); texts as
// std::string; integers as std::int32_t. Main thread only.

#include <any>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace Kivomar::Framework {

class StateIntentData {
  public:
    // The result code of a popped state; 0 is no result (see intent_keys.h).
    std::int32_t Code = 0;

    // Replaces an earlier value of `key`. A null object is stored as an empty value.
    void putData(const std::string& key, std::any value);
    void putData(const std::string& key, const char* text) { putData(key, std::string(text)); }
    void putData(const std::string& key, std::string text) { putData(key, std::any(text)); }
    // Also keeps a literal 0 from reading as a null text.
    void putData(const std::string& key, std::int32_t number) { putData(key, std::any(number)); }
    template <class T>
    void putData(const std::string& key, std::shared_ptr<T> object) {
        putData(key, object ? std::any(std::move(object)) : std::any());
    }

    // Empty when the key is absent.
    std::any getData(const std::string& key) const;
    // `defaultValue` also when the key holds an empty value.
    std::any getData(const std::string& key, std::any defaultValue) const;
    // The value when it is a text, otherwise nothing.
    std::optional<std::string> getString(const std::string& key) const;
    std::optional<std::int32_t> getInt(const std::string& key) const;
    // The object when it was put as a std::shared_ptr<T>, otherwise null.
    template <class T>
    std::shared_ptr<T> getObject(const std::string& key) const {
        const std::any value = getData(key);
        const auto* object = std::any_cast<std::shared_ptr<T>>(&value);
        return object != nullptr ? *object : nullptr;
    }

    // Whether any value was ever put (the map is made on first use).
    bool hasData() const { return m_data.has_value(); }

  private:
    std::optional<std::map<std::string, std::any>> m_data;
};

using IntentPtr = std::shared_ptr<StateIntentData>;

}  // namespace Kivomar::Framework
