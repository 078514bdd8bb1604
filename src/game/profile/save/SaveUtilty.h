#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

/// Stores a whole array as one text: numbers and truth values joined by "|", texts by a line feed.
///
/// An empty array is not written (the key keeps its text) and gives false. An absent key, or a text that does not
/// parse, reads as an empty array, or as `size` copies of `fallback`.
namespace game::SaveUtilty {

bool SetIntArray(const std::string& key, const std::vector<int>& values);
std::vector<int> GetIntArray(const std::string& key, int fallback = 0, int size = 0);

bool SetFloatArray(const std::string& key, const std::vector<float>& values);
std::vector<float> GetFloatArray(const std::string& key, float fallback = 0, int size = 0);

bool SetBoolArray(const std::string& key, const std::vector<bool>& values);
std::vector<bool> GetBoolArray(const std::string& key, bool fallback = false, int size = 0);

bool SetStringArray(const std::string& key, const std::vector<std::string>& values);
bool SetStringArray(const std::string& key, char separator, const std::vector<std::string>& values);
std::vector<std::string> GetStringArray(const std::string& key, const std::string& fallback = {}, int size = 0);
std::vector<std::string> GetStringArray(const std::string& key, char separator, const std::string& fallback = {},
                                        int size = 0);

bool SetVector3(const std::string& key, engine::Vec3 value);
engine::Vec3 GetVector3(const std::string& key);

}  // namespace game::SaveUtilty
