/*
 * Keeps document reads, writes, deletions and listings under one root folder. A relative name
 * first goes through Resolve, and the path it returns is what reaches the disk. Writes fill a
 * temporary file named after the process and then rename it over the target; listing and the
 * clean-up recognise leftovers by that same name pattern, so the naming helpers must change
 * together. Failures come back as Status or Result with a readable message. The clean-up walks the
 * root directly and relies on no write of this process being in progress.
 */
#include "platform/data_folder.h"

#include <fcntl.h>
#include <pwd.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <system_error>

#include "platform/log.h"
#include "platform/safe_text.h"

namespace hexfront {

namespace fs = std::filesystem;

namespace {

// Reads the global errno, so call it straight after the failing call, before another library call
// can overwrite it.
std::string ErrnoText() {
    return std::strerror(errno);
}

// Our temporary files are hidden and carry this ending, so folder listings never show them.
// Their name holds the writing process: ".hexfront.PID.tmp" (older versions wrote
// ".NAME.PID.tmp", which is as long as the document's name plus the ending and fails for long
// names). A write in progress owns its file; one whose process is gone was killed half way.
constexpr std::string_view kTemporarySuffix = ".tmp";
// Used for building names only. Reading accepts any stem, which is how the older form is still
// recognised.
constexpr std::string_view kTemporaryStem = "hexfront";

// At least one character must stand between the leading dot and the ending: ".tmp" (4) and "..tmp"
// (5) fail the size test, ".a.tmp" (6) passes. The size test comes first, so front() never sees an
// empty string.
bool IsTemporaryName(const std::string& name) {
    return name.size() > kTemporarySuffix.size() + 1 && name.front() == '.' &&
           name.ends_with(kTemporarySuffix);
}

// The process that wrote a temporary file of ours, or nothing for any other name.
std::optional<pid_t> TemporaryWriter(const std::string& name) {
    if (!IsTemporaryName(name)) {
        return std::nullopt;
    }
    // ".hexfront.4711.tmp" leaves "hexfront.4711", which splits at its last dot into the stem and
    // "4711".
    const std::string_view body =
        std::string_view(name).substr(1, name.size() - 1 - kTemporarySuffix.size());
    // The last dot counts, because a document name in the older form may hold dots itself, as in
    // ".a.txt.4711.tmp".
    const std::size_t dot = body.rfind('.');
    if (dot == std::string_view::npos || dot == 0) {
        return std::nullopt;
    }
    const std::string_view digits = body.substr(dot + 1);
    pid_t pid = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pid);
    // The number must fill the whole part, so "47x" and values too big for pid_t are refused.
    // from_chars accepts a minus sign, and kill() takes zero or negative numbers as process
    // groups, hence the test for a positive one.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() ||
        pid <= 0) {
        return std::nullopt;
    }
    return pid;
}

// Signal 0 delivers nothing and only tests whether the process exists. A refusal for lack of
// permission still proves that it runs, so ESRCH alone means gone.
bool ProcessRuns(pid_t pid) {
    return ::kill(pid, 0) == 0 || errno != ESRCH;
}

// Placed in the target's own folder because rename cannot cross file systems. Writes of one
// process into one folder share this name, so they must run one after another.
fs::path TemporaryPathFor(const fs::path& target) {
    return target.parent_path() / ("." + std::string(kTemporaryStem) + "." +
                                   std::to_string(::getpid()) + std::string(kTemporarySuffix));
}

// Compares whole path components, not characters, so "/data/hexfront2" is not inside
// "/data/hexfront". The root counts as inside itself.
bool IsInside(const fs::path& candidate, const fs::path& root) {
    auto c = candidate.begin();
    for (auto r = root.begin(); r != root.end(); ++r, ++c) {
        if (r->empty()) {
            continue;  // a trailing separator on the root
        }
        if (c == candidate.end() || *c != *r) {
            return false;
        }
    }
    return true;
}

// write() may take only part of the bytes, so the loop drops what was taken and goes on with the
// rest. Empty input succeeds at once and leaves an empty file.
Status WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0) {
            // A signal interrupted the call before anything was written; trying again loses
            // nothing.
            if (errno == EINTR) {
                continue;
            }
            return Status::Failure(ErrnoText());
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return Status::Ok();
}

// Flushes the folder entry, so that a rename also survives a power cut. Errors are ignored, since
// the new file is already in place by then.
void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

// An empty HOME counts as unset; next come the password entry and, last, the current folder.
fs::path HomeFolder() {
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        return home;
    }
    if (const passwd* entry = ::getpwuid(::getuid()); entry != nullptr && entry->pw_dir) {
        return entry->pw_dir;
    }
    std::error_code ec;
    return fs::current_path(ec);
}

}  // namespace

DataFolder::DataFolder(fs::path root) : root_(std::move(root)) {}

// The override is used exactly as given, without "hexfront" appended.
fs::path DataFolder::DefaultRoot(const std::optional<fs::path>& override) {
    if (override.has_value()) {
        return *override;
    }
    // A relative XDG_DATA_HOME is invalid and must be ignored.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg == '/') {
        return fs::path(xdg) / "hexfront";
    }
    return HomeFolder() / ".local" / "share" / "hexfront";
}

// Checks the text of the name first, then where it leads on disk. The result is the tidied path
// with its links unresolved, so DeleteFile can act on a link itself.
Result<fs::path> DataFolder::Resolve(std::string_view relative) const {
    using R = Result<fs::path>;
    if (relative.empty()) {
        return R::Failure("An empty name is not a valid file name in the data folder");
    }
    // System calls stop at a NUL, so the name opened would be shorter than the name checked.
    if (relative.find('\0') != std::string_view::npos) {
        return R::Failure("The name " + QuotedText(relative.substr(0, relative.find('\0'))) +
                          " holds a NUL character and is refused");
    }
    const fs::path asked(relative);
    // Joining an absolute path with operator/ would discard the root altogether.
    if (asked.is_absolute() || relative.front() == '/') {
        return R::Failure("The name " + QuotedText(relative) +
                          " is an absolute path; only names inside the data folder are allowed");
    }
    // Looks at whole components: "a..b" is allowed, while "Maps/../x" is refused even though it
    // would stay inside.
    for (const fs::path& part : asked) {
        if (part == "..") {
            return R::Failure("The name " + QuotedText(relative) +
                              " would leave the data folder and is refused");
        }
    }
    const fs::path full = (root_ / asked).lexically_normal();

    // Symbolic links inside the folder must not lead out of it either.
    std::error_code ec;
    // The root may itself be reached through a link, so both sides are resolved before they are
    // compared. The weak form accepts parts that do not exist yet, which a first write needs.
    const fs::path realRoot = fs::weakly_canonical(root_, ec);
    if (ec) {
        return R::Failure("Cannot resolve the data folder " + root_.string() + ": " + ec.message());
    }
    const fs::path realFull = fs::weakly_canonical(full, ec);
    if (ec) {
        return R::Failure("Cannot resolve " + QuotedText(relative) +
                          " in the data folder: " + ec.message());
    }
    if (!IsInside(realFull, realRoot)) {
        return R::Failure("The name " + QuotedText(relative) +
                          " leads out of the data folder through a link and is refused");
    }
    return full;
}

Status DataFolder::CreateFolder(std::string_view relative) const {
    const auto path = Resolve(relative);
    if (!path) {
        return path.status();
    }
    std::error_code ec;
    fs::create_directories(*path, ec);
    // An existing folder is a success. When creation fails, the short circuit keeps its error in
    // ec for the message.
    if (ec || !fs::is_directory(*path, ec)) {
        return Status::Failure("Cannot create the folder " + QuotedText(relative) +
                               " in the data folder" + (ec ? ": " + ec.message() : ""));
    }
    return Status::Ok();
}

// A refused name gives false, just like a missing file.
bool DataFolder::FileExists(std::string_view relative) const {
    const auto path = Resolve(relative);
    std::error_code ec;
    return path && fs::is_regular_file(*path, ec);
}

Result<std::string> DataFolder::ReadText(std::string_view relative) const {
    using R = Result<std::string>;
    const auto path = Resolve(relative);
    if (!path) {
        return R::Failure(path.error());
    }
    std::error_code ec;
    if (!fs::is_regular_file(*path, ec)) {
        return R::Failure("The file " + QuotedText(relative) +
                          " does not exist in the data folder");
    }
    const std::uintmax_t size = fs::file_size(*path, ec);
    if (ec) {
        return R::Failure("Cannot read " + QuotedText(relative) + ": " + ec.message());
    }
    // Tested before the buffer is allocated; a file of exactly the limit is still read.
    if (size > kMaxReadBytes) {
        return R::Failure("The file " + QuotedText(relative) + " is too large to be read (" +
                          std::to_string(size) + " bytes)");
    }
    std::ifstream in(*path, std::ios::binary);
    if (!in) {
        return R::Failure("Cannot open " + QuotedText(relative) + " for reading");
    }
    std::string text(static_cast<std::size_t>(size), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    // The file may have shrunk since its size was taken. Such a short read sets eof and fail but
    // not bad, so it returns the bytes that were there.
    text.resize(static_cast<std::size_t>(in.gcount()));
    if (in.bad()) {
        return R::Failure("Cannot read " + QuotedText(relative));
    }
    return text;
}

Status DataFolder::WriteBytes(std::string_view relative, std::string_view bytes) const {
    const auto path = Resolve(relative);
    if (!path) {
        return path.status();
    }
    const fs::path& target = *path;
    const fs::path fileName = fs::path(relative).filename();
    // Resolve has already refused an empty name, so back() has a character to look at.
    if (fileName.empty() || fileName == "." || relative.back() == '/') {
        return Status::Failure("Cannot write " + QuotedText(relative) + ": it names no file");
    }
    std::error_code ec;
    if (fs::is_directory(target, ec)) {
        return Status::Failure("Cannot write " + QuotedText(relative) + ": it is a folder");
    }
    // The error is not tested here: if the parent folder is missing, the open below fails and
    // reports it.
    fs::create_directories(target.parent_path(), ec);

    const fs::path temporary = TemporaryPathFor(target);
    // For use once the temporary file is open. An ErrnoText() argument is evaluated before the
    // removal can change errno.
    const auto fail = [&](const std::string& why) {
        fs::remove(temporary, ec);
        return Status::Failure("Cannot write " + QuotedText(relative) + ": " + why);
    };
    // O_TRUNC reuses a leftover of an earlier process with the same number; O_NOFOLLOW refuses a
    // link standing at that name.
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        return Status::Failure("Cannot write " + QuotedText(relative) + ": " + ErrnoText());
    }
    Status written = WriteAll(fd, bytes);
    if (written && ::fsync(fd) != 0) {
        written = Status::Failure(ErrnoText());
    }
    // close() stands first in the condition so that it runs even after a failed write, while the
    // earlier error is the one kept.
    if (::close(fd) != 0 && written) {
        written = Status::Failure(ErrnoText());
    }
    if (!written) {
        return fail(written.error());
    }
    if (beforeRename_) {
        if (Status hook = beforeRename_(temporary, target); !hook) {
            return fail(hook.error());
        }
    }
    // The rename replaces the target in one step, so a reader finds either the old document or the
    // new one. The data must be flushed before this point.
    if (::rename(temporary.c_str(), target.c_str()) != 0) {
        return fail(ErrnoText());
    }
    SyncFolder(target.parent_path());
    return Status::Ok();
}

Status DataFolder::DeleteFile(std::string_view relative) const {
    const auto path = Resolve(relative);
    if (!path) {
        return path.status();
    }
    std::error_code ec;
    // Looks at the link rather than its target, so a link to a folder is not taken for a folder.
    const fs::file_status status = fs::symlink_status(*path, ec);
    if (!fs::exists(status)) {
        return Status::Failure("There is no file " + QuotedText(relative) + " to delete");
    }
    // fs::remove would delete an empty folder, so folders are turned away first.
    if (fs::is_directory(status)) {
        return Status::Failure("Cannot delete " + QuotedText(relative) + ": it is a folder");
    }
    // Without an error code, false means the file vanished after the check above.
    if (!fs::remove(*path, ec)) {
        return Status::Failure("Cannot delete " + QuotedText(relative) +
                               (ec ? ": " + ec.message() : ""));
    }
    return Status::Ok();
}

int DataFolder::RemoveAbandonedTemporaryFiles() const {
    std::error_code ec;
    if (!fs::is_directory(fs::symlink_status(root_, ec))) {
        return 0;
    }
    // Links are not followed, so nothing outside the folder is ever looked at or removed.
    int removed = 0;
    fs::recursive_directory_iterator it(root_, fs::directory_options::none, ec);
    for (; !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        // Kept apart from ec, so one unreadable entry is skipped without ending the walk.
        std::error_code typeError;
        // is_regular_file follows links, hence the separate link test.
        if (!it->is_regular_file(typeError) || it->is_symlink(typeError)) {
            continue;
        }
        const std::optional<pid_t> writer = TemporaryWriter(it->path().filename().string());
        // A file of this very process is left over from an earlier one with the same number: no
        // write of ours is running while we look.
        if (!writer || (*writer != ::getpid() && ProcessRuns(*writer))) {
            continue;
        }
        std::error_code removeError;
        if (fs::remove(it->path(), removeError)) {
            ++removed;
        }
    }
    if (removed > 0) {
        Log::Info("Removed " + std::to_string(removed) +
                  " temporary files of writes that were cut short");
    }
    return removed;
}

Result<std::vector<std::string>> DataFolder::ListFiles(std::string_view folder) const {
    using R = Result<std::vector<std::string>>;
    const auto path = Resolve(folder);
    if (!path) {
        return R::Failure(path.error());
    }
    std::vector<std::string> names;
    std::error_code ec;
    // A folder not created yet is an empty list, not a failure.
    if (!fs::is_directory(*path, ec)) {
        return names;
    }
    fs::directory_iterator it(*path, ec);
    for (; !ec && it != fs::directory_iterator(); it.increment(ec)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError)) {
            continue;
        }
        std::string name = it->path().filename().string();
        if (!IsTemporaryName(name)) {
            names.push_back(std::move(name));
        }
    }
    // An error part way discards the names gathered so far instead of returning a partial list.
    if (ec) {
        return R::Failure("Cannot list the folder " + QuotedText(folder) + ": " + ec.message());
    }
    // Directory order is unspecified. Sorting goes by character value, so "B.txt" comes before
    // "a.txt".
    std::sort(names.begin(), names.end());
    return names;
}

}  // namespace hexfront
