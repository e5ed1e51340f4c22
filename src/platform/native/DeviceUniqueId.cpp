/*
 * Produces a UUID-shaped device id that stays the same from run to run. A kept id wins. Failing
 * that, the machine id file is read and hashed, and random bytes are the last resort. Both ways of
 * making an id end in the same formatting step, so callers can't tell from the text which one was
 * used. The result is stored before it is handed out, so later calls take the first path.
 */
#include "platform/native/DeviceUniqueId.hpp"
#include "platform/core/Hex.hpp"

#include <algorithm>
#include <random>

#include "platform/core/Log.hpp"
#include "platform/native/Sha256.hpp"
#include "platform/runtime/AppFiles.hpp"
#include "platform/runtime/LocalStore.hpp"

namespace platform::native {

namespace {

// Keys the machine id, so that other programs' ids derived from it differ from ours.
constexpr std::string_view kApplicationKey = "mobile-lobby device id";

// Works on a view and copies nothing, so the result is valid only as long as the caller's text.
// Text made of blanks alone comes back empty.
std::string_view trimmed(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; };
    while (!text.empty() && blank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && blank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace

std::string DeviceUniqueId::format(std::array<std::uint8_t, 16> bytes) {
    // Fixes the UUID version nibble at 4 and the variant bits at binary 10, whatever bytes came
    // in: 0xAB in byte 6 becomes 0x4B, and 0xFF in byte 8 becomes 0xBF. This leaves 122 of the 128
    // bits free.
    bytes[6] = static_cast<std::uint8_t>((bytes[6] & 0x0F) | 0x40);
    bytes[8] = static_cast<std::uint8_t>((bytes[8] & 0x3F) | 0x80);
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Dashes go in before these bytes, which gives the 8-4-4-4-12 grouping and 36 characters
        // in all.
        if (i == 4 || i == 6 || i == 8 || i == 10)
            out.push_back('-');
        out.push_back(hex[bytes[i] >> 4]);
        out.push_back(hex[bytes[i] & 0xF]);
    }
    return out;
}

std::optional<std::string> DeviceUniqueId::fromMachineId(std::string_view machineId) {
    const std::string_view text = trimmed(machineId);
    // The length is checked after trimming, so a file ending in a newline still passes. It also
    // ensures that text[i + 1] below stays in range.
    if (text.size() != 32)
        return std::nullopt;
    std::string raw;
    for (std::size_t i = 0; i < text.size(); i += 2) {
        const int high = core::hexDigitValue(text[i]);
        const int low = core::hexDigitValue(text[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        // Two digits make one byte: "a7" gives 10 * 16 + 7 = 167. The hash therefore runs over 16
        // raw bytes, and upper or lower case makes no difference.
        raw.push_back(static_cast<char>(high * 16 + low));
    }
    const Sha256Digest mac = hmacSha256(raw, kApplicationKey);
    std::array<std::uint8_t, 16> bytes{};
    // Only the first 16 bytes of the 32-byte digest are used; changing which ones would change the
    // id of devices that have no stored one.
    std::copy_n(mac.begin(), bytes.size(), bytes.begin());
    return format(bytes);
}

std::string DeviceUniqueId::random() {
    std::random_device device;
    std::array<std::uint8_t, 16> bytes{};
    for (auto& b : bytes)
        b = static_cast<std::uint8_t>(device() & 0xFF);
    return format(bytes);
}

std::string DeviceUniqueId::obtain(const std::filesystem::path& machineIdFile,
                                   const std::string& storeName) {
    auto store = runtime::LocalStore::get(storeName);
    const auto kept = store->value(kStoreKey);
    // A value that is not a string, or is empty, counts as no id and is replaced below.
    if (kept.is_string() && !kept.get_ref<const std::string&>().empty())
        return kept.get<std::string>();

    std::optional<std::string> id;
    const runtime::FileRead machine = runtime::AppFiles::readFile(machineIdFile);
    if (machine)
        id = fromMachineId(machine.data);
    // Reached when the file can't be read as well as when its text is not a machine id.
    if (!id)
        id = random();
    store->set(kStoreKey, *id);
    // A failed flush is only logged: the caller still gets a usable id for this run.
    if (!store->flush())
        core::trace(
            "DeviceUniqueId: the new device id could not be kept; the next run makes "
            "another unless the machine id gives the same");
    return *id;
}

}  // namespace platform::native
