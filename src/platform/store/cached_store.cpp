#include "platform/store/cached_store.h"

#include <cstring>
#include <utility>

namespace lt {

namespace {

template <typename T>
const T* Find(const StoredMap& values, std::string_view key) {
    auto it = values.find(key);
    return it == values.end() ? nullptr : std::get_if<T>(&it->second);
}

// Floats compare by their bits, so -0.0 differs from 0.0 and a NaN matches itself.
bool Same(const StoredValue& a, const StoredValue& b) {
    if (a.index() != b.index()) return false;
    if (const float* fa = std::get_if<float>(&a)) {
        const float fb = std::get<float>(b);
        return std::memcmp(fa, &fb, sizeof fb) == 0;
    }
    return a == b;
}

}  // namespace

int CachedStore::GetInt(std::string_view key) const {
    const int* v = Find<int>(values_, key);
    return v ? *v : 0;
}

float CachedStore::GetFloat(std::string_view key) const {
    const float* v = Find<float>(values_, key);
    return v ? *v : 0.0f;
}

std::string CachedStore::GetString(std::string_view key) const {
    const std::string* v = Find<std::string>(values_, key);
    return v ? *v : std::string();
}

bool CachedStore::HasKey(std::string_view key) const { return values_.find(key) != values_.end(); }

void CachedStore::SetInt(std::string_view key, int value) { Write(key, StoredValue(value)); }
void CachedStore::SetFloat(std::string_view key, float value) { Write(key, StoredValue(value)); }
void CachedStore::SetString(std::string_view key, std::string_view value) {
    Write(key, StoredValue(std::string(value)));
}
void CachedStore::DeleteKey(std::string_view key) { Write(key, std::nullopt); }

void CachedStore::Write(std::string_view key, std::optional<StoredValue> value) {
    auto it = values_.find(key);
    // A menu that sets the same volume every frame must not cost a disk sync every frame.
    // Memory already holds what the disk will hold once everything queued lands.
    if (it == values_.end() ? !value : value && Same(it->second, *value)) return;
    if (group_open_) {
        Undo& undo = undo_.emplace_back();
        undo.key = key;
        if (it != values_.end()) undo.value = it->second;
    }
    if (keeps_batch_) batch_.push_back({std::string(key), value});
    if (!value) {
        if (it != values_.end()) values_.erase(it);
    } else if (it != values_.end()) {
        it->second = std::move(*value);
    } else {
        values_.emplace(std::string(key), std::move(*value));
    }
}

void CachedStore::BeginGroup() {
    if (group_open_) return;
    group_open_ = true;
    group_start_ = batch_.size();
}

void CachedStore::EndGroup() {
    if (group_open_) CloseGroup();
}

void CachedStore::RollbackGroup() {
    if (!group_open_) return;
    // Newest first, so a key written twice ends at its state from before the first write.
    for (auto it = undo_.rbegin(); it != undo_.rend(); ++it) {
        if (it->value) {
            values_.insert_or_assign(it->key, std::move(*it->value));
        } else {
            values_.erase(it->key);
        }
    }
    // Commits wait while a group is open, so everything past the mark is the group's.
    batch_.resize(group_start_);
    CloseGroup();
}

void CachedStore::CloseGroup() {
    group_open_ = false;
    undo_.clear();
    if (commit_waiting_) Commit();
}

void CachedStore::Commit() {
    if (group_open_) {
        commit_waiting_ = true;
        return;
    }
    commit_waiting_ = false;
    Batch landing = std::move(batch_);
    batch_.clear();
    if (keeps_batch_) batch_.reserve(landing.size());
    ++committed_;
    Land(std::move(landing));
}

}  // namespace lt
