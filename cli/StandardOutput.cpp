// Checked writes to standard output through its stdio buffer.
#include "cli/StandardOutput.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

namespace zelka::cli {

namespace {

// Whether anything was handed to standard output: closing it fails with EBADF when it was
// never open, which loses nothing when nothing was written.
bool AnythingWritten = false;

std::string WriteErrorText()
{
    // A failing stdio call that leaves errno unset is still a failure of the device.
    return std::string("write error: ") + std::strerror(errno != 0 ? errno : EIO);
}

}  // namespace

TWriteError::TWriteError() : std::runtime_error(WriteErrorText()) {}

void WriteOutput(std::string_view text)
{
    errno = 0;
    AnythingWritten = AnythingWritten || !text.empty();
    if (std::fwrite(text.data(), 1, text.size(), stdout) != text.size())
        throw TWriteError();
}

void WriteLine(std::string_view line)
{
    WriteOutput(line);
    WriteOutput("\n");
}

namespace {
constexpr std::size_t ChunkSize = 16 * 1024;
}  // namespace

TGatheredOutput::TGatheredOutput(std::string heading) : FHeading(std::move(heading)) {}

void TGatheredOutput::AppendLine(std::string_view line)
{
    char* room = LineRoom(line.size());
    EndLine(std::copy(line.begin(), line.end(), room));
}

// The heading first, or a new chunk.
char* TGatheredOutput::NewLineRoom(std::size_t room)
{
    if (!FHeading.empty())
        GatherHeading();
    return Room(room);
}

char* TGatheredOutput::Room(std::size_t room)
{
    if (FSize + room + 1 > FChunk.size()) {
        Flush();
        // A line longer than a chunk has one of its own.
        FChunk.resize(std::max(ChunkSize, room + 1));
    }
    return FChunk.data() + FSize;
}

void TGatheredOutput::GatherHeading()
{
    const std::string heading = std::exchange(FHeading, {});
    EndLine(std::copy(heading.begin(), heading.end(), Room(heading.size())));
}

void TGatheredOutput::Flush()
{
    if (!FHeading.empty())
        GatherHeading();
    if (FSize > 0)  // before the first line there is no chunk at all
        WriteOutput(std::string_view(FChunk.data(), FSize));
    FSize = 0;
}

void CloseOutput()
{
    errno = 0;
    if (std::fflush(stdout) != 0 || std::ferror(stdout))
        throw TWriteError();
    if (std::fclose(stdout) != 0 && (errno != EBADF || AnythingWritten))
        throw TWriteError();
}

}  // namespace zelka::cli
