#pragma once

#include <filesystem>

namespace quellarion::tools {

// The folder that holds `target`.
std::filesystem::path folderOf(const std::filesystem::path& target);

// A name beside `target` under which a run writes the target's next version: the target's
// name, the run's process id, eight random letters and ".partial", as in
// "resultado.txt.4711.k3x9q0zb.partial". The id tells a live run's file from one that a run
// which no longer exists left behind.
std::filesystem::path temporaryNameFor(const std::filesystem::path& target);

// Removes from the target's folder the temporary files of runs that no longer exist: regular
// files whose name has exactly the form above, whose process id names no process and that no
// process holds locked (a run locks its file as soon as it has one). An id that names a process
// keeps its file, even when that process has only taken over the id of a dead run: the file
// then goes once that process has ended too. The lock keeps the file of a live run whose id
// means nothing here, such as one in another PID namespace. Failures are passed over: what is
// not removed now is tried again by the next run.
void removeAbandonedTemporaries(const std::filesystem::path& target);

// Marks the open file `fd` as a live run's temporary file, for as long as it stays open.
void lockAsLive(int fd);

}  // namespace quellarion::tools
