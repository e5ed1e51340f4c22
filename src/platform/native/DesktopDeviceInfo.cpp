/*
 * Collects the machine's description once, in the constructor, from uname and the first lines of
 * two firmware files. Later queries read the stored strings, except that the unique id is obtained
 * on first request and then kept. Screen density is asked of SDL on each call, since video may
 * start after construction.
 */
#include "platform/native/DesktopDeviceInfo.hpp"

#include <SDL2/SDL.h>
#include <sys/utsname.h>

#include <utility>

#include "platform/native/DeviceUniqueId.hpp"
#include "platform/runtime/AppFiles.hpp"

namespace platform::native {

namespace {

std::string firstLine(const std::filesystem::path& file) {
    const runtime::FileRead read = runtime::AppFiles::readFile(file);
    if (!read)
        return {};
    // Without a newline, find gives npos and substr keeps the whole text.
    std::string line = read.data.substr(0, read.data.find('\n'));
    while (!line.empty() && (line.back() == ' ' || line.back() == '\r'))
        line.pop_back();
    return line;
}

}  // namespace

DesktopDeviceInfo::DesktopDeviceInfo() : DesktopDeviceInfo(Sources{}) {}

DesktopDeviceInfo::DesktopDeviceInfo(Sources sources) : sources_(std::move(sources)) {
    utsname names{};
    if (uname(&names) == 0) {
        osName_ = names.sysname;
        osVersion_ = names.release;
        machine_ = names.machine;
    } else {
        // osVersion_ and machine_ stay empty here, which the model fallback and description() test
        // for.
        osName_ = "unknown";
    }
    const std::string vendor = firstLine(sources_.dmiFolder / "sys_vendor");
    const std::string product = firstLine(sources_.dmiFolder / "product_name");
    // A vendor without a product is ignored: the model then becomes "desktop x86_64", say.
    if (!product.empty())
        model_ = vendor.empty() ? product : vendor + " " + product;
    else
        model_ = machine_.empty() ? "desktop" : "desktop " + machine_;
}

std::string DesktopDeviceInfo::uniqueId() {
    if (!uniqueId_)
        uniqueId_ = DeviceUniqueId::obtain(sources_.machineIdFile, sources_.storeName);
    return *uniqueId_;
}

std::string DesktopDeviceInfo::description() const {
    std::string text = model_ + ", " + osName_;
    if (!osVersion_.empty())
        text += " " + osVersion_;
    if (!machine_.empty())
        text += " (" + machine_ + ")";
    return text;
}

double DesktopDeviceInfo::screenDpi() const {
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0)
        return kDefaultDpi;
    float diagonal = 0;
    // The negated comparison rejects NaN as well as zero and negative values.
    if (SDL_GetDisplayDPI(0, &diagonal, nullptr, nullptr) != 0 || !(diagonal > 0))
        return kDefaultDpi;
    return diagonal;
}

}  // namespace platform::native
